package cobridge.runtime;

/** ACCESS MODE of a file: it decides what a READ without NEXT and a WRITE mean. */
public enum AccessMode {
  SEQUENTIAL,
  RANDOM,
  DYNAMIC
}
