#include "records/NotebookFile.h"

#include "app/Utilites_100.h"
#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"
#include "records/CryptModule.h"
#include "records/WorkPool.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

namespace {

// Records are read and written in chunks of about this many, spread over the work pool; the
// texts of a chunk read share one block.
qsizetype chunkRecords(qsizetype n)
{
    constexpr qsizetype kMin = 256, kMax = 8192;
    const qsizetype perThread = (n + 4 * WorkPool::Threads() - 1) / (4 * WorkPool::Threads());
    return qBound(kMin, perThread, kMax);
}

// The cells of several threads read the common paths at once: they must share nothing that
// a reader would detach.
void prepareForThreads()
{
    CommonPathsModule::CommonPaths.detach();
}

using TamsaNotes::BodyLayout;

// n default records appended to the list, its room exact and its pages mapped. The room is
// taken apart first: a list's own reserve that gets no memory copies its records into none.
void grow(QList<TRecord>& list, qint32 n)
{
    const qsizetype first = list.size();
    QList<TRecord> grown;
    grown.reserve(first + n); // exactly: a plain resize would round up to a power of two
    if (grown.capacity() < first + n)
        throw std::bad_alloc();
    PrefaultPages(grown.data() + first, qint64(n) * qint64(sizeof(TRecord)));
    std::move(list.begin(), list.end(), std::back_inserter(grown));
    grown.resize(first + n);
    list.swap(grown);
}

// Every record is checked before any is built, so a damaged file costs no memory. The layout
// tells where each chunk of records starts; the list to build them in is made when asked for.
template <bool crypted>
bool layOut(BinaryStream& stream, const TRecordReading& reading, BodyLayout& layout, bool makeList)
{
    layout = BodyLayout();
    layout.bytes = stream.Data().constData();
    layout.countAt = stream.Position();
    const qint32 n = stream.ReadInt32();
    const qint64 minBytes = crypted ? TRecord::kMinCryptedBytes : TRecord::kMinPlainBytes;
    if (stream.ReadError() || n < 0 || qint64(n) * minBytes > stream.BytesLeft())
        return false;
    const qsizetype perChunk = chunkRecords(n);
    std::vector<BodyLayout::Chunk> chunk {size_t((n + perChunk - 1) / perChunk)};
    for (qint32 i = 0; i < n; ++i) {
        BodyLayout::Chunk& c = chunk[size_t(i / perChunk)];
        if (i % perChunk == 0)
            c.start = stream.Position();
        if (!TRecord::Check(stream, reading, crypted, &c.text))
            return false;
    }
    layout.count = n;
    layout.perChunk = perChunk;
    layout.chunks = std::move(chunk);
    layout.end = stream.Position();
    layout.crypted = crypted;
    if (makeList)
        grow(layout.list, n);
    layout.ok = true;
    return true;
}

// The records of a checked layout built chunk by chunk on the work pool, into the layout's
// list, or one made now.
template <bool crypted>
bool readAll(BinaryStream& stream, QList<TRecord>& records, const TRecordReading& reading, BodyLayout* given)
{
    BodyLayout own;
    const bool merging = TamsaNotes::Merge;
    const bool fits = given && given->ok && given->crypted == crypted && given->bytes == stream.Data().constData()
                      && given->countAt == stream.Position() && given->list.size() == given->count && !merging;
    BodyLayout& layout = fits ? *given : own;
    if (!fits && !layOut<crypted>(stream, reading, own, false))
        return false;
    const qint32 n = layout.count;
    const qsizetype perChunk = layout.perChunk;
    const std::vector<BodyLayout::Chunk>& chunk = layout.chunks;
    const qint64 end = layout.end;

    QList<TRecord> read;
    QList<TRecord>& into = merging ? records : read;
    const qsizetype first = into.size();
    if (fits)
        read.swap(layout.list);
    else
        grow(into, n);
    TRecord* out = into.data() + first;
    prepareForThreads();
    try {
        WorkPool::Run(qsizetype(chunk.size()), [&](qsizetype c) {
            AdviseHugeHeap(); // the records' lists
            BinaryStream part(stream.Data());
            part.Seek(chunk[size_t(c)].start);
            TextPack pack;
            pack.Reserve(chunk[size_t(c)].text.bytes + 32, chunk[size_t(c)].text.cells);
            const qsizetype last = qMin<qsizetype>(n, (c + 1) * perChunk);
            for (qsizetype i = c * perChunk; i < last; ++i)
                out[i].Build(part, reading, crypted, pack);
            pack.Finish();
            // The chunk's bytes are read for good: the file's memory shrinks as the records grow.
            stream.Release(chunk[size_t(c)].start, size_t(c + 1) < chunk.size() ? chunk[size_t(c + 1)].start : end);
        });
    } catch (...) {
        into.resize(first);
        throw;
    }
    stream.Seek(end);
    if (!merging)
        records.swap(read);
    return true;
}

// Room for writing the records: the exact size would walk every record once more before the
// write does, so a sample of about a thousand of them gives it, with a margin; a stream that
// runs short grows.
qint64 roomFor(const TRecord* from, const TRecord* to, bool crypted)
{
    const qsizetype n = to - from;
    const qsizetype step = qMax<qsizetype>(1, n / 1024);
    qint64 sample = 0, taken = 0;
    for (qsizetype i = 0; i < n; i += step, ++taken)
        sample += from[i].SizeBound(crypted);
    if (step == 1)
        return sample;
    const qint64 estimate = taken ? sample * n / taken : 0;
    return estimate + estimate / 16;
}

template <bool crypted>
void writeRecords(BinaryStream& stream, TRecord* from, TRecord* to, const QList<QByteArray>& commonFolders)
{
    for (TRecord* r = from; r != to; ++r)
        r->Write(stream, crypted, commonFolders);
}

// With more than one thread, chunks of records are written into buffers of their own on the
// work pool, then appended in order: the bytes are those of one thread.
template <bool crypted>
void writeAll(BinaryStream& stream, QList<TRecord>& records)
{
    const qsizetype n = records.size();
    stream.WriteInt32(qint32(n));
    TRecord* all = records.data();
    const qsizetype perChunk = chunkRecords(n);
    const qsizetype chunks = (n + perChunk - 1) / perChunk;
    const QList<QByteArray> folders = TRecord::CommonFolders();
    if (WorkPool::Threads() == 1 || chunks < 2) {
        stream.Reserve(roomFor(all, all + n, crypted));
        writeRecords<crypted>(stream, all, all + n, folders);
        return;
    }
    prepareForThreads();
    std::vector<QByteArray> parts {size_t(chunks)};
    WorkPool::Run(chunks, [&](qsizetype c) {
        TRecord* from = all + c * perChunk;
        TRecord* to = all + qMin(n, (c + 1) * perChunk);
        BinaryStream part;
        part.Reserve(roomFor(from, to, crypted));
        writeRecords<crypted>(part, from, to, folders);
        parts[size_t(c)] = part.Data();
    });
    qint64 size = 0;
    for (const QByteArray& part : parts)
        size += part.size();
    stream.Reserve(size);
    for (QByteArray& part : parts) {
        stream.Write(part);
        part = QByteArray();
    }
}

bool acceptedPlatform(qint32 code)
{
    using namespace CommonPathsModule;
    return code == kColonOS || code == kBackslashOS || code == kSlashOS;
}

// "0000000026", 26 printable ASCII characters, "@@@@": the phrase, or empty.
QByteArray phraseOfPaddedSource(const QByteArray& source)
{
    constexpr int n = CryptModule::kMarkerLength;
    if (source.size() != 10 + n + 4 || !source.startsWith("0000000026") || !source.endsWith("@@@@"))
        return {};
    const QByteArray phrase = source.mid(10, n);
    for (char c : phrase)
        if (c < 0x20 || c > 0x7E)
            return {};
    return phrase;
}

} // namespace

namespace TamsaNotes {

QString ExtensionFromName(const QString& fileName, const QString& current)
{
    if (fileName.endsWith(u".bef", Qt::CaseInsensitive))
        return QStringLiteral(".bef");
    if (fileName.endsWith(u".ref", Qt::CaseInsensitive))
        return QStringLiteral(".ref");
    return current;
}

void WriteBinAllSubjects(BinaryStream& stream, QList<TRecord>& records)
{
    writeAll<false>(stream, records);
}

void WriteBinCryptedAllSubjects(BinaryStream& stream, QList<TRecord>& records)
{
    writeAll<true>(stream, records);
}

bool ReadBinAllSubjects(BinaryStream& stream, QList<TRecord>& records, const TRecordReading& reading, BodyLayout* layout)
{
    return readAll<false>(stream, records, reading, layout);
}

bool ReadBinCryptedAllSubjects(BinaryStream& stream, QList<TRecord>& records, const TRecordReading& reading, BodyLayout* layout)
{
    return readAll<true>(stream, records, reading, layout);
}

bool WriteNotebook(BinaryStream& stream, NotebookData& data, bool crypted, const QString& dateMark)
{
    using namespace CryptModule;
    kZEPCrypting = false;
    kMBSCrypting = false;
    kBlowfish = true;
    // The key text says a password is in force; a keyed cipher alone may be a leftover.
    if (crypted && (PassWordForCrypt.isEmpty() || !EncryptBlowfish || !EncryptBlowfish->Keyed()))
        return false;

    stream.Reserve(12 + 2 * 48 + 4); // the records reserve their own room

    stream.WriteInt32(crypted ? 1 : 0);
    stream.WriteInt32(kFormatVersion);
    stream.WriteInt32(TamsaBasic::RuningOS);
    data.LastUpdateMark = dateMark;
    TCryptedString mark(dateMark);
    if (!crypted) {
        mark.WriteBin(stream);
        WriteBinAllSubjects(stream, data.MyRecord);
        return true;
    }
    if (data.Marker.Str.isEmpty() && CurrentMarker.Str.isEmpty())
        SetMarker();
    TPsw phrase = data.Marker.Str.isEmpty() ? CurrentMarker : data.Marker;
    phrase.ShowPsw();
    TCryptedString marker;
    marker.Set(QString::fromLatin1(phrase.Str));
    phrase.Clear();
    marker.CryptAndWrite(stream);
    mark.CryptAndWrite(stream);
    WriteBinCryptedAllSubjects(stream, data.MyRecord);
    return true;
}

ReadResult ReadHeader(BinaryStream& stream, THeader& header)
{
    header.CryptFlag = stream.ReadInt32();
    header.Version = stream.ReadInt32();
    header.PlatformCode = stream.ReadInt32();
    if (stream.ReadError() || !acceptedPlatform(header.PlatformCode))
        return ReadResult::WrongFileFormat;
    using namespace CryptModule;
    if (header.Version == kOlderCipherVersion) {
        kBlowfish = false;
        kMBSCrypting = true;
        kZEPCrypting = false;
    } else if (header.Version == kFormatVersion) {
        kBlowfish = true;
        kMBSCrypting = false;
        kZEPCrypting = false;
    }
    if (header.Crypted() && kMBSCrypting)
        return ReadResult::OlderCipher;
    return ReadResult::Ok;
}

bool MarkerFits(const QByteArray& markerCipher, TPsw& foreign)
{
    foreign.Clear();
    TCryptedString cell;
    cell.DecryptString(markerCipher);
    TPsw ours = CryptModule::CurrentMarker;
    ours.ShowPsw();
    const bool fits = !ours.Str.isEmpty() && cell.StrOriginal() == QLatin1String(ours.Str);
    ours.Clear();
    if (fits)
        return true;
    if (!CryptModule::kBlowfish)
        return false;
    QByteArray phrase = phraseOfPaddedSource(TCryptedString::DecipherPaddedSource(markerCipher));
    if (phrase.isEmpty())
        return false;
    if (phrase != CryptModule::kMarkerPhrase)
        foreign.SetHidden(phrase);
    phrase.fill('\0');
    return true;
}

ReadResult ReadBody(BinaryStream& stream, const THeader& header, NotebookData& data, const TPsw& foreign, BodyLayout* layout)
{
    const bool crypted = header.Crypted();
    TCryptedString mark;
    if (!(crypted ? mark.ReadAndDecrypt(stream) : mark.ReadBin(stream)))
        return ReadResult::Damaged;

    TRecordReading reading;
    reading.OlderLayout = !crypted && data.Extension.compare(u".ref", Qt::CaseInsensitive) == 0;
    reading.SourceOS = header.PlatformCode;
    reading.TakeCommonPaths();
    reading.DateMark = mark.StrOriginal();
    if (reading.OlderLayout)
        reading.ReadTime = Utilites_100::GetDateAndTime(QStringLiteral("SHORT"));
    const bool ok = crypted ? ReadBinCryptedAllSubjects(stream, data.MyRecord, reading, layout)
                            : ReadBinAllSubjects(stream, data.MyRecord, reading, layout);
    if (!ok)
        return ReadResult::Damaged;
    data.LastUpdateMark = mark.StrOriginal();
    data.ComputerSourceID = header.PlatformCode;
    if (!Merge)
        data.Marker = foreign;
    return ReadResult::Ok;
}

BodyLayout LayOutPrivateBody(const QByteArray& file, qint64 afterHeader)
{
    BodyLayout layout;
    BinaryStream s(file);
    s.Seek(afterHeader);
    QByteArray cipher;
    if (TCryptedString::ReadBinCrypted(s, cipher) && TCryptedString::ReadBinCrypted(s, cipher)) // marker, date mark
        layOut<true>(s, TRecordReading(), layout, true);
    return layout;
}

ReadResult ReadNotebook(BinaryStream& stream, NotebookData& data, const QString& password)
{
    const auto before = CryptModule::CipherState::Current();
    const auto result = [&] {
        THeader header;
        ReadResult r = ReadHeader(stream, header);
        if (r != ReadResult::Ok)
            return r;
        TPsw foreign;
        if (header.Crypted()) {
            QByteArray marker;
            if (!TCryptedString::ReadBinCrypted(stream, marker))
                return ReadResult::Damaged;
            if (password.isEmpty())
                return ReadResult::WrongPassword;
            CryptModule::KeyCiphers(password);
            if (!MarkerFits(marker, foreign))
                return ReadResult::WrongPassword;
        }
        return ReadBody(stream, header, data, foreign);
    }();
    if (result != ReadResult::Ok)
        before.Restore();
    return result;
}

} // namespace TamsaNotes
