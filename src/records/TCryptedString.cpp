/*
 * Keeps a string's Mac Roman bytes either inside its own raw bytes or as an offset and size into a
 * reference-counted heap block that several strings may share, and writes or reads them plain or
 * ciphered. The Blowfish form ciphers a padded source: ten digits of length, the text, then '@' up
 * to whole 8-byte blocks. CellList is a growable array of these strings that relocates them by
 * copying bytes. TextPack gathers the long texts of one read into one buffer; Finish turns it into
 * a block and points each pending cell into it, so cells must not move in between.
 */
#include "records/TCryptedString.h"

#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"
#include "records/CryptModule.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

// Heap header of shared bytes: ref counts the strings pointing into it, and size bytes follow it
// in the same allocation, which bytes() reaches by stepping past the header.
struct TCryptedString::Block {
    QAtomicInt ref;
    quint32 size;
    char* bytes() { return reinterpret_cast<char*>(this + 1); }

    // Header and text take one malloc, so a single std::free releases both; refs is how many
    // strings will share it, one when SetBytes calls it.
    static Block* make(QByteArrayView text, int refs)
    {
        void* p = std::malloc(sizeof(Block) + size_t(text.size()));
        if (!p)
            throw std::bad_alloc();
        Block* b = new (p) Block {QAtomicInt(refs), quint32(text.size())};
        std::memcpy(b->bytes(), text.data(), size_t(text.size()));
        return b;
    }
};

namespace {

// The padded source of the text for a block size, written at out (its size from paddedSize).
void fillPaddedSource(char* out, QByteArrayView text, qsizetype padded)
{
    // For a 3-byte text abc and block 8, 10 + 3 rounds up to 16, giving the ten digits 0000000003,
    // abc and three '@'.
    const qsizetype n = text.size();
    std::memcpy(out, "0000000000", 10);
    if (n > 0)
        std::memcpy(out + 10, text.data(), size_t(n));
    std::memset(out + 10 + n, '@', size_t(padded - 10 - n));
    // The length's own digits over the zeros, from the last: most texts are short.
    char* digit = out + 10;
    // A quint32 has at most ten decimal digits, so the digits never run before out.
    for (quint32 v = quint32(n); v != 0; v /= 10)
        *--digit = char('0' + v % 10);
}

qsizetype paddedSize(qsizetype n, qint32 blockSize)
{
    // Rounds the text plus its ten-digit prefix up to whole blocks: with block 8, n = 0 or 6 gives
    // 16 and n = 7 gives 24.
    return (n + 10 + blockSize - 1) / blockSize * blockSize;
}

const BlowfishMBS* keyedBlowfish()
{
    // Null when the shared Blowfish object is missing or has no key yet; its callers then produce
    // no ciphered bytes.
    const auto& bf = CryptModule::EncryptBlowfish;
    return bf && bf->Keyed() ? bf.get() : nullptr;
}

} // namespace

QString MacRomanText(const char* bytes, qsizetype n)
{
    return MacRoman::decode(bytes, n);
}

TCryptedString::TCryptedString(const TCryptedString& other) noexcept
{
    // The raw bytes are copied as they are; a heap string then shares the block, so its count goes
    // up, while an inline one needs nothing more.
    std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    if (Block* b = isInline() ? nullptr : block())
        b->ref.ref();
}

TCryptedString::TCryptedString(TCryptedString&& other) noexcept
{
    std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    // All-zero raw bytes hold a null block, so releasing the source frees nothing.
    std::memset(other.m_raw, 0, sizeof other.m_raw);
}

TCryptedString& TCryptedString::operator=(const TCryptedString& other) noexcept
{
    if (this != &other) {
        // The copy takes its reference before the move releases this string's own, so a block both
        // share stays alive throughout.
        TCryptedString copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TCryptedString& TCryptedString::operator=(TCryptedString&& other) noexcept
{
    if (this != &other) {
        release();
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        std::memset(other.m_raw, 0, sizeof other.m_raw);
    }
    return *this;
}

TCryptedString::Block* TCryptedString::block() const
{
    Block* b;
    std::memcpy(&b, m_raw, sizeof b);
    return b;
}

quint32 TCryptedString::heapSize() const
{
    quint32 n;
    // Heap layout: block pointer in bytes 0 to 7, offset into the block at 8, size at 12.
    std::memcpy(&n, m_raw + 12, sizeof n);
    return n;
}

const char* TCryptedString::data() const
{
    // Inline bytes start after the byte holding the size.
    if (isInline())
        return reinterpret_cast<const char*>(m_raw + 1);
    Block* b = block();
    if (!b)
        return nullptr;
    quint32 offset;
    std::memcpy(&offset, m_raw + 8, sizeof offset);
    // The offset lets many strings of one TextPack point into a single block at different places.
    return b->bytes() + offset;
}

void TCryptedString::release() noexcept
{
    // Only the last reference frees the block; the zeroed raw bytes then stand for an empty
    // string.
    if (Block* b = isInline() ? nullptr : block(); b && !b->ref.deref())
        std::free(b);
    std::memset(m_raw, 0, sizeof m_raw);
}

void TCryptedString::share(Block* b, quint32 offset, quint32 size)
{
    // The old bytes are released first; no reference is added here, so the caller hands over one
    // reference of b per share.
    release();
    std::memcpy(m_raw, &b, sizeof b);
    std::memcpy(m_raw + 8, &offset, sizeof offset);
    std::memcpy(m_raw + 12, &size, sizeof size);
}

QByteArrayView TCryptedString::Bytes() const
{
    return {data(), Size()};
}

void TCryptedString::SetBytes(QByteArrayView bytes)
{
    // Longer texts get their own block with count 1; shorter ones are stored after a byte of size
    // << 1 | 1, so 5 bytes give 0x0B.
    if (bytes.size() > kInline) {
        share(Block::make(bytes, 1), 0, quint32(bytes.size()));
        return;
    }
    release();
    // An empty text stays all zero.
    if (bytes.isEmpty())
        return;
    m_raw[0] = static_cast<unsigned char>((bytes.size() << 1) | 1);
    std::memcpy(m_raw + 1, bytes.data(), size_t(bytes.size()));
}

QString TCryptedString::StrOriginal() const
{
    return MacRoman::decode(Bytes());
}

void TCryptedString::Set(const QString& text)
{
    SetBytes(MacRoman::encode(text));
}

void TCryptedString::WriteBin(BinaryStream& stream) const
{
    AppendBin(stream);
}

void TCryptedString::AppendBin(BinaryStream& stream) const
{
    const QByteArrayView bytes = Bytes();
    stream.WriteInt32(qint32(bytes.size()));
    stream.Write(bytes);
}

void TCryptedString::AppendBinCrypted(BinaryStream& stream) const
{
    const BlowfishMBS* bf = keyedBlowfish();
    // Without a keyed Blowfish, whatever CryptString yields goes out with the same length framing.
    if (!CryptModule::kBlowfish || !bf) {
        WriteBinCrypted(stream, CryptString());
        return;
    }
    // The padded source is built in the stream's grown room and ciphered in place; m is a multiple
    // of 8, Blowfish's block size.
    const qsizetype m = paddedSize(Size(), 8);
    stream.WriteInt32(qint32(m));
    auto* p = stream.Grow(m);
    fillPaddedSource(p, Bytes(), m);
    bf->EncryptBlocks(reinterpret_cast<uchar*>(p), reinterpret_cast<uchar*>(p), m);
}

bool TCryptedString::ReadBin(BinaryStream& stream)
{
    release();
    const qint32 n = stream.ReadInt32();
    // A negative length, or one past the stream's end, is refused; the string is already empty
    // then.
    if (stream.ReadError() || n < 0 || n > stream.BytesLeft())
        return false;
    SetBytes(stream.ReadView(n));
    return true;
}

QByteArray TCryptedString::CreatePaddedSource(qint32 blockSize) const
{
    // Uninitialized is enough: fillPaddedSource writes every byte.
    QByteArray out(paddedSize(Size(), blockSize), Qt::Uninitialized);
    fillPaddedSource(out.data(), Bytes(), out.size());
    return out;
}

QByteArray TCryptedString::CryptString() const
{
    using namespace CryptModule;
    if (kMBSCrypting)
        return {}; // the format-100 cipher does not exist here
    if (kBlowfish) {
        const BlowfishMBS* bf = keyedBlowfish();
        if (!bf)
            return {};
        QByteArray bytes = CreatePaddedSource(8);
        auto* p = reinterpret_cast<uchar*>(bytes.data());
        bf->EncryptBlocks(p, p, bytes.size());
        return bytes;
    }
    // The Z cipher gets the bare bytes, not the padded source, and its result is the text with no
    // prefix.
    if (kZEPCrypting && EncryptZ)
        return EncryptZ->EncodeBytes(Bytes());
    return {};
}

void TCryptedString::WriteBinCrypted(BinaryStream& stream, const QByteArray& cipherBytes)
{
    stream.WriteInt32(qint32(cipherBytes.size()));
    stream.Write(cipherBytes);
}

bool TCryptedString::ReadBinCrypted(BinaryStream& stream, QByteArray& cipherBytes)
{
    cipherBytes.clear();
    const qint32 m = stream.ReadInt32();
    if (stream.ReadError() || m < 0 || m > stream.BytesLeft())
        return false;
    cipherBytes = stream.Read(m);
    return true;
}

QByteArrayView TCryptedString::TextOfPaddedSource(QByteArrayView source)
{
    // Too short to hold the ten-digit prefix: no text.
    if (source.size() < 10)
        return {};
    qsizetype count = 0;
    // Digits count until the first non-digit, and the slice is clamped to what follows the prefix:
    // a count of 99 in a 16-byte source gives its last 6 bytes.
    for (int i = 0; i < 10 && source[i] >= '0' && source[i] <= '9'; ++i)
        count = count * 10 + (source[i] - '0');
    return source.sliced(10, qMin(count, source.size() - 10));
}

QString TCryptedString::RemoveLengthPrefix(const char* source, qsizetype size)
{
    return MacRoman::decode(TextOfPaddedSource(QByteArrayView(source, size)));
}

QByteArray TCryptedString::DecipherPaddedSource(QByteArrayView cipherBytes)
{
    const BlowfishMBS* bf = keyedBlowfish();
    if (!bf)
        return {};
    // Bytes short of a whole block are dropped: 20 cipher bytes decipher to 16.
    QByteArray out(cipherBytes.size() / 8 * 8, Qt::Uninitialized);
    bf->DecryptBlocks(reinterpret_cast<const uchar*>(cipherBytes.data()), reinterpret_cast<uchar*>(out.data()),
                      out.size());
    return out;
}

bool TCryptedString::Decipher(QByteArrayView cipherBytes, QByteArray& scratch, QByteArrayView& text, TextPack* pack)
{
    using namespace CryptModule;
    if (kMBSCrypting)
        return false;
    if (kBlowfish) {
        const BlowfishMBS* bf = keyedBlowfish();
        if (!bf)
            return false;
        const qsizetype m = cipherBytes.size() / 8 * 8;
        char* out = nullptr;
        if (pack) {
            // Room does not advance the pack's used count, so text stays valid only until the pack
            // grows; Add then finds it inside the room.
            out = pack->Room(m);
        } else {
            scratch.resize(m);
            out = scratch.data();
        }
        bf->DecryptBlocks(reinterpret_cast<const uchar*>(cipherBytes.data()), reinterpret_cast<uchar*>(out), m);
        text = TextOfPaddedSource(QByteArrayView(out, m));
        return true;
    }
    if (!kZEPCrypting || !EncryptZ)
        return false;
    scratch = EncryptZ->DecodeBytes(cipherBytes);
    // text views scratch, so it lasts only as long as scratch is unchanged.
    text = scratch;
    return true;
}

void TCryptedString::DecryptString(QByteArrayView cipherBytes)
{
    QByteArray scratch;
    QByteArrayView text;
    if (Decipher(cipherBytes, scratch, text))
        SetBytes(text);
}

void TCryptedString::CryptAndWrite(BinaryStream& stream) const
{
    AppendBinCrypted(stream);
}

bool TCryptedString::ReadAndDecrypt(BinaryStream& stream)
{
    // Released first, so a bad length or a failed decipher leaves the string empty.
    release();
    const qint32 m = stream.ReadInt32();
    if (stream.ReadError() || m < 0 || m > stream.BytesLeft())
        return false;
    DecryptString(stream.ReadView(m));
    return true;
}

qint64 TCryptedString::FileSize(bool crypted) const
{
    // Bytes on file: the 4-byte length plus the plain or the padded size; a 3-byte text takes 7 or
    // 20.
    return 4 + (crypted ? paddedSize(Size(), 8) : Size());
}

CellList::CellList(std::initializer_list<TCryptedString> cells)
{
    copyIn(cells.begin(), qsizetype(cells.size()));
}

CellList::CellList(const CellList& other)
{
    copyIn(other.data(), other.m_size);
}

CellList::CellList(CellList&& other) noexcept
{
    take(other);
}

CellList& CellList::operator=(const CellList& other)
{
    // Copying first means a throw while copying leaves this list untouched.
    if (this != &other)
        *this = CellList(other);
    return *this;
}

CellList& CellList::operator=(CellList&& other) noexcept
{
    if (this != &other) {
        clear();
        take(other);
    }
    return *this;
}

void CellList::copyIn(const TCryptedString* cells, qsizetype n)
{
    reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        new (data() + m_size++) TCryptedString(cells[i]);
}

void CellList::take(CellList& other) noexcept
{
    // Cells move bytewise along with any inline ones; reset to no cells and inline capacity, the
    // source owns nothing afterwards.
    std::memcpy(static_cast<void*>(this), &other, sizeof(CellList));
    other.m_size = 0;
    other.m_capacity = kInline;
}

void CellList::grow(qsizetype n)
{
    // Growth at least doubles: capacity 8 asked for 9 becomes 16.
    const qsizetype capacity = qMax(n, 2 * qsizetype(m_capacity));
    auto* cells = static_cast<TCryptedString*>(std::malloc(size_t(capacity) * sizeof(TCryptedString)));
    if (!cells)
        throw std::bad_alloc();
    if (m_size > 0)
        std::memcpy(static_cast<void*>(cells), data(), size_t(m_size) * sizeof(TCryptedString));
    if (!isInline())
        std::free(m_heap);
    m_heap = cells;
    // A list holds fewer cells than a file of at most BinaryStream::kMaxFileSize bytes has.
    static_assert(BinaryStream::kMaxFileSize <= std::numeric_limits<qint32>::max());
    Q_ASSERT(capacity <= std::numeric_limits<qint32>::max());
    m_capacity = qint32(capacity);
}

void CellList::insert(qsizetype i, TCryptedString&& cell)
{
    Q_ASSERT(i >= 0 && i <= m_size);
    TCryptedString taken(std::move(cell)); // the cell may be one of this list's
    reserve(m_size + 1);
    TCryptedString* at = data() + i;
    // Later cells shift up bytewise, and the slot at i is then built fresh from taken.
    std::memmove(static_cast<void*>(at + 1), at, size_t(m_size - i) * sizeof(TCryptedString));
    new (at) TCryptedString(std::move(taken));
    ++m_size;
}

void CellList::removeAt(qsizetype i)
{
    Q_ASSERT(i >= 0 && i < m_size);
    TCryptedString* at = data() + i;
    at->~TCryptedString();
    // The cell is destroyed first, then the later ones move down bytewise over its slot.
    std::memmove(static_cast<void*>(at), at + 1, size_t(m_size - i - 1) * sizeof(TCryptedString));
    --m_size;
}

void CellList::resize(qsizetype n)
{
    // A negative size counts as zero.
    n = qMax<qsizetype>(0, n);
    reserve(n);
    while (m_size > n)
        data()[--m_size].~TCryptedString();
    while (m_size < n)
        new (data() + m_size++) TCryptedString();
}

void CellList::release() noexcept
{
    TCryptedString* cells = data();
    for (qsizetype i = 0; i < m_size; ++i)
        cells[i].~TCryptedString();
    m_size = 0;
    if (!isInline())
        std::free(m_heap);
    // The list is left empty at inline capacity and can be filled again.
    m_capacity = kInline;
}

TextPack::~TextPack()
{
    std::free(m_buffer); // cells still pending hold nothing of it yet
}

char* TextPack::bytes() const
{
    // Text bytes begin after room kept for the block header, which Finish builds in place so the
    // buffer becomes the shared block without a copy.
    return static_cast<char*>(m_buffer) + sizeof(TCryptedString::Block);
}

void TextPack::grow(qsizetype capacity)
{
    // realloc keeps the bytes written but may move them, so pointers from Room hold only until the
    // next grow.
    void* p = std::realloc(m_buffer, sizeof(TCryptedString::Block) + size_t(capacity));
    if (!p)
        throw std::bad_alloc();
    if (capacity > m_capacity)
        PrefaultPages(static_cast<char*>(p) + sizeof(TCryptedString::Block) + m_capacity, capacity - m_capacity);
    m_buffer = p;
    m_capacity = capacity;
}

void TextPack::Reserve(qsizetype n, qsizetype cells)
{
    if (m_used + n > m_capacity)
        grow(m_used + n);
    if (m_cells.size() + size_t(cells) > m_cells.capacity())
        ReservePrefaulted(m_cells, size_t(cells));
}

char* TextPack::Room(qsizetype n)
{
    // Growing by at least half keeps repeated requests cheap: capacity 100 with 95 used, asked for
    // 10, becomes 150.
    if (m_used + n > m_capacity)
        grow(qMax(m_used + n, m_capacity + m_capacity / 2));
    return bytes() + m_used;
}

void TextPack::Add(TCryptedString& cell, QByteArrayView text)
{
    // Short texts go inline in the cell and take nothing from the pack.
    if (text.size() <= TCryptedString::kInline) {
        cell.SetBytes(text);
        return;
    }
    cell.release();
    // Offsets and sizes are 32 bits: a pack holds the texts of one file of at most
    // BinaryStream::kMaxFileSize bytes, or of one record.
    Q_ASSERT(quint64(m_used) + quint64(text.size()) <= std::numeric_limits<quint32>::max());
    const quint32 size = quint32(text.size());
    // Equal neighbours (the two dates of a record, most often) share their bytes.
    if (!m_cells.empty()) {
        // Only the last pending text is compared, so equal texts further apart are stored twice.
        const Pending& last = m_cells.back();
        if (last.size == size && QByteArrayView(bytes() + last.offset, size) == text) {
            m_cells.push_back({&cell, last.offset, size});
            return;
        }
    }
    char* end = m_buffer ? bytes() + m_used : nullptr;
    // A text already past the used end, as Decipher writes it, is moved down; going through Room
    // could realloc and leave text pointing at freed memory.
    if (end && text.data() >= end && text.data() + text.size() <= bytes() + m_capacity)
        std::memmove(end, text.data(), size_t(size)); // already in the room
    else
        std::memcpy(Room(size), text.data(), size_t(size));
    // Each pending cell records its offset before m_used grows past its bytes.
    m_cells.push_back({&cell, quint32(m_used), size});
    m_used += size;
}

// The cells pending here are written through the addresses Add was given: their lists must not
// have moved since (the reader sizes each list before filling it).
void TextPack::Finish()
{
    // With nothing pending the buffer is kept for later Adds.
    if (m_cells.empty())
        return;
    if (m_used < m_capacity)
        grow(m_used); // a smaller block stays where it is in practice; offsets hold anyway
    // The count equals the pending cells, since share takes over one reference each without adding
    // any; the last cell released frees the whole buffer.
    auto* b = new (m_buffer) TCryptedString::Block {QAtomicInt(int(m_cells.size())), quint32(m_used)};
    for (const Pending& p : m_cells)
        p.cell->share(b, p.offset, p.size);
    // The buffer now belongs to the cells, and the pack starts again empty.
    m_buffer = nullptr;
    m_used = 0;
    m_capacity = 0;
    m_cells.clear();
}
