package cobridge.runtime;

import java.io.File;
import java.io.IOException;

/**
 * A file of the FILE SECTION: its SELECT clauses, its record area and its state between
 * statements. Every operation sets FILE STATUS as cobc does and returns the status; an unsuccessful
 * status that nothing handles (no AT END / INVALID KEY phrase, no FILE STATUS item, no USE
 * procedure) stops the run as cobc does.
 */
public abstract class CobolFile {
  protected final String selectName;
  private final String assignName;
  protected final Storage area;
  protected final int maxRecordLength;
  protected int minRecordLength;
  protected boolean variable;
  protected AccessMode access = AccessMode.SEQUENTIAL;
  private boolean optional;
  private Field statusField;
  private Field assignField;
  private Field dependingOn;
  private Runnable declarative;

  protected OpenMode mode;
  private String status = FileStatus.SUCCESS;
  private String path = "";
  private String mappedFrom = "";
  private Thread closeAtExit;
  private boolean locked;
  /** A sequential READ failed (at end, or START / READ found nothing): the next one is a 46. */
  protected boolean positionLost;
  /** The last READ succeeded: REWRITE and DELETE in sequential access act on that record. */
  protected boolean haveCurrent;
  /** The length of the record the last READ put in the area. */
  int lastReadLength;
  /** OPTIONAL file that was missing at OPEN INPUT: it reads as empty. */
  protected boolean missingOptional;

  protected CobolFile(String selectName, String assignName, Storage area, int maxRecordLength) {
    this.selectName = selectName;
    this.assignName = assignName;
    this.area = area;
    this.maxRecordLength = maxRecordLength;
    this.minRecordLength = maxRecordLength;
  }

  // ---- configuration (from the SELECT and FD clauses) ----

  public CobolFile fileStatus(Field status) {
    this.statusField = status;
    return this;
  }

  public CobolFile access(AccessMode mode) {
    this.access = mode;
    return this;
  }

  public CobolFile optional() {
    this.optional = true;
    return this;
  }

  public CobolFile assignFrom(Field name) {
    this.assignField = name;
    return this;
  }

  public CobolFile varying(int minLength, Field dependingOnOrNull) {
    this.variable = true;
    this.minRecordLength = Math.max(0, Math.min(minLength, maxRecordLength));
    this.dependingOn = dependingOnOrNull;
    return this;
  }

  public CobolFile declarative(Runnable useProcedure) {
    this.declarative = useProcedure;
    return this;
  }

  public String status() {
    return status;
  }

  /** The path the ASSIGN name was mapped to at the last OPEN. */
  public String path() {
    return path;
  }

  // ---- OPEN and CLOSE ----

  public final String open(OpenMode openMode) {
    if (mode != null) {
      return finish(FileStatus.ALREADY_OPEN, false);
    }
    if (locked) {
      return finish(FileStatus.CLOSED_WITH_LOCK, false);
    }
    String name = assignField != null ? new String(assignField.bytes(), java.nio.charset.StandardCharsets.UTF_8).trim() : assignName;
    FileNames.Mapping mapping = FileNames.map(name, System.getenv());
    path = mapping.path;
    mappedFrom = mapping.source;
    File file = new File(path);
    boolean exists = file.exists();
    missingOptional = false;
    String result = FileStatus.SUCCESS;
    if (!exists && openMode != OpenMode.OUTPUT) {
      if (!optional) {
        return finish(FileStatus.NOT_FOUND, false);
      }
      if (optional) {
        result = FileStatus.OPTIONAL_MISSING;
      }
      missingOptional = openMode == OpenMode.INPUT;
    }
    if (exists && file.isDirectory()) {
      return finish(FileStatus.PERMANENT_ERROR, false);
    }
    try {
      openFile(openMode, file, exists);
    } catch (IOException e) {
      return finish(openFailure(file, exists), false);
    }
    mode = openMode;
    positionLost = false;
    haveCurrent = false;
    closeAtExit = new Thread(this::closeQuietly);
    Runtime.getRuntime().addShutdownHook(closeAtExit);
    return finish(result, false);
  }

  /** CLOSE ... WITH LOCK: the file cannot be opened again in this run. */
  public final String closeWithLock() {
    String result = close();
    if (FileStatus.successful(result)) {
      locked = true;
    }
    return result;
  }

  public final String close() {
    if (mode == null) {
      return finish(FileStatus.NOT_OPEN, false);
    }
    String result = FileStatus.SUCCESS;
    try {
      closeFile();
    } catch (IOException e) {
      result = FileStatus.PERMANENT_ERROR;
    }
    mode = null;
    try {
      Runtime.getRuntime().removeShutdownHook(closeAtExit);
    } catch (IllegalStateException shuttingDown) {
      // The run is ending and this hook is the one closing the file.
    }
    return finish(result, false);
  }

  private void closeQuietly() {
    if (mode == null) {
      return;
    }
    try {
      closeFile();
    } catch (IOException ignored) {
      // The run ends anyway; cobc only warns here.
    }
    mode = null;
  }

  // ---- the statements ----

  public final String read() {
    return read(false);
  }

  /** READ [NEXT] in sequential order. */
  public final String read(boolean handled) {
    String check = readCheck();
    if (check != null) {
      return finish(check, handled);
    }
    if (positionLost) {
      return finish(FileStatus.READ_AFTER_END, handled);
    }
    String result = missingOptional ? FileStatus.AT_END : readNextRecord(false);
    return afterRead(result, handled);
  }

  public final String readPrevious(boolean handled) {
    String check = readCheck();
    if (check != null) {
      return finish(check, handled);
    }
    if (positionLost) {
      return finish(FileStatus.READ_AFTER_END, handled);
    }
    String result = missingOptional ? FileStatus.AT_END : readNextRecord(true);
    return afterRead(result, handled);
  }

  /** Random READ by the RELATIVE KEY or the RECORD KEY. */
  public final String readKey(boolean handled) {
    return readKey(null, handled);
  }

  /** Random READ by a key of reference (READ ... KEY IS); null means the primary key. */
  public final String readKey(Field keyOfReference, boolean handled) {
    String check = readCheck();
    if (check != null) {
      return finish(check, handled);
    }
    String result = missingOptional ? FileStatus.KEY_NOT_FOUND : readByKey(keyOfReference);
    return afterRead(result, handled);
  }

  public final String write(Field record) {
    return write(record, false);
  }

  public final String write(Field record, boolean handled) {
    return write(record, null, handled);
  }

  public final String write(Field record, Advancing advancing) {
    return write(record, advancing, false);
  }

  public final String write(Field record, Advancing advancing, boolean handled) {
    if (mode == null || !writeAllowed(mode)) {
      return finish(FileStatus.NOT_OPEN_OUTPUT, handled);
    }
    int length = lengthToWrite(record);
    if (length < 0) {
      return finish(FileStatus.RECORD_OVERFLOW, handled);
    }
    return finish(writeRecord(recordBytes(record, length), advancing), handled);
  }

  public final String rewrite(Field record) {
    return rewrite(record, false);
  }

  public final String rewrite(Field record, boolean handled) {
    if (mode != OpenMode.I_O) {
      return finish(FileStatus.NOT_OPEN_I_O, handled);
    }
    if (needsCurrentRecord() && !haveCurrent) {
      return finish(FileStatus.NO_CURRENT_RECORD, handled);
    }
    int length = lengthToWrite(record);
    if (length < 0) {
      return finish(FileStatus.RECORD_OVERFLOW, handled);
    }
    String result = rewriteRecord(recordBytes(record, length));
    if (needsCurrentRecord()) {
      haveCurrent = false;
    }
    return finish(result, handled);
  }

  public final String delete() {
    return delete(false);
  }

  public final String delete(boolean handled) {
    if (mode != OpenMode.I_O) {
      return finish(FileStatus.NOT_OPEN_I_O, handled);
    }
    if (needsCurrentRecord() && !haveCurrent) {
      return finish(FileStatus.NO_CURRENT_RECORD, handled);
    }
    String result = deleteRecord();
    if (needsCurrentRecord()) {
      haveCurrent = false;
    }
    return finish(result, handled);
  }

  public final String start(StartCondition condition, boolean handled) {
    return start(condition, null, handled);
  }

  /** START ... KEY IS condition key; a null key means the RELATIVE KEY or the primary key. */
  public final String start(StartCondition condition, Field key, boolean handled) {
    if (mode != OpenMode.INPUT && mode != OpenMode.I_O) {
      return finish(FileStatus.NOT_OPEN_INPUT, handled);
    }
    String result = missingOptional ? FileStatus.KEY_NOT_FOUND : startAt(condition, key);
    positionLost = !FileStatus.successful(result);
    haveCurrent = false;
    return finish(result, handled);
  }

  // ---- what SORT and MERGE use: USING reads whole files, GIVING writes them ----

  /** The record the last READ delivered, as many bytes as it had. */
  final byte[] lastRecord() {
    return areaBytes(lastReadLength);
  }

  /** WRITE of a record's bytes (a sorted record going to a GIVING file). */
  final String writeBytes(byte[] record) {
    int length = Math.min(record.length, maxRecordLength);
    byte[] padded = java.util.Arrays.copyOf(record, maxRecordLength);
    java.util.Arrays.fill(padded, length, maxRecordLength, (byte) ' ');
    fillArea(padded, maxRecordLength);
    if (mode == null || !writeAllowed(mode)) {
      return finish(FileStatus.NOT_OPEN_OUTPUT, false);
    }
    byte[] data = variable ? java.util.Arrays.copyOf(padded, Math.max(length, minRecordLength)) : padded;
    return finish(writeRecord(data, null), false);
  }

  // ---- what each organization does ----

  protected abstract void openFile(OpenMode openMode, File file, boolean exists) throws IOException;

  protected abstract void closeFile() throws IOException;

  /** Reads the next (or previous) record into the area; returns the status. */
  protected abstract String readNextRecord(boolean previous);

  protected String readByKey(Field keyOfReference) {
    return FileStatus.NOT_OPEN_INPUT;
  }

  protected abstract String writeRecord(byte[] record, Advancing advancing);

  protected abstract String rewriteRecord(byte[] record);

  protected String deleteRecord() {
    return FileStatus.NOT_OPEN_I_O;
  }

  protected String startAt(StartCondition condition, Field key) {
    return FileStatus.NOT_OPEN_INPUT;
  }

  /** Whether WRITE is allowed in this open mode. */
  protected boolean writeAllowed(OpenMode openMode) {
    return openMode == OpenMode.OUTPUT || openMode == OpenMode.EXTEND;
  }

  /** Whether REWRITE and DELETE act on the record the last READ returned. */
  protected boolean needsCurrentRecord() {
    return access == AccessMode.SEQUENTIAL;
  }

  /** Why an OPEN failed: 37 when access is refused, 30 otherwise (a missing folder, for instance). */
  private static String openFailure(File file, boolean exists) {
    File folder = file.getAbsoluteFile().getParentFile();
    boolean refused = exists ? !file.canRead() || !file.canWrite() : folder != null && folder.isDirectory() && !folder.canWrite();
    return refused ? FileStatus.PERMISSION_DENIED : FileStatus.PERMANENT_ERROR;
  }

  // ---- shared helpers ----

  /** Puts a record read from the file into the area: short records leave the rest as it was. */
  protected final void fillArea(byte[] data, int length) {
    byte[] target = area.data();
    int start = area.base();
    System.arraycopy(data, 0, target, start, Math.min(length, Math.min(maxRecordLength, target.length - start)));
  }

  /** A copy of the first {@code length} bytes of the record area (keys are read from it). */
  protected final byte[] areaBytes(int length) {
    byte[] source = area.data();
    int start = area.base();
    return java.util.Arrays.copyOfRange(source, start, start + Math.min(length, source.length - start));
  }

  /** Tells RECORD ... DEPENDING ON the length of the record just read. */
  protected final void lengthRead(int length) {
    lastReadLength = length;
    if (dependingOn != null) {
      dependingOn.move((long) length);
    }
  }

  private String readCheck() {
    if (mode != OpenMode.INPUT && mode != OpenMode.I_O) {
      return FileStatus.NOT_OPEN_INPUT;
    }
    return null;
  }

  private String afterRead(String result, boolean handled) {
    positionLost = !FileStatus.successful(result);
    haveCurrent = !positionLost;
    return finish(result, handled);
  }

  /** The record length a WRITE / REWRITE uses, or -1 when it is shorter than the file allows. */
  private int lengthToWrite(Field record) {
    if (!variable) {
      return maxRecordLength;
    }
    long length = dependingOn != null ? ((NumericField) dependingOn).longValue() : record.length();
    if (length < minRecordLength) {
      return -1;
    }
    // cobc writes a record longer than the file allows at the largest size, successfully.
    return (int) Math.min(length, maxRecordLength);
  }

  private static byte[] recordBytes(Field record, int length) {
    byte[] data = record.storage().data();
    int start = record.storage().base() + record.offset();
    byte[] out = new byte[length];
    int available = Math.max(0, Math.min(length, data.length - start));
    System.arraycopy(data, start, out, 0, available);
    for (int i = available; i < length; i++) {
      out[i] = ' ';
    }
    return out;
  }

  /** Records the status and decides whether the run goes on. */
  protected final String finish(String result, boolean handled) {
    status = result;
    if (statusField != null) {
      statusField.move(result);
    }
    if (FileStatus.successful(result)) {
      return result;
    }
    char kind = result.charAt(0);
    if (handled && (kind == '1' || kind == '2')) {
      return result;
    }
    if (declarative != null) {
      declarative.run();
      return result;
    }
    if (statusField != null) {
      return result;
    }
    throw new CobolRuntimeException(FileStatus.explain(result) + " (status = " + result + ") for file "
        + selectName + " ('" + mappedFrom + "' => " + path + ")");
  }
}
