package cobridge.runtime;

import java.math.BigDecimal;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * A sort file (SD) and the SORT / MERGE statements over it. Records come in through USING files or
 * RELEASE, are ordered by the keys (numeric keys by value, others byte by byte; equal keys keep the
 * order they came in, as cobc's sort does), and go out through GIVING files or RETURN.
 */
public final class SortFile {
  private static final class Sortable {
    final byte[] data;
    final Object[] keys;

    Sortable(byte[] data, Object[] keys) {
      this.data = data;
      this.keys = keys;
    }
  }

  private final String selectName;
  private final Storage area;
  private final int recordLength;
  private final List<Field> keys = new ArrayList<>();
  private final List<Boolean> ascending = new ArrayList<>();
  private final List<Sortable> records = new ArrayList<>();
  private boolean sorted;
  private int next;

  public SortFile(String selectName, Storage area, int recordLength) {
    this.selectName = selectName;
    this.area = area;
    this.recordLength = recordLength;
  }

  public SortFile ascending(Field key) {
    keys.add(key);
    ascending.add(true);
    return this;
  }

  public SortFile descending(Field key) {
    keys.add(key);
    ascending.add(false);
    return this;
  }

  public String name() {
    return selectName;
  }

  /** Starts a SORT or MERGE: no records and no keys yet; the statement's keys follow. */
  public SortFile begin() {
    records.clear();
    keys.clear();
    ascending.clear();
    sorted = false;
    next = 0;
    return this;
  }

  /** RELEASE: the record in the sort record area joins the sort. */
  public void release() {
    byte[] data = Arrays.copyOfRange(area.data(), area.base(), area.base() + recordLength);
    Object[] values = new Object[keys.size()];
    for (int i = 0; i < keys.size(); i++) {
      Field key = keys.get(i);
      values[i] = key instanceof NumericField ? ((NumericField) key).value() : key.bytes();
    }
    records.add(new Sortable(data, values));
    sorted = false;
  }

  /** USING: every record of each file, in file order (MERGE takes its inputs the same way). */
  public void using(CobolFile... files) {
    for (CobolFile file : files) {
      if (!FileStatus.successful(file.open(OpenMode.INPUT))) {
        continue;
      }
      while (FileStatus.successful(file.read(true))) {
        byte[] record = file.lastRecord();
        byte[] target = area.data();
        int start = area.base();
        Arrays.fill(target, start, start + recordLength, (byte) ' ');
        System.arraycopy(record, 0, target, start, Math.min(record.length, recordLength));
        release();
      }
      file.close();
    }
  }

  /** RETURN: the next record in order into the sort record area; false at the end (AT END). */
  public boolean returnRecord() {
    order();
    if (next >= records.size()) {
      return false;
    }
    byte[] data = records.get(next++).data;
    System.arraycopy(data, 0, area.data(), area.base(), data.length);
    return true;
  }

  /** GIVING: every record in order written to each file. */
  public void giving(CobolFile... files) {
    order();
    for (CobolFile file : files) {
      if (!FileStatus.successful(file.open(OpenMode.OUTPUT))) {
        continue;
      }
      for (Sortable record : records) {
        file.writeBytes(record.data);
      }
      file.close();
    }
    next = records.size();
  }

  /** Ends the SORT or MERGE and lets the records go. */
  public void end() {
    records.clear();
    sorted = false;
    next = 0;
  }

  private void order() {
    if (sorted) {
      return;
    }
    // List.sort is a stable merge sort: records with equal keys stay in release order.
    records.sort(this::compare);
    sorted = true;
    next = 0;
  }

  private int compare(Sortable a, Sortable b) {
    for (int i = 0; i < keys.size(); i++) {
      Object x = a.keys[i];
      Object y = b.keys[i];
      int cmp = x instanceof BigDecimal ? ((BigDecimal) x).compareTo((BigDecimal) y)
                                        : Arrays.compareUnsigned((byte[]) x, (byte[]) y);
      if (cmp != 0) {
        return ascending.get(i) ? cmp : -cmp;
      }
    }
    return 0;
  }
}
