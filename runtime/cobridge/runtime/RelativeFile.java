package cobridge.runtime;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

/**
 * ORGANIZATION RELATIVE in cobc's layout: one slot per record number, each an eight-byte
 * little-endian record length (zero for an empty or deleted slot) followed by the record area's
 * bytes. The slots are held in memory while the file is open and written back at CLOSE.
 */
public class RelativeFile extends CobolFile {
  private static final int LENGTH_BYTES = 8;

  private final Field relativeKey;
  private final List<byte[]> slots = new ArrayList<>();
  private File file;
  /** The record number of the last record read or the START position (the next READ NEXT goes after it). */
  private int current;

  public RelativeFile(String selectName, String assignName, Storage area, int maxRecordLength,
      Field relativeKeyOrNull) {
    super(selectName, assignName, area, maxRecordLength);
    this.relativeKey = relativeKeyOrNull;
  }

  @Override
  protected void openFile(OpenMode openMode, File target, boolean exists) throws IOException {
    file = target;
    slots.clear();
    current = 0;
    if (openMode == OpenMode.OUTPUT) {
      Files.write(file.toPath(), new byte[0]);
      return;
    }
    if (!exists) {
      if (openMode != OpenMode.INPUT) {
        Files.write(file.toPath(), new byte[0]);
      }
      return;
    }
    byte[] content = Files.readAllBytes(file.toPath());
    int slotSize = LENGTH_BYTES + maxRecordLength;
    for (int at = 0; at + slotSize <= content.length; at += slotSize) {
      byte[] slot = new byte[slotSize];
      System.arraycopy(content, at, slot, 0, slotSize);
      slots.add(slot);
    }
  }

  @Override
  protected void closeFile() throws IOException {
    if (mode == OpenMode.INPUT || file == null) {
      return;
    }
    int slotSize = LENGTH_BYTES + maxRecordLength;
    byte[] content = new byte[slots.size() * slotSize];
    for (int i = 0; i < slots.size(); i++) {
      System.arraycopy(slots.get(i), 0, content, i * slotSize, slotSize);
    }
    Files.write(file.toPath(), content);
  }

  @Override
  protected boolean writeAllowed(OpenMode openMode) {
    return openMode == OpenMode.OUTPUT || openMode == OpenMode.EXTEND
        || (openMode == OpenMode.I_O && access != AccessMode.SEQUENTIAL);
  }

  private long lengthOf(int number) {
    if (number < 1 || number > slots.size()) {
      return 0;
    }
    byte[] slot = slots.get(number - 1);
    long length = 0;
    for (int i = LENGTH_BYTES - 1; i >= 0; i--) {
      length = (length << 8) | (slot[i] & 0xff);
    }
    return length;
  }

  private boolean occupied(int number) {
    return lengthOf(number) > 0;
  }

  private void load(int number) {
    int length = (int) Math.min(lengthOf(number), maxRecordLength);
    byte[] slot = slots.get(number - 1);
    byte[] record = new byte[length];
    System.arraycopy(slot, LENGTH_BYTES, record, 0, length);
    fillArea(record, length);
    lengthRead(length);
  }

  private void store(int number, byte[] record) {
    while (slots.size() < number) {
      slots.add(new byte[LENGTH_BYTES + maxRecordLength]);
    }
    byte[] slot = slots.get(number - 1);
    long length = record.length;
    for (int i = 0; i < LENGTH_BYTES; i++) {
      slot[i] = (byte) (length >>> (8 * i));
    }
    System.arraycopy(record, 0, slot, LENGTH_BYTES, Math.min(record.length, maxRecordLength));
  }

  private long keyValue() {
    return relativeKey == null ? 0 : ((NumericField) relativeKey).longValue();
  }

  private void setKey(int number) {
    if (relativeKey != null) {
      relativeKey.move((long) number);
    }
  }

  @Override
  protected String readNextRecord(boolean previous) {
    int step = previous ? -1 : 1;
    int number = current + step;
    while (number >= 1 && number <= slots.size() && !occupied(number)) {
      number += step;
    }
    if (number < 1 || number > slots.size()) {
      return FileStatus.AT_END;
    }
    current = number;
    load(number);
    setKey(number);
    return FileStatus.SUCCESS;
  }

  @Override
  protected String readByKey(Field keyOfReference) {
    long number = keyValue();
    if (number < 1 || number > slots.size() || !occupied((int) number)) {
      return FileStatus.KEY_NOT_FOUND;
    }
    current = (int) number;
    load(current);
    return FileStatus.SUCCESS;
  }

  @Override
  protected String writeRecord(byte[] record, Advancing advancing) {
    if (access == AccessMode.SEQUENTIAL) {
      int number = slots.size() + 1;
      store(number, record);
      setKey(number);
      return FileStatus.SUCCESS;
    }
    long number = keyValue();
    if (number < 1) {
      return FileStatus.BOUNDARY;
    }
    if (occupied((int) number)) {
      return FileStatus.DUPLICATE_KEY;
    }
    store((int) number, record);
    return FileStatus.SUCCESS;
  }

  private int target() {
    return access == AccessMode.SEQUENTIAL ? current : (int) keyValue();
  }

  /**
   * REWRITE and DELETE of an empty slot inside the file succeed without changing it, as cobc's
   * relative files do; only a slot past the end of the file is an invalid key.
   */
  private boolean pastTheEnd(int number) {
    return number < 1 || number > slots.size();
  }

  @Override
  protected String rewriteRecord(byte[] record) {
    int number = target();
    if (pastTheEnd(number)) {
      return FileStatus.KEY_NOT_FOUND;
    }
    if (occupied(number)) {
      store(number, record);
    }
    return FileStatus.SUCCESS;
  }

  @Override
  protected String deleteRecord() {
    int number = target();
    if (pastTheEnd(number)) {
      return FileStatus.KEY_NOT_FOUND;
    }
    byte[] slot = slots.get(number - 1);
    for (int i = 0; i < LENGTH_BYTES; i++) {
      slot[i] = 0;
    }
    return FileStatus.SUCCESS;
  }

  @Override
  protected String startAt(StartCondition condition, Field key) {
    long wanted = keyValue();
    int found = 0;
    if (condition == StartCondition.FIRST || condition == StartCondition.LAST) {
      for (int n = 1; n <= slots.size(); n++) {
        if (occupied(n) && (found == 0 || condition == StartCondition.LAST)) {
          found = n;
        }
      }
    } else if (condition.backwards()) {
      for (int n = slots.size(); n >= 1 && found == 0; n--) {
        if (occupied(n) && condition.accepts(Long.compare(n, wanted))) {
          found = n;
        }
      }
    } else {
      for (int n = 1; n <= slots.size() && found == 0; n++) {
        if (occupied(n) && condition.accepts(Long.compare(n, wanted))) {
          found = n;
        }
      }
    }
    if (found == 0) {
      return FileStatus.KEY_NOT_FOUND;
    }
    // cobc leaves the RELATIVE KEY as the program set it; the next READ NEXT sets it.
    current = found - 1;
    return FileStatus.SUCCESS;
  }
}
