package cobridge.runtime;

import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.TreeSet;

/**
 * ORGANIZATION INDEXED: records ordered by their RECORD KEY and by each ALTERNATE RECORD KEY,
 * keys compared byte by byte as cobc's index does; records with equal alternate keys keep the
 * order they were written in. The records are held in memory while the file is open and saved at
 * CLOSE in a format of its own (only the program's view of the file has to match): per record its
 * length, its place in each key's order, and its bytes.
 */
public class IndexedFile extends CobolFile {
  private static final class Record {
    byte[] data;
    /** Per key: when the record took its place in that key's index (orders equal keys). */
    final long[] sequences;

    Record(byte[] data, long[] sequences) {
      this.data = data;
      this.sequences = sequences;
    }
  }

  /** An index entry; a probe has no record and a sequence outside the real ones. */
  private static final class Entry {
    final byte[] key;
    final long sequence;
    final Record record;

    Entry(byte[] key, long sequence, Record record) {
      this.key = key;
      this.sequence = sequence;
      this.record = record;
    }
  }

  private static final Comparator<Entry> ORDER =
      Comparator.<Entry, byte[]>comparing(e -> e.key, Arrays::compareUnsigned).thenComparingLong(e -> e.sequence);

  private final List<Field> keys = new ArrayList<>();
  private final List<Boolean> duplicates = new ArrayList<>();
  private final List<TreeSet<Entry>> indexes = new ArrayList<>();
  private File file;
  private long nextSequence;
  private int keyOfReference;
  private Entry position;
  private boolean positionInclusive;
  private Record currentRecord;
  private byte[] lastWrittenKey;

  public IndexedFile(String selectName, String assignName, Storage area, int maxRecordLength, Field recordKey,
      boolean duplicatesAllowed) {
    super(selectName, assignName, area, maxRecordLength);
    addKey(recordKey, duplicatesAllowed);
  }

  public IndexedFile alternateKey(Field key, boolean duplicatesAllowed) {
    addKey(key, duplicatesAllowed);
    return this;
  }

  private void addKey(Field key, boolean duplicatesAllowed) {
    keys.add(key);
    duplicates.add(duplicatesAllowed);
    indexes.add(new TreeSet<>(ORDER));
  }

  // ---- keys ----

  private byte[] keyOf(byte[] record, int index) {
    Field key = keys.get(index);
    byte[] out = new byte[key.length()];
    Arrays.fill(out, (byte) ' ');
    int start = key.offset();
    int available = Math.max(0, Math.min(key.length(), record.length - start));
    if (available > 0) {
      System.arraycopy(record, start, out, 0, available);
    }
    return out;
  }

  /** The index a START / READ key names: the key at the same place, or one it is the start of. */
  private int indexOf(Field key) {
    if (key == null) {
      return 0;
    }
    for (int i = 0; i < keys.size(); i++) {
      if (keys.get(i) == key) {
        return i;
      }
    }
    for (int i = 0; i < keys.size(); i++) {
      if (keys.get(i).offset() == key.offset() && keys.get(i).length() >= key.length()) {
        return i;
      }
    }
    return 0;
  }

  private void index(Record record) {
    for (int i = 0; i < keys.size(); i++) {
      indexes.get(i).add(new Entry(keyOf(record.data, i), record.sequences[i], record));
    }
  }

  private void unindex(Record record) {
    for (int i = 0; i < keys.size(); i++) {
      indexes.get(i).remove(new Entry(keyOf(record.data, i), record.sequences[i], record));
    }
  }

  private Record findPrimary(byte[] key) {
    Entry found = indexes.get(0).ceiling(new Entry(key, Long.MIN_VALUE, null));
    return found != null && Arrays.equals(found.key, key) ? found.record : null;
  }

  /** Whether a key that allows no duplicates would be repeated by this record. */
  private boolean clashes(byte[] record, Record ignoring) {
    for (int i = 0; i < keys.size(); i++) {
      if (duplicates.get(i)) {
        continue;
      }
      byte[] key = keyOf(record, i);
      Entry found = indexes.get(i).ceiling(new Entry(key, Long.MIN_VALUE, null));
      while (found != null && Arrays.equals(found.key, key)) {
        if (found.record != ignoring) {
          return true;
        }
        found = indexes.get(i).higher(found);
      }
    }
    return false;
  }

  /**
   * Whether another record has the same value of one of the alternate keys asked about (those a
   * WRITE or REWRITE gave a value): cobc's 02.
   */
  private boolean repeatsAlternateKey(Record record, boolean[] asked) {
    for (int i = 1; i < keys.size(); i++) {
      if (!asked[i]) {
        continue;
      }
      byte[] key = keyOf(record.data, i);
      Entry first = indexes.get(i).ceiling(new Entry(key, Long.MIN_VALUE, null));
      Entry second = first == null ? null : indexes.get(i).higher(first);
      if (second != null && Arrays.equals(second.key, key)) {
        return true;
      }
    }
    return false;
  }

  // ---- OPEN and CLOSE ----

  @Override
  protected void openFile(OpenMode openMode, File target, boolean exists) throws IOException {
    file = target;
    for (TreeSet<Entry> index : indexes) {
      index.clear();
    }
    nextSequence = 0;
    keyOfReference = 0;
    position = null;
    positionInclusive = false;
    currentRecord = null;
    lastWrittenKey = null;
    if (openMode == OpenMode.OUTPUT || !exists) {
      if (openMode != OpenMode.INPUT) {
        Files.write(file.toPath(), new byte[0]);
      }
      return;
    }
    try (DataInputStream in = new DataInputStream(new java.io.BufferedInputStream(Files.newInputStream(file.toPath())))) {
      while (in.available() > 0) {
        int length = in.readInt();
        long[] sequences = new long[keys.size()];
        for (int i = 0; i < sequences.length; i++) {
          sequences[i] = in.readLong();
          nextSequence = Math.max(nextSequence, sequences[i] + 1);
        }
        byte[] data = new byte[length];
        in.readFully(data);
        index(new Record(data, sequences));
      }
    }
  }

  @Override
  protected void closeFile() throws IOException {
    if (mode == OpenMode.INPUT || file == null) {
      return;
    }
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    DataOutputStream out = new DataOutputStream(bytes);
    for (Entry entry : indexes.get(0)) {
      out.writeInt(entry.record.data.length);
      for (long sequence : entry.record.sequences) {
        out.writeLong(sequence);
      }
      out.write(entry.record.data);
    }
    Files.write(file.toPath(), bytes.toByteArray());
  }

  @Override
  protected boolean writeAllowed(OpenMode openMode) {
    return openMode == OpenMode.OUTPUT || openMode == OpenMode.EXTEND
        || (openMode == OpenMode.I_O && access != AccessMode.SEQUENTIAL);
  }

  // ---- reading ----

  private void deliver(Entry entry) {
    currentRecord = entry.record;
    fillArea(entry.record.data, entry.record.data.length);
    lengthRead(entry.record.data.length);
  }

  @Override
  protected String readNextRecord(boolean previous) {
    TreeSet<Entry> index = indexes.get(keyOfReference);
    Entry next;
    if (position == null) {
      next = previous ? null : (index.isEmpty() ? null : index.first());
    } else if (previous) {
      next = positionInclusive ? index.floor(position) : index.lower(position);
    } else {
      next = positionInclusive ? index.ceiling(position) : index.higher(position);
    }
    if (next == null) {
      return FileStatus.AT_END;
    }
    position = next;
    positionInclusive = false;
    deliver(next);
    return FileStatus.SUCCESS;
  }

  @Override
  protected String readByKey(Field key) {
    int index = indexOf(key);
    byte[] wanted = keyOf(areaBytes(maxRecordLength), index);
    Entry found = indexes.get(index).ceiling(new Entry(wanted, Long.MIN_VALUE, null));
    if (found == null || !Arrays.equals(found.key, wanted)) {
      return FileStatus.KEY_NOT_FOUND;
    }
    keyOfReference = index;
    position = found;
    positionInclusive = false;
    deliver(found);
    return FileStatus.SUCCESS;
  }

  @Override
  protected String startAt(StartCondition condition, Field key) {
    int index = indexOf(key);
    TreeSet<Entry> entries = indexes.get(index);
    int width = key == null ? keys.get(index).length() : Math.min(key.length(), keys.get(index).length());
    byte[] wanted = Arrays.copyOf(keyOf(areaBytes(maxRecordLength), index), width);
    Entry found = null;
    if (condition == StartCondition.FIRST) {
      found = entries.isEmpty() ? null : entries.first();
    } else if (condition == StartCondition.LAST) {
      found = entries.isEmpty() ? null : entries.last();
    } else if (condition.backwards()) {
      for (Entry entry : entries.descendingSet()) {
        if (condition.accepts(Arrays.compareUnsigned(entry.key, 0, width, wanted, 0, width))) {
          found = entry;
          break;
        }
      }
    } else {
      byte[] probe = Arrays.copyOf(wanted, keys.get(index).length());
      for (Entry entry : entries.tailSet(new Entry(probe, Long.MIN_VALUE, null), true)) {
        int cmp = Arrays.compareUnsigned(entry.key, 0, width, wanted, 0, width);
        if (condition.accepts(cmp)) {
          found = entry;
          break;
        }
        if (condition == StartCondition.EQUAL && cmp > 0) {
          break;
        }
      }
    }
    if (found == null) {
      return FileStatus.KEY_NOT_FOUND;
    }
    keyOfReference = index;
    position = found;
    positionInclusive = true;
    return FileStatus.SUCCESS;
  }

  // ---- changing ----

  @Override
  protected String writeRecord(byte[] record, Advancing advancing) {
    byte[] primary = keyOf(record, 0);
    if (access == AccessMode.SEQUENTIAL && mode != OpenMode.I_O && lastWrittenKey != null
        && Arrays.compareUnsigned(primary, lastWrittenKey) <= 0) {
      return FileStatus.KEY_ORDER;
    }
    if (!duplicates.get(0) && findPrimary(primary) != null || clashes(record, null)) {
      return FileStatus.DUPLICATE_KEY;
    }
    long[] sequences = new long[keys.size()];
    Arrays.fill(sequences, nextSequence++);
    Record written = new Record(record, sequences);
    index(written);
    lastWrittenKey = primary;
    boolean[] every = new boolean[keys.size()];
    Arrays.fill(every, true);
    return repeatsAlternateKey(written, every) ? FileStatus.DUPLICATE_ALTERNATE : FileStatus.SUCCESS;
  }

  @Override
  protected String rewriteRecord(byte[] record) {
    byte[] primary = keyOf(record, 0);
    Record target;
    if (access == AccessMode.SEQUENTIAL) {
      if (currentRecord == null || !Arrays.equals(keyOf(currentRecord.data, 0), primary)) {
        return FileStatus.KEY_ORDER;
      }
      target = currentRecord;
    } else {
      target = findPrimary(primary);
      if (target == null) {
        return FileStatus.KEY_NOT_FOUND;
      }
    }
    if (clashes(record, target)) {
      return FileStatus.DUPLICATE_KEY;
    }
    unindex(target);
    // A record whose alternate key changes goes after the records that already have the new key.
    boolean[] changed = new boolean[keys.size()];
    for (int i = 1; i < keys.size(); i++) {
      changed[i] = !Arrays.equals(keyOf(target.data, i), keyOf(record, i));
      if (changed[i]) {
        target.sequences[i] = nextSequence++;
      }
    }
    target.data = record;
    index(target);
    return repeatsAlternateKey(target, changed) ? FileStatus.DUPLICATE_ALTERNATE : FileStatus.SUCCESS;
  }

  @Override
  protected String deleteRecord() {
    Record target = access == AccessMode.SEQUENTIAL ? currentRecord : findPrimary(keyOf(areaBytes(maxRecordLength), 0));
    if (target == null) {
      return FileStatus.KEY_NOT_FOUND;
    }
    unindex(target);
    if (target == currentRecord) {
      currentRecord = null;
    }
    return FileStatus.SUCCESS;
  }
}
