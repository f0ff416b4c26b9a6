package cobridge.runtime;

import java.io.IOException;

/**
 * ORGANIZATION SEQUENTIAL (record sequential): fixed records are their bytes one after the other;
 * variable records (RECORD VARYING, or 01 records of several sizes) carry cobc's four-byte header,
 * the length big-endian in the first two bytes. A print file written with ADVANCING gets cobc's
 * line feeds and form feeds around its records.
 */
public class SequentialFile extends StreamFile {
  public SequentialFile(String selectName, String assignName, Storage area, int maxRecordLength) {
    super(selectName, assignName, area, maxRecordLength);
  }

  @Override
  protected String readRecord() {
    lastRecordStart = position();
    int length = maxRecordLength;
    if (variable) {
      byte[] header = new byte[4];
      int got = nextBytes(header, 4);
      if (got == 0) {
        return FileStatus.AT_END;
      }
      if (got < 4) {
        return FileStatus.PERMANENT_ERROR;
      }
      length = ((header[0] & 0xff) << 8) | (header[1] & 0xff);
      lastRecordStart = position();
    }
    byte[] record = new byte[length];
    int got = nextBytes(record, length);
    if (got == 0 && length > 0) {
      return FileStatus.AT_END;
    }
    fillArea(record, got);
    lengthRead(got);
    lastRecordLength = got;
    if (length > maxRecordLength || got < length) {
      return FileStatus.RECORD_LENGTH;
    }
    return FileStatus.SUCCESS;
  }

  @Override
  protected String writeRecord(byte[] record, Advancing advancing) {
    try {
      if (advancing != null && !advancing.after) {
        lineOpen = false;
      }
      if (advancing != null && advancing.after) {
        emit(advancing.motion());
        lineOpen = true;
      }
      if (variable) {
        emit(new byte[] {(byte) (record.length >> 8), (byte) record.length, 0, 0});
      }
      emit(record);
      if (advancing != null && !advancing.after) {
        emit(advancing.motion());
      }
      return FileStatus.SUCCESS;
    } catch (IOException e) {
      return FileStatus.PERMANENT_ERROR;
    }
  }

  @Override
  protected String rewriteRecord(byte[] record) {
    if (record.length != lastRecordLength) {
      return FileStatus.RECORD_OVERFLOW;
    }
    try {
      overwriteLast(record, record.length);
      return FileStatus.SUCCESS;
    } catch (IOException e) {
      return FileStatus.PERMANENT_ERROR;
    }
  }
}
