#include "records/TRecord.h"

#include "app/Utilites_100.h"
#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"

#include <QtEndian>

namespace {

constexpr qint64 kMinCellBytes = 4;

// The cells of one record body, read with every count checked against the bytes left.
class BodyReader {
public:
    BodyReader(BinaryStream& stream, bool crypted) : m_s(stream), m_crypted(crypted) {}

    bool Cell(TCryptedString& cell) { return m_crypted ? cell.ReadAndDecrypt(m_s) : cell.ReadBin(m_s); }

    // A list bound: the number of entries, each of cellsPerEntry cells.
    bool Bound(qint32& entries, int cellsPerEntry)
    {
        const qint32 b = m_s.ReadInt32();
        if (m_s.ReadError() || b < -1 || !Fits((qint64(b) + 1) * cellsPerEntry))
            return false;
        entries = b + 1;
        return true;
    }

    bool Count(qint32& n)
    {
        n = m_s.ReadInt32();
        return !m_s.ReadError() && n >= 0;
    }

    bool Fits(qint64 cells) const { return cells * kMinCellBytes <= m_s.BytesLeft(); }

    bool List(QList<TCryptedString>& list, qint32 n)
    {
        list.resize(n);
        for (TCryptedString& c : list)
            if (!Cell(c))
                return false;
        return true;
    }

    bool Pairs(QList<TCryptedString>& first, QList<TCryptedString>& second, qint32 n)
    {
        first.resize(n);
        second.resize(n);
        for (qint32 i = 0; i < n; ++i)
            if (!Cell(first[i]) || !Cell(second[i]))
                return false;
        return true;
    }

private:
    BinaryStream& m_s;
    bool m_crypted;
};

// The same number of entries as first, missing ones empty.
void matchLength(const QList<TCryptedString>& first, QList<TCryptedString>& second)
{
    second.resize(first.size());
}

} // namespace

void TRecord::Init()
{
    DateCreation.Set(Utilites_100::GetDateAndTime(QStringLiteral("SHORT")));
    DateModification = DateCreation;
    for (QList<TCryptedString>* list : {&Docs, &DocsPath, &Notes, &UrlsId, &Urls, &PswsId, &Psws})
        *list = QList<TCryptedString>(1);
}

void TRecord::WriteBin(BinaryStream& stream)
{
    Write(stream, false);
}

void TRecord::WriteBinCrypted(BinaryStream& stream)
{
    Write(stream, true);
}

void TRecord::Write(BinaryStream& stream, bool crypted)
{
    static const TCryptedString empty;
    QByteArray out; // the record's bytes, written in one piece
    out.reserve(1024);
    auto cell = [&](const TCryptedString& c) {
        if (crypted)
            c.AppendBinCrypted(out);
        else
            c.AppendBin(out);
    };
    auto bound = [&](qsizetype size) {
        out.resize(out.size() + 4);
        qToBigEndian(qint32(size - 1), out.data() + out.size() - 4);
    };
    // The bound of the first list; a partner entry that is missing is written empty.
    auto pairs = [&](const QList<TCryptedString>& first, QList<TCryptedString>& second, bool paths) {
        bound(first.size());
        for (qsizetype i = 0; i < first.size(); ++i) {
            cell(first[i]);
            if (i >= second.size()) {
                cell(empty);
                continue;
            }
            if (paths)
                second[i].Set(CommonPathsModule::SetCommonPath(second[i].StrOriginal()));
            cell(second[i]);
        }
    };

    cell(DateCreation);
    cell(DateModification);
    cell(Subject);
    bound(Notes.size());
    for (const TCryptedString& note : Notes)
        cell(note);
    pairs(Docs, DocsPath, true);
    pairs(UrlsId, Urls, false);
    pairs(PswsId, Psws, false);
    stream.Write(out);
}

bool TRecord::ReadBin(BinaryStream& stream, const TRecordReading& reading)
{
    return reading.OlderLayout ? ReadOlder(stream, reading) : Read(stream, reading, false);
}

bool TRecord::ReadBinCrypted(BinaryStream& stream, const TRecordReading& reading)
{
    return Read(stream, reading, true);
}

bool TRecord::Read(BinaryStream& stream, const TRecordReading& reading, bool crypted)
{
    BodyReader r(stream, crypted);
    qint32 n = 0;
    if (!r.Cell(DateCreation) || !r.Cell(DateModification) || !r.Cell(Subject))
        return false;
    if (!r.Bound(n, 1) || !r.List(Notes, n))
        return false;
    if (!r.Bound(n, 2) || !r.Pairs(Docs, DocsPath, n))
        return false;
    for (TCryptedString& path : DocsPath)
        path.Set(CommonPathsModule::LocalPathFromFile(path.StrOriginal(), reading.SourceOS));
    if (!r.Bound(n, 2) || !r.Pairs(UrlsId, Urls, n))
        return false;
    return r.Bound(n, 2) && r.Pairs(PswsId, Psws, n);
}

bool TRecord::ReadOlder(BinaryStream& stream, const TRecordReading& reading)
{
    BodyReader r(stream, false);
    qint32 notes = 0, docs = 0, urls = 0, psws = 0;
    if (!r.Count(notes) || !r.Count(docs) || !r.Count(urls) || !r.Count(psws))
        return false;
    if (!r.Fits(3 + qint64(notes) + 2 * (qint64(docs) + urls + psws)))
        return false;
    TCryptedString dropped;
    if (!r.Cell(Subject) || !r.Cell(dropped) || !r.Cell(dropped))
        return false;
    DateCreation.Set(reading.DateMark);
    DateModification.Set(reading.ReadTime);
    // Paths stay as stored; addresses and passwords come before their labels.
    return r.List(Notes, notes) && r.Pairs(Docs, DocsPath, docs) && r.Pairs(Urls, UrlsId, urls)
           && r.Pairs(Psws, PswsId, psws);
}

qint64 TRecord::SizeBound(bool crypted) const
{
    qint64 n = 16 + DateCreation.SizeBound(crypted) + DateModification.SizeBound(crypted) + Subject.SizeBound(crypted);
    for (const QList<TCryptedString>* list : {&Notes, &Docs, &DocsPath, &UrlsId, &Urls, &PswsId, &Psws})
        for (const TCryptedString& c : *list)
            n += c.SizeBound(crypted);
    return n;
}

void TRecord::CopyFrom(const TRecord& source)
{
    // QString copies share nothing observable: a change to one never shows in the other.
    DateCreation = source.DateCreation;
    DateModification = source.DateModification;
    Subject = source.Subject;
    Notes = source.Notes;
    Docs = source.Docs;
    DocsPath = source.DocsPath;
    UrlsId = source.UrlsId;
    Urls = source.Urls;
    PswsId = source.PswsId;
    Psws = source.Psws;
    matchLength(Docs, DocsPath);
    matchLength(UrlsId, Urls);
    matchLength(PswsId, Psws);
}
