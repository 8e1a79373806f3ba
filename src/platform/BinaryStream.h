#pragma once

#include "platform/FolderItem.h"

#include <QByteArray>
#include <memory>

// Big-endian reading and writing of Int32 values and byte blocks.
// A read stream holds the whole file and knows the bytes left, so readers can check every
// count before they trust it. A write stream collects the bytes and replaces the file
// atomically on Close; the old file stays when anything fails.
class BinaryStream {
public:
    // Reads the file into memory; nullptr with file.LastErrorCode set on failure.
    static std::unique_ptr<BinaryStream> Open(FolderItem& file);
    // A write stream for file; nothing touches the disk before Close.
    static std::unique_ptr<BinaryStream> Create(FolderItem& file);
    // An in-memory read stream (tests, fuzzers).
    explicit BinaryStream(QByteArray data);
    BinaryStream(); // in-memory write stream

    qint32 ReadInt32();
    // Reads n bytes; fewer when the data ends (ReadError is then set).
    QByteArray Read(qint64 n);
    // The same without a copy; the view lives as long as the stream.
    QByteArrayView ReadView(qint64 n);
    qint64 BytesLeft() const { return m_data.size() - m_pos; }
    qint64 Position() const { return m_pos; }
    qint64 Length() const { return m_data.size(); }
    bool EndOfFile() const { return BytesLeft() <= 0; }
    bool ReadError() const { return m_readError; }

    // Room for n bytes, so that a large write grows the buffer once.
    void Reserve(qint64 n) { m_data.reserve(n); }
    void WriteInt32(qint32 v);
    void Write(const QByteArray& bytes);
    void Write(const char* data, qint64 n);
    // The bytes written so far (in-memory write streams).
    const QByteArray& Data() const { return m_data; }

    // For a file write stream: writes everything through a temporary file and replaces the
    // target; false with the target's LastErrorCode set on failure. Read streams: true.
    bool Close();

private:
    QByteArray m_data;
    qint64 m_pos = 0;
    bool m_readError = false;
    FolderItem* m_target = nullptr;
};
