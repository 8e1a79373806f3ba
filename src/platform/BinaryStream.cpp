#include "platform/BinaryStream.h"
#include "platform/RegularFile.h"

#include <QSaveFile>
#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<BinaryStream> BinaryStream::Open(FolderItem& file)
{
    // A folder, fifo or device is no notebook to read, and is never opened.
    struct stat st {};
    const int fd = OpenRegularFile(file.NativePath(), st);
    if (fd < 0) {
        file.SetErrorFromErrno(errno);
        return nullptr;
    }
    if (st.st_size > kMaxFileSize) {
        ::close(fd);
        file.LastErrorCode = FolderItem::FileTooLarge;
        return nullptr;
    }
    // Read straight into one buffer of the file's size, a chunk at a time; bytes past that
    // size (a file that grew since fstat) go through a small buffer and are appended.
    QByteArray data;
    try {
        data.resize(qsizetype(st.st_size));
        PrefaultPages(data.data(), data.size());
    } catch (const std::bad_alloc&) {
        ::close(fd);
        file.LastErrorCode = FolderItem::NotEnoughMemory;
        return nullptr;
    }
    qsizetype got = 0;
    char more[65536];
    for (;;) {
        const bool inPlace = got < data.size();
        char* to = inPlace ? data.data() + got : more;
        const size_t room = inPlace ? size_t(qMin<qsizetype>(data.size() - got, kReadChunk)) : sizeof more;
        const ssize_t n = ::read(fd, to, room);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            file.SetErrorFromErrno(err);
            return nullptr;
        }
        if (!inPlace) {
            data.append(more, n);
            if (data.size() > kMaxFileSize) { // it grew while being read
                ::close(fd);
                file.LastErrorCode = FolderItem::FileTooLarge;
                return nullptr;
            }
        }
        got += n;
    }
    data.truncate(got);
    ::close(fd);
    file.LastErrorCode = FolderItem::NoError;
    auto stream = std::make_unique<BinaryStream>(std::move(data));
    stream->m_fromFile = true;
    return stream;
}

std::unique_ptr<BinaryStream> BinaryStream::Create(FolderItem& file)
{
    auto s = std::make_unique<BinaryStream>();
    s->m_target = &file;
    file.LastErrorCode = FolderItem::NoError;
    return s;
}

BinaryStream::BinaryStream(QByteArray data) : m_data(std::move(data)), m_size(m_data.size()) {}

BinaryStream::BinaryStream() = default;

BinaryStream::~BinaryStream() = default; // an uncommitted QSaveFile leaves the target alone

qint32 BinaryStream::failedRead()
{
    m_readError = true;
    m_pos = m_data.size();
    return 0;
}

void PrefaultPages(void* p, qint64 n)
{
    constexpr quintptr kHugePage = 2 * 1024 * 1024;
#ifdef MADV_POPULATE_WRITE
    static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (quintptr(p) + page - 1) & ~(page - 1);
    const quintptr to = (quintptr(p) + quintptr(n)) & ~(page - 1);
    if (n <= 0 || to <= from)
        return;
    // Large buffers take huge pages where the system offers them: far fewer faults.
    if (to - from >= kHugePage)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    // Memory the heap hands out again is mapped already, and populating it would walk it page
    // by page: only the span of each stretch's missing pages is populated.
    constexpr size_t kStretch = 4096;
    unsigned char resident[kStretch];
    for (quintptr at = from; at < to;) {
        const quintptr end = qMin(to, at + kStretch * page);
        const size_t pages = (end - at) / page;
        size_t first = 0, last = pages;
        if (::mincore(reinterpret_cast<void*>(at), end - at, resident) == 0) {
            while (first < pages && (resident[first] & 1))
                ++first;
            while (last > first && (resident[last - 1] & 1))
                --last;
        }
        if (last > first)
            ::madvise(reinterpret_cast<void*>(at + first * page), (last - first) * page, MADV_POPULATE_WRITE);
        at = end;
    }
#else
    Q_UNUSED(p);
    Q_UNUSED(n);
#endif
}

void AdviseHugeHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // A heap opens a page at a time as it fills and is trimmed back as it empties, one fault a
    // page, and faults are dear on some virtual machines. A top pad of a thread heap's size
    // (64 MB, to which such heaps are aligned) opens heaps whole and keeps them.
    constexpr quintptr kThreadHeap = quintptr(64) << 20;
    static const bool padded = mallopt(M_TOP_PAD, int(kThreadHeap)) == 1;
    Q_UNUSED(padded);
    void* p = std::malloc(1);
    quintptr from, to = quintptr(::sbrk(0));
    if (quintptr(p) < to) { // the main heap, which ends at the break: its free top
        static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
        from = (to - quintptr(mallinfo2().keepcost)) & ~(page - 1);
    } else { // a thread's heap
        from = quintptr(p) & ~(kThreadHeap - 1);
        to = from + kThreadHeap;
    }
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(p);
#endif
}

void BinaryStream::Release(qint64 from, qint64 to) const
{
    if (!m_fromFile)
        return;
    from = qBound<qint64>(0, from, m_data.size());
    to = qBound<qint64>(from, to, m_data.size());
    static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    // Through the const pointer: the buffer may be shared with streams over the same bytes,
    // and a detach would copy it.
    const quintptr base = quintptr(m_data.constData());
    const quintptr first = (base + quintptr(from) + page - 1) & ~(page - 1);
    const quintptr last = (base + quintptr(to)) & ~(page - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

QByteArray BinaryStream::Read(qint64 n)
{
    return ReadView(n).toByteArray();
}

QByteArrayView BinaryStream::ReadView(qint64 n)
{
    if (n <= 0)
        return {};
    if (n > BytesLeft()) {
        m_readError = true;
        n = BytesLeft();
    }
    const QByteArrayView out(m_data.constData() + m_pos, n);
    m_pos += n;
    return out;
}

void BinaryStream::Reserve(qint64 n)
{
    const qint64 room = m_size + (m_target ? qMin(n, kChunk + 4096) : n);
    if (room > m_room)
        growRoom(room);
    PrefaultPages(m_at + m_size, m_room - m_size);
}

void BinaryStream::makeRoom(qint64 n)
{
    if (m_target && m_size + n > kChunk && m_size > 0)
        flush();
    if (m_size + n > m_room)
        growRoom(qMax(m_size + n, 2 * m_room));
}

void BinaryStream::growRoom(qint64 room)
{
    m_data.resize(m_size); // what a copy must keep, should the buffer be shared
    m_data.reserve(room);
    m_data.resize(m_data.capacity()); // the new bytes are left as they are, not cleared
    m_at = m_data.data();
    m_room = m_data.size();
}

const QByteArray& BinaryStream::Data()
{
    if (m_data.size() != m_size) {
        m_data.resize(m_size);
        m_room = 0; // the next write takes the buffer back through growRoom
    }
    return m_data;
}

void BinaryStream::writeOut(QByteArrayView bytes)
{
    if (m_writeErrno != 0)
        return;
    if (!m_file) {
        m_file = std::make_unique<QSaveFile>(m_target->NativePath());
        errno = 0;
        // Unbuffered, so that every write reaches the file here and is checked: a failure inside
        // the device's own buffer would only show in commit(), which still replaces the target.
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            m_writeErrno = errno ? errno : EACCES;
    }
    errno = 0;
    if (m_writeErrno == 0 && m_file->write(bytes.data(), bytes.size()) != bytes.size())
        m_writeErrno = errno ? errno : EIO;
}

void BinaryStream::flush()
{
    writeOut(QByteArrayView(m_at, m_size));
    m_size = 0;
}

void BinaryStream::writeThrough(QByteArrayView bytes)
{
    if (m_size > 0)
        flush();
    writeOut(bytes);
}

bool BinaryStream::Close()
{
    if (!m_target)
        return true;
    FolderItem& file = *m_target;
    if (m_writeErrno == 0)
        flush(); // opens the file too when nothing was written yet
    m_target = nullptr;
    if (m_writeErrno == 0) {
        errno = 0;
        if (!m_file->commit())
            m_writeErrno = errno ? errno : EIO;
    } else if (m_file) {
        m_file->cancelWriting();
    }
    m_file.reset();
    if (m_writeErrno != 0) {
        file.SetErrorFromErrno(m_writeErrno, true);
        return false;
    }
    file.LastErrorCode = FolderItem::NoError;
    return true;
}
