package cobridge.runtime;

/** The OPEN modes of a file. */
public enum OpenMode {
  INPUT,
  OUTPUT,
  I_O,
  EXTEND
}
