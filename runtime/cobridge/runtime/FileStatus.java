package cobridge.runtime;

/**
 * The FILE STATUS values the runtime sets, and the text cobc prints when an unsuccessful one
 * stops the run.
 */
public final class FileStatus {
  private FileStatus() {}

  public static final String SUCCESS = "00";
  public static final String DUPLICATE_ALTERNATE = "02";
  public static final String RECORD_LENGTH = "04";
  public static final String OPTIONAL_MISSING = "05";
  public static final String AT_END = "10";
  public static final String RELATIVE_KEY_TOO_BIG = "14";
  public static final String KEY_ORDER = "21";
  public static final String DUPLICATE_KEY = "22";
  public static final String KEY_NOT_FOUND = "23";
  public static final String BOUNDARY = "24";
  public static final String PERMANENT_ERROR = "30";
  public static final String BOUNDARY_WRITE = "34";
  public static final String NOT_FOUND = "35";
  public static final String CLOSED_WITH_LOCK = "38";
  public static final String PERMISSION_DENIED = "37";
  public static final String ALREADY_OPEN = "41";
  public static final String NOT_OPEN = "42";
  public static final String NO_CURRENT_RECORD = "43";
  public static final String RECORD_OVERFLOW = "44";
  public static final String READ_AFTER_END = "46";
  public static final String NOT_OPEN_INPUT = "47";
  public static final String NOT_OPEN_OUTPUT = "48";
  public static final String NOT_OPEN_I_O = "49";

  public static boolean successful(String status) {
    return status.charAt(0) == '0';
  }

  /** The words cobc uses for a status in its runtime error. */
  public static String explain(String status) {
    switch (status) {
      case AT_END: return "end of file";
      case RELATIVE_KEY_TOO_BIG: return "key out of range";
      case KEY_ORDER: return "key order not ascending";
      case DUPLICATE_KEY: return "duplicate key";
      case KEY_NOT_FOUND: return "key not exists";
      case BOUNDARY: return "key out of range";
      case PERMANENT_ERROR: return "permanent file error";
      case BOUNDARY_WRITE: return "boundary violation";
      case NOT_FOUND: return "file does not exist";
      case PERMISSION_DENIED: return "permission denied";
      case CLOSED_WITH_LOCK: return "file closed with lock";
      case ALREADY_OPEN: return "file already open";
      case NOT_OPEN: return "file not open";
      case NO_CURRENT_RECORD: return "READ must be executed first";
      case RECORD_OVERFLOW: return "record overflow";
      case READ_AFTER_END: return "READ after unsuccessful READ/START";
      case NOT_OPEN_INPUT: return "READ/START not allowed, file not open for input";
      case NOT_OPEN_OUTPUT: return "WRITE not allowed, file not open for output";
      case NOT_OPEN_I_O: return "DELETE/REWRITE not allowed, file not open for input-output";
      default: return "unknown file error";
    }
  }
}
