package cobridge.runtime;

import java.util.Arrays;

/**
 * The bytes of one level-01/77 item or record area. Items are views at offsets of a Storage.
 * A LINKAGE Storage is bound at call time to the caller's bytes, so every view over it follows.
 */
public final class Storage {
    byte[] data;
    int base;
    private final int size;

    public Storage(int size) {
        this.size = size;
        this.data = new byte[size];
        Arrays.fill(data, (byte) ' ');
    }

    public int size() {
        return size;
    }

    /** Points this storage at the bytes of {@code target} (CALL ... USING binding). */
    public void bind(Field target) {
        bind(target.storage(), target.offset());
    }

    public void bind(Storage target, int offset) {
        this.data = target.data;
        this.base = target.base + offset;
    }

    public byte[] data() {
        return data;
    }

    public int base() {
        return base;
    }
}
