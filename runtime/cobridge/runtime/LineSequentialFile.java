package cobridge.runtime;

import java.io.ByteArrayOutputStream;
import java.io.IOException;

/**
 * ORGANIZATION LINE SEQUENTIAL: one record a line. WRITE drops trailing spaces and ends the line;
 * with ADVANCING the line feeds go before (AFTER) or after (BEFORE) the record as cobc writes them.
 * READ takes a line without its line feed and carriage returns, and pads the record area with spaces.
 */
public class LineSequentialFile extends StreamFile {
  private final ByteArrayOutputStream line = new ByteArrayOutputStream();

  public LineSequentialFile(String selectName, String assignName, Storage area, int maxRecordLength) {
    super(selectName, assignName, area, maxRecordLength);
  }

  @Override
  protected String readRecord() {
    line.reset();
    if (!nextLine(line, '\n')) {
      return FileStatus.AT_END;
    }
    // cobc drops every carriage return of a line, not only the one before the line feed.
    byte[] bytes = line.toByteArray();
    byte[] record = new byte[maxRecordLength];
    int kept = 0;
    for (int i = 0; i < bytes.length && kept < maxRecordLength; i++) {
      if (bytes[i] != '\r') {
        record[kept++] = bytes[i];
      }
    }
    for (int i = kept; i < maxRecordLength; i++) {
      record[i] = ' ';
    }
    fillArea(record, maxRecordLength);
    lengthRead(kept);
    return FileStatus.SUCCESS;
  }

  @Override
  protected String writeRecord(byte[] record, Advancing advancing) {
    int length = record.length;
    while (length > 0 && record[length - 1] == ' ') {
      length--;
    }
    try {
      if (advancing == null) {
        emit(record, length);
        emit(new byte[] {'\n'});
        lineOpen = false;
      } else if (advancing.after) {
        emit(advancing.motion());
        emit(record, length);
        lineOpen = true;
      } else {
        emit(record, length);
        emit(advancing.motion());
        lineOpen = false;
      }
      return FileStatus.SUCCESS;
    } catch (IOException e) {
      return FileStatus.PERMANENT_ERROR;
    }
  }

  @Override
  protected String rewriteRecord(byte[] record) {
    return FileStatus.NOT_OPEN_I_O;
  }
}
