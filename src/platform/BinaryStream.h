#pragma once

#include "platform/FolderItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>
#include <cstring>
#include <memory>

class QSaveFile;

// Maps the pages of a buffer about to be filled in one call rather than one fault per page;
// the bytes stay as they are. Does nothing where the system cannot.
void PrefaultPages(void* p, qint64 n);

// The calling thread's malloc heap takes huge pages where it is still to be filled, and heaps
// grow by large steps and keep what is freed (glibc; elsewhere nothing). For a thread about to
// make many small allocations, such as a read's records.
void AdviseHugeHeap();

// Room for n more elements in a vector, its new pages mapped at once.
template <typename Vector>
void ReservePrefaulted(Vector& v, size_t n)
{
    v.reserve(v.size() + n);
    PrefaultPages(v.data() + v.size(), qint64(v.capacity() - v.size()) * qint64(sizeof(*v.data())));
}

// Big-endian reading and writing of Int32 values and byte blocks.
// A read stream holds the whole file and knows the bytes left, so readers can check every
// count before they trust it. A file write stream goes through a temporary file in chunks of
// about kChunk bytes and replaces the file atomically on Close; the old file stays when
// anything fails or Close is never called.
class BinaryStream {
public:
    // Reads a regular file of at most kMaxFileSize bytes into memory; nullptr with
    // file.LastErrorCode set on failure (FileNotFound for anything but a regular file).
    static std::unique_ptr<BinaryStream> Open(FolderItem& file);
    // A write stream for file; the file itself is replaced only by Close.
    static std::unique_ptr<BinaryStream> Create(FolderItem& file);
    // An in-memory read stream (tests, fuzzers).
    explicit BinaryStream(QByteArray data);
    BinaryStream(); // in-memory write stream
    ~BinaryStream();

    qint32 ReadInt32()
    {
        if (BytesLeft() < 4)
            return failedRead();
        const auto v = qFromBigEndian<qint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return v;
    }
    // Reads n bytes; fewer when the data ends (ReadError is then set).
    QByteArray Read(qint64 n);
    // The same without a copy; the view lives as long as the stream.
    QByteArrayView ReadView(qint64 n);
    qint64 BytesLeft() const { return m_data.size() - m_pos; }
    qint64 Position() const { return m_pos; }
    // Back to an earlier position of a read stream.
    void Seek(qint64 pos) { m_pos = qBound<qint64>(0, pos, m_data.size()); }
    bool EndOfFile() const { return BytesLeft() <= 0; }
    // The bytes in [from, to) will not be read again. A stream read from a file gives their
    // memory back to the system (whole pages only; they read as zeros after); other streams
    // keep them, since their data may be shared with the caller. Safe from several threads
    // on ranges that do not overlap.
    void Release(qint64 from, qint64 to) const;
    bool ReadError() const { return m_readError; }

    // Room for n more bytes, so that a large write grows the buffer once (a file stream
    // keeps no more than a chunk).
    void Reserve(qint64 n);
    void WriteInt32(qint32 v) { qToBigEndian(v, Grow(4)); }
    void Write(QByteArrayView bytes)
    {
        if (m_target && bytes.size() >= kChunk)
            writeThrough(bytes); // a large block of a file stream goes out without a copy
        else if (!bytes.isEmpty())
            std::memcpy(Grow(bytes.size()), bytes.data(), size_t(bytes.size()));
    }
    void Write(const char* data, qint64 n) { Write(QByteArrayView(data, n)); }
    // n more bytes at the end, for the caller to fill before the next write.
    char* Grow(qint64 n)
    {
        if (m_room - m_size < n || (m_target && m_size + n > kChunk))
            makeRoom(n);
        char* p = m_at + m_size;
        m_size += n;
        return p;
    }
    // The bytes written so far (in-memory write streams), or a read stream's data.
    const QByteArray& Data();

    // For a file write stream: writes what is left, then replaces the target; false with the
    // target's LastErrorCode set on failure. Read streams: true.
    bool Close();

    static constexpr qint64 kChunk = 1 << 20;
    static constexpr qint64 kReadChunk = 4 << 20;
    // About two million records, far past any real notebook. The cells' 32-bit offsets, sizes
    // and list capacities rely on this bound.
    static constexpr qint64 kMaxFileSize = qint64(1) << 30;

private:
    qint32 failedRead();
    // Writes out a full chunk of a file stream, then grows the buffer as needed.
    void makeRoom(qint64 n);
    // A buffer of at least room bytes, all of it writable.
    void growRoom(qint64 room);
    void flush();
    void writeThrough(QByteArrayView bytes);
    void writeOut(QByteArrayView bytes);

    // A read stream reads m_data whole. A write stream fills the front m_size bytes of m_data,
    // whose size is the room it was given (m_room bytes at m_at, its own unshared buffer), and
    // cuts it to m_size when Data() hands it over.
    QByteArray m_data;
    char* m_at = nullptr;
    qint64 m_size = 0;
    qint64 m_room = 0;
    qint64 m_pos = 0;
    bool m_readError = false;
    bool m_fromFile = false; // the data is the stream's own copy of a file
    FolderItem* m_target = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    int m_writeErrno = 0; // the first failure of a file stream
};
