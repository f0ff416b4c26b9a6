package cobridge.runtime;

/** The relation of a START: KEY IS = / > / NOT < (>=) / < / NOT > (<=), or FIRST / LAST. */
public enum StartCondition {
  EQUAL,
  GREATER,
  NOT_LESS,
  LESS,
  NOT_GREATER,
  FIRST,
  LAST;

  /** Whether a record whose key compares to the START key as {@code cmp} qualifies. */
  boolean accepts(int cmp) {
    switch (this) {
      case EQUAL: return cmp == 0;
      case GREATER: return cmp > 0;
      case NOT_LESS: return cmp >= 0;
      case LESS: return cmp < 0;
      case NOT_GREATER: return cmp <= 0;
      default: return true;
    }
  }

  /** LESS / NOT GREATER / LAST position on the last qualifying record and read backwards from it. */
  boolean backwards() {
    return this == LESS || this == NOT_GREATER || this == LAST;
  }
}
