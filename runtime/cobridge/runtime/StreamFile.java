package cobridge.runtime;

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
  /** Read-ahead for INPUT: the bytes from {@code bufferPosition} to {@code bufferLimit} are next. */
  private final byte[] buffer = new byte[1 << 16];
  private int bufferPosition;
  private int bufferLimit;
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
        in = exists ? new FileInputStream(file) : InputStream.nullInputStream();
        bufferPosition = 0;
        bufferLimit = 0;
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
    if (in != null) {
      if (bufferPosition == bufferLimit && !refill()) {
        return -1;
      }
      position++;
      return buffer[bufferPosition++] & 0xff;
    }
    try {
      int b = random.read();
      if (b >= 0) {
        position++;
      }
      return b;
    } catch (IOException e) {
      return -1;
    }
  }

  private boolean refill() {
    try {
      int got = in.read(buffer, 0, buffer.length);
      bufferPosition = 0;
      bufferLimit = Math.max(got, 0);
      return got > 0;
    } catch (IOException e) {
      return false;
    }
  }

  /**
   * Moves the bytes up to (not including) the next {@code stop} byte into {@code line}, consuming the
   * stop byte; returns false when the file had no byte left at all.
   */
  protected final boolean nextLine(java.io.ByteArrayOutputStream line, int stop) {
    if (in == null) {
      int b = nextByte();
      if (b < 0) {
        return false;
      }
      while (b >= 0 && b != stop) {
        line.write(b);
        b = nextByte();
      }
      return true;
    }
    if (bufferPosition == bufferLimit && !refill()) {
      return false;
    }
    while (true) {
      int start = bufferPosition;
      while (bufferPosition < bufferLimit && buffer[bufferPosition] != stop) {
        bufferPosition++;
      }
      line.write(buffer, start, bufferPosition - start);
      position += bufferPosition - start;
      if (bufferPosition < bufferLimit) {
        bufferPosition++;
        position++;
        return true;
      }
      if (!refill()) {
        return true;
      }
    }
  }

  /** Reads up to n bytes; returns how many there were. */
  protected final int nextBytes(byte[] target, int n) {
    int done = 0;
    if (in != null) {
      while (done < n && (bufferPosition < bufferLimit || refill())) {
        int step = Math.min(n - done, bufferLimit - bufferPosition);
        System.arraycopy(buffer, bufferPosition, target, done, step);
        bufferPosition += step;
        done += step;
      }
      position += done;
      return done;
    }
    try {
      while (done < n) {
        int got = random.read(target, done, n - done);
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
