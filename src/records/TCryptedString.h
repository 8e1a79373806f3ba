#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <initializer_list>
#include <vector>

class BinaryStream;
class TextPack;

// One text cell of a notebook. It keeps its text as Mac Roman bytes, the file's own encoding,
// and gives and takes QString at the window's edge. The padded source and the cipher bytes are
// working state of one operation, handed from step to step by the caller.
//
// Plain framing: Int32 n, then n Mac Roman bytes. Enciphered framing: Int32 m, then m cipher
// bytes; the block ciphers encipher the padded source: the length as ten decimal digits, the
// text, then "@" up to a whole number of blocks.
class TCryptedString {
public:
    TCryptedString() noexcept = default;
    explicit TCryptedString(const QString& text) { Set(text); }
    TCryptedString(const TCryptedString& other) noexcept;
    TCryptedString(TCryptedString&& other) noexcept;
    TCryptedString& operator=(const TCryptedString& other) noexcept;
    TCryptedString& operator=(TCryptedString&& other) noexcept;
    ~TCryptedString() { release(); }

    // The cell's text.
    QString StrOriginal() const;
    // The text as Mac Roman holds it (a character it lacks becomes "?").
    void Set(const QString& text);
    // The Mac Roman bytes themselves.
    QByteArrayView Bytes() const;
    void SetBytes(QByteArrayView bytes);
    qsizetype Size() const { return isInline() ? m_raw[0] >> 1 : heapSize(); }
    bool IsEmpty() const { return Size() == 0; }

    void WriteBin(BinaryStream& stream) const;
    // False, leaving the cell empty, for a negative length or one past the end of the data.
    bool ReadBin(BinaryStream& stream);

    // The padded source of the text for a block size.
    QByteArray CreatePaddedSource(qint32 blockSize) const;
    // The cipher bytes under the selected cipher; empty when its object does not exist.
    QByteArray CryptString() const;
    static void WriteBinCrypted(BinaryStream& stream, const QByteArray& cipherBytes);
    // Reads one enciphered cell's bytes without deciphering them. False for a negative length
    // or one past the end of the data; a length of 0 gives no bytes.
    static bool ReadBinCrypted(BinaryStream& stream, QByteArray& cipherBytes);
    // The text := what the cipher bytes hold under the selected cipher; unchanged when its
    // object does not exist.
    void DecryptString(QByteArrayView cipherBytes);

    // Blowfish: the deciphered padded source (whole blocks only); empty without a keyed cipher.
    static QByteArray DecipherPaddedSource(QByteArrayView cipherBytes);
    // The text of a padded source: its ten-digit prefix gives the count.
    static QString RemoveLengthPrefix(const char* source, qsizetype size);
    static QByteArrayView TextOfPaddedSource(QByteArrayView source);
    // The text bytes the cipher bytes hold under the selected cipher, viewed in scratch (which
    // may be reused); false when that cipher's object does not exist. With a pack, Blowfish
    // deciphers into the pack's room instead, ready for TextPack::Add.
    static bool Decipher(QByteArrayView cipherBytes, QByteArray& scratch, QByteArrayView& text,
                         TextPack* pack = nullptr);

    // The plain or the enciphered framing, appended to the stream.
    void AppendBin(BinaryStream& stream) const;
    void AppendBinCrypted(BinaryStream& stream) const;

    // The bytes the cell takes in the file, plain or enciphered with Blowfish.
    qint64 FileSize(bool crypted) const;

    // CryptString then WriteBinCrypted; ReadBinCrypted then DecryptString.
    void CryptAndWrite(BinaryStream& stream) const;
    bool ReadAndDecrypt(BinaryStream& stream);

    // Texts up to this size are kept in the cell itself.
    static constexpr qsizetype kInline = 15;

private:
    friend class TextPack;
    struct Block; // a counted buffer holding the texts of one or more cells

    // Inline: byte 0 is (size << 1) | 1 and the text follows. Otherwise: a Block pointer
    // (even, or null for the empty text), the text's offset in it and its size.
    bool isInline() const { return m_raw[0] & 1; }
    Block* block() const;
    quint32 heapSize() const;
    const char* data() const;
    void release() noexcept;
    void share(Block* block, quint32 offset, quint32 size);

    alignas(8) unsigned char m_raw[16] = {};
};

static_assert(sizeof(TCryptedString) == 16);
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the cell's inline tag is the pointer's low byte");
Q_DECLARE_TYPEINFO(TCryptedString, Q_RELOCATABLE_TYPE);

// A list of cells, as a record keeps its notes, documents, addresses and passwords. Up to two
// cells live in the list itself, as many as a record's lists hold most often, so that the
// records of a notebook need no allocation for them; a longer list keeps its cells in an array
// of its own. Cells move by their bytes: they point nowhere into themselves.
class CellList {
public:
    using value_type = TCryptedString;
    using iterator = TCryptedString*;
    using const_iterator = const TCryptedString*;

    CellList() noexcept {}
    explicit CellList(qsizetype n) { resize(n); }
    CellList(std::initializer_list<TCryptedString> cells);
    CellList(const CellList& other);
    CellList(CellList&& other) noexcept;
    CellList& operator=(const CellList& other);
    CellList& operator=(CellList&& other) noexcept;
    ~CellList() { clear(); }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    TCryptedString* data() { return isInline() ? inlineCells() : m_heap; }
    const TCryptedString* data() const { return isInline() ? inlineCells() : m_heap; }
    TCryptedString& operator[](qsizetype i)
    {
        Q_ASSERT(i >= 0 && i < m_size);
        return data()[i];
    }
    const TCryptedString& operator[](qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < m_size);
        return data()[i];
    }
    const TCryptedString& at(qsizetype i) const { return (*this)[i]; }
    // The cell at i, or an empty one past the end.
    TCryptedString value(qsizetype i) const { return i >= 0 && i < m_size ? data()[i] : TCryptedString(); }
    iterator begin() { return data(); }
    iterator end() { return data() + m_size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_size; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    void append(const TCryptedString& cell) { insert(m_size, cell); }
    void append(TCryptedString&& cell) { insert(m_size, std::move(cell)); }
    void insert(qsizetype i, const TCryptedString& cell) { insert(i, TCryptedString(cell)); }
    void insert(qsizetype i, TCryptedString&& cell);
    void removeAt(qsizetype i);
    // Empty cells added, or the last ones dropped.
    void resize(qsizetype n);
    void reserve(qsizetype n)
    {
        if (n > m_capacity)
            grow(n);
    }
    void clear()
    {
        if (m_size > 0 || !isInline())
            release();
    }

private:
    static constexpr qint32 kInline = 2;
    bool isInline() const { return m_capacity <= kInline; }
    void grow(qsizetype n);
    void release() noexcept;
    // Copies of n cells into an empty list.
    void copyIn(const TCryptedString* cells, qsizetype n);
    // Another list's cells and room, moved by their bytes into an empty list; the other is
    // left empty.
    void take(CellList& other) noexcept;
    TCryptedString* inlineCells() { return reinterpret_cast<TCryptedString*>(m_inline); }
    const TCryptedString* inlineCells() const { return reinterpret_cast<const TCryptedString*>(m_inline); }

    union {
        alignas(TCryptedString) unsigned char m_inline[kInline * sizeof(TCryptedString)];
        TCryptedString* m_heap;
    };
    qint32 m_size = 0;
    qint32 m_capacity = kInline;
};

Q_DECLARE_TYPEINFO(CellList, Q_RELOCATABLE_TYPE);

// Gathers the texts of many cells in one buffer, then gives them that buffer as one shared
// block. The texts are taken at offsets, so the buffer may grow until Finish.
class TextPack {
public:
    TextPack() = default;
    TextPack(const TextPack&) = delete;
    TextPack& operator=(const TextPack&) = delete;
    ~TextPack();

    // Room for n more bytes and for as many more cells, so that nothing grows on the way.
    void Reserve(qsizetype n, qsizetype cells = 0);
    // n bytes at the end of the buffer for the caller to fill; they stay there until the next
    // Room, Add or Finish.
    char* Room(qsizetype n);
    // The cell gets the bytes now when they are short, otherwise at Finish. The bytes may lie
    // in the room just given (a cell deciphered in place): then they are not copied again.
    void Add(TCryptedString& cell, QByteArrayView bytes);
    // One block for every text added since the last Finish.
    void Finish();

private:
    struct Pending {
        TCryptedString* cell;
        quint32 offset;
        quint32 size;
    };
    char* bytes() const;
    void grow(qsizetype capacity);

    void* m_buffer = nullptr; // a block header, then the texts
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
    std::vector<Pending> m_cells;
};

// Mac Roman bytes as text.
QString MacRomanText(const char* bytes, qsizetype n);
