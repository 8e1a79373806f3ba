#include "records/TRecord.h"

#include "app/Utilites_100.h"
#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"

#include <QVarLengthArray>

namespace {

constexpr qint64 kMinCellBytes = 4;

// The items of one record body, each count checked against the bytes left. Without a pack it
// only walks and checks; with one it fills the record's cells.
class BodyReader {
public:
    BodyReader(BinaryStream& stream, const TRecordReading& reading, bool crypted, TextPack* pack,
               TRecord::TextBound* textBound = nullptr)
        : m_s(stream), m_reading(reading), m_crypted(crypted), m_pack(pack), m_textBound(textBound)
    {
    }

    // cell null: read and dropped. path: a document path in the file's form.
    bool Cell(TCryptedString* cell, bool path = false)
    {
        const qint32 n = m_s.ReadInt32();
        if (m_s.ReadError() || n < 0 || n > m_s.BytesLeft())
            return false;
        const QByteArrayView bytes = m_s.ReadView(n);
        if (m_pack && cell)
            put(*cell, bytes, path);
        else if (m_textBound && packedBound(n) > 0) {
            m_textBound->bytes += packedBound(n);
            ++m_textBound->cells;
        }
        return true;
    }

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

    // The pack keeps the address of each cell until it is finished: a list is sized once, before
    // its cells are filled, so that none of them moves.
    bool List(CellList& list, qint32 n)
    {
        size(list, n);
        [[maybe_unused]] const TCryptedString* cells = list.data();
        for (qint32 i = 0; i < n; ++i)
            if (!Cell(m_pack ? &list[i] : nullptr))
                return false;
        Q_ASSERT(list.data() == cells);
        return true;
    }

    bool Pairs(CellList& first, CellList& second, qint32 n, bool paths = false)
    {
        size(first, n);
        size(second, n);
        [[maybe_unused]] const TCryptedString* cells[] = {first.data(), second.data()};
        for (qint32 i = 0; i < n; ++i)
            if (!Cell(m_pack ? &first[i] : nullptr) || !Cell(m_pack ? &second[i] : nullptr, paths))
                return false;
        Q_ASSERT(first.data() == cells[0] && second.data() == cells[1]);
        return true;
    }

private:
    // Exactly n entries, allocated once (none for short lists).
    void size(CellList& list, qint32 n) const
    {
        if (!m_pack)
            return;
        list.clear();
        list.resize(n);
    }

    // The most bytes a cell of n file bytes takes in a pack: a padded source holds its text
    // after ten digits, and short texts stay in the cell.
    qint64 packedBound(qint32 n) const
    {
        const qint64 text = m_crypted ? n - 10 : n;
        return text > TCryptedString::kInline ? text : 0;
    }

    void put(TCryptedString& cell, QByteArrayView bytes, bool path)
    {
        if (m_crypted && !TCryptedString::Decipher(bytes, m_scratch, bytes, m_pack))
            return;
        // A path of this system's convention without a common-path token stays as it is.
        if (path && (m_reading.SourceOS != CommonPathsModule::kSlashOS || bytes.startsWith('@'))) {
            if (m_reading.SourceOS == CommonPathsModule::kSlashOS && m_reading.CommonPathBytes) {
                addLocalPath(cell, bytes, *m_reading.CommonPathBytes);
                return;
            }
            const QString local = CommonPathsModule::LocalPathFromFile(MacRoman::decode(bytes), m_reading.SourceOS);
            m_pack->Add(cell, MacRoman::encode(local));
            return;
        }
        m_pack->Add(cell, bytes);
    }

    // LocalPathFromFile among bytes, for a path of this system's convention: the first token
    // that begins the path gives way to its folder, joined as JoinPath joins them.
    void addLocalPath(TCryptedString& cell, QByteArrayView path, const QList<TRecordReading::CommonPath>& common)
    {
        for (const TRecordReading::CommonPath& e : common) {
            if (!path.startsWith(e.Token))
                continue;
            QByteArrayView rest = path.sliced(e.Token.size());
            if (rest.isEmpty()) {
                m_pack->Add(cell, e.Folder);
                return;
            }
            QByteArrayView folder = e.Folder;
            while (folder.endsWith('/'))
                folder.chop(1);
            while (rest.startsWith('/'))
                rest = rest.sliced(1);
            QVarLengthArray<char, 512> joined;
            joined.append(folder.data(), folder.size());
            joined.append('/');
            joined.append(rest.data(), rest.size());
            m_pack->Add(cell, QByteArrayView(joined.data(), joined.size()));
            return;
        }
        m_pack->Add(cell, path);
    }

    BinaryStream& m_s;
    const TRecordReading& m_reading;
    bool m_crypted;
    TextPack* m_pack;
    TRecord::TextBound* m_textBound;
    QByteArray m_scratch;
};

// The same number of entries as first, missing ones empty.
void matchLength(const CellList& first, CellList& second)
{
    second.resize(first.size());
}

bool readBody(BodyReader& r, TRecord& rec, const TRecordReading& reading, bool crypted)
{
    qint32 n = 0;
    if (reading.OlderLayout && !crypted) {
        qint32 notes = 0, docs = 0, urls = 0, psws = 0;
        if (!r.Count(notes) || !r.Count(docs) || !r.Count(urls) || !r.Count(psws))
            return false;
        if (!r.Fits(3 + qint64(notes) + 2 * (qint64(docs) + urls + psws)))
            return false;
        if (!r.Cell(&rec.Subject) || !r.Cell(nullptr) || !r.Cell(nullptr))
            return false;
        // Paths take this system's separators as in the current layout; addresses and
        // passwords come before their labels.
        return r.List(rec.Notes, notes) && r.Pairs(rec.Docs, rec.DocsPath, docs, true)
               && r.Pairs(rec.Urls, rec.UrlsId, urls) && r.Pairs(rec.Psws, rec.PswsId, psws);
    }
    if (!r.Cell(&rec.DateCreation) || !r.Cell(&rec.DateModification) || !r.Cell(&rec.Subject))
        return false;
    if (!r.Bound(n, 1) || !r.List(rec.Notes, n))
        return false;
    if (!r.Bound(n, 2) || !r.Pairs(rec.Docs, rec.DocsPath, n, true))
        return false;
    if (!r.Bound(n, 2) || !r.Pairs(rec.UrlsId, rec.Urls, n))
        return false;
    return r.Bound(n, 2) && r.Pairs(rec.PswsId, rec.Psws, n);
}

} // namespace

void TRecord::Init()
{
    DateCreation.Set(Utilites_100::GetDateAndTime(QStringLiteral("SHORT")));
    DateModification = DateCreation;
    for (CellList* list : {&Docs, &DocsPath, &Notes, &UrlsId, &Urls, &PswsId, &Psws})
        *list = CellList(1);
}

void TRecord::WriteBin(BinaryStream& stream)
{
    write(stream, false, nullptr);
}

void TRecord::WriteBinCrypted(BinaryStream& stream)
{
    write(stream, true, nullptr);
}

void TRecord::Write(BinaryStream& stream, bool crypted, const QList<QByteArray>& commonFolders)
{
    write(stream, crypted, &commonFolders);
}

void TRecordReading::TakeCommonPaths()
{
    QList<CommonPath> taken;
    for (const TCommonPaths& e : std::as_const(CommonPathsModule::CommonPaths)) {
        if (!e.Usable())
            continue;
        CommonPath p {MacRoman::encode(e.InternalName), MacRoman::encode(e.Path)};
        if (MacRoman::decode(p.Token) != e.InternalName || MacRoman::decode(p.Folder) != e.Path) {
            CommonPathBytes.reset();
            return;
        }
        taken.append(std::move(p));
    }
    CommonPathBytes = std::move(taken);
}

QList<QByteArray> TRecord::CommonFolders()
{
    QList<QByteArray> out;
    for (const TCommonPaths& e : std::as_const(CommonPathsModule::CommonPaths))
        if (e.Usable())
            out.append(MacRoman::encode(e.Path));
    return out;
}

void TRecord::write(BinaryStream& stream, bool crypted, const QList<QByteArray>* commonFolders)
{
    static const TCryptedString empty;
    auto cell = [&](const TCryptedString& c) {
        if (crypted)
            c.AppendBinCrypted(stream);
        else
            c.AppendBin(stream);
    };
    auto bound = [&](qsizetype size) { stream.WriteInt32(qint32(size - 1)); };
    // A path a common path's folder may begin; a path is a cell's Mac Roman bytes, so one that
    // starts with a folder starts with its bytes too.
    auto mayBeCommon = [&](const TCryptedString& path) {
        if (!commonFolders)
            return true;
        const QByteArrayView bytes = path.Bytes();
        for (const QByteArray& folder : *commonFolders)
            if (bytes.startsWith(folder))
                return true;
        return false;
    };
    // The bound of the pair's leading list; the partner at the same index goes with each entry,
    // written empty when it is missing. Document paths take their common-path form in the record.
    auto pairs = [&](CellList& lead, CellList& partner, bool leadFirst, bool paths) {
        bound(lead.size());
        for (qsizetype i = 0; i < lead.size(); ++i) {
            if (paths && i < partner.size() && mayBeCommon(partner[i])) {
                const QString stored = partner[i].StrOriginal();
                const QString common = CommonPathsModule::SetCommonPath(stored);
                if (common != stored)
                    partner[i].Set(common);
            }
            const TCryptedString& other = i < partner.size() ? partner[i] : empty;
            cell(leadFirst ? lead[i] : other);
            cell(leadFirst ? other : lead[i]);
        }
    };

    cell(DateCreation);
    cell(DateModification);
    cell(Subject);
    bound(Notes.size());
    for (const TCryptedString& note : Notes)
        cell(note);
    pairs(Docs, DocsPath, true, true);
    pairs(Urls, UrlsId, false, false);
    pairs(Psws, PswsId, false, false);
}

bool TRecord::ReadBin(BinaryStream& stream, const TRecordReading& reading)
{
    return Read(stream, reading, false);
}

bool TRecord::ReadBinCrypted(BinaryStream& stream, const TRecordReading& reading)
{
    return Read(stream, reading, true);
}

bool TRecord::Read(BinaryStream& stream, const TRecordReading& reading, bool crypted)
{
    const qint64 start = stream.Position();
    if (!Check(stream, reading, crypted))
        return false;
    stream.Seek(start);
    TextPack pack;
    Build(stream, reading, crypted, pack);
    pack.Finish();
    return true;
}

bool TRecord::Check(BinaryStream& stream, const TRecordReading& reading, bool crypted, TextBound* textBound)
{
    BodyReader r(stream, reading, crypted, nullptr, textBound);
    TRecord none;
    return readBody(r, none, reading, crypted);
}

void TRecord::Build(BinaryStream& stream, const TRecordReading& reading, bool crypted, TextPack& pack)
{
    BodyReader r(stream, reading, crypted, &pack);
    readBody(r, *this, reading, crypted);
    if (reading.OlderLayout && !crypted) {
        pack.Add(DateCreation, MacRoman::encode(reading.DateMark));
        pack.Add(DateModification, MacRoman::encode(reading.ReadTime));
    }
}

qint64 TRecord::SizeBound(bool crypted) const
{
    qint64 n = 16 + DateCreation.FileSize(crypted) + DateModification.FileSize(crypted) + Subject.FileSize(crypted);
    for (const CellList* list : {&Notes, &Docs, &DocsPath, &UrlsId, &Urls, &PswsId, &Psws})
        for (const TCryptedString& c : *list)
            n += c.FileSize(crypted);
    return n;
}

void TRecord::CopyFrom(const TRecord& source)
{
    // Cells never change their bytes in place: a copy shares nothing a change could show.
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
