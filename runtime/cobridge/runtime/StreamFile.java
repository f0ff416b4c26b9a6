package cobridge.runtime;

import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.RandomAccessFile;

/**
 * The byte stream under a sequential file: buffered reading for INPUT, buffered appending for
 * OUTPUT and EXTEND, and a random access file for I-O so that REWRITE can go back over the record
 * just read. It also keeps the print-file state: after a WRITE ... AFTER ADVANCING the line is still
 * open, and CLOSE ends it with a line feed as cobc does.
 */
abstract class StreamFile extends CobolFile {
  private InputStream in;
  private OutputStream out;
  private RandomAccessFile random;
  private long position;
  protected long lastRecordStart;
  protected int lastRecordLength;
  protected boolean lineOpen;

  StreamFile(String selectName, String assignName, Storage area, int maxRecordLength) {
    super(selectName, assignName, area, maxRecordLength);
  }

  @Override
  protected void openFile(OpenMode openMode, File file, boolean exists) throws IOException {
    position = 0;
    lineOpen = false;
    switch (openMode) {
      case INPUT:
        in = exists ? new BufferedInputStream(new FileInputStream(file), 1 << 16) : InputStream.nullInputStream();
        break;
      case OUTPUT:
        out = new BufferedOutputStream(new FileOutputStream(file, false), 1 << 16);
        break;
      case EXTEND:
        out = new BufferedOutputStream(new FileOutputStream(file, true), 1 << 16);
        break;
      case I_O:
        random = new RandomAccessFile(file, "rw");
        break;
    }
  }

  @Override
  protected void closeFile() throws IOException {
    try {
      if (out != null) {
        if (lineOpen) {
          out.write('\n');
        }
        out.close();
      }
      if (in != null) {
        in.close();
      }
      if (random != null) {
        random.close();
      }
    } finally {
      in = null;
      out = null;
      random = null;
    }
  }

  /** The next byte, or -1 at the end of the file. */
  protected final int nextByte() {
    try {
      int b = in != null ? in.read() : random.read();
      if (b >= 0) {
        position++;
      }
      return b;
    } catch (IOException e) {
      return -1;
    }
  }

  /** Reads up to n bytes; returns how many there were. */
  protected final int nextBytes(byte[] target, int n) {
    int done = 0;
    try {
      while (done < n) {
        int got = in != null ? in.read(target, done, n - done) : random.read(target, done, n - done);
        if (got < 0) {
          break;
        }
        done += got;
      }
    } catch (IOException e) {
      // A read error ends the records like the end of the file.
    }
    position += done;
    return done;
  }

  protected final long position() {
    return position;
  }

  protected final void emit(byte[] bytes, int length) throws IOException {
    out.write(bytes, 0, length);
  }

  protected final void emit(byte[] bytes) throws IOException {
    out.write(bytes);
  }

  /** Writes over the last record read (I-O): same place, same length. */
  protected final void overwriteLast(byte[] record, int length) throws IOException {
    long resume = random.getFilePointer();
    random.seek(lastRecordStart);
    random.write(record, 0, length);
    random.seek(resume);
  }

  @Override
  protected String readNextRecord(boolean previous) {
    if (previous) {
      return FileStatus.PERMANENT_ERROR;
    }
    return readRecord();
  }

  protected abstract String readRecord();
}
