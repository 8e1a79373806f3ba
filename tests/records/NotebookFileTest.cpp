/*
 * Tests the notebook file reader and writer through the write() and read() helpers: byte-exact
 * golden files, round trips of plain and private notebooks, and the private layout walked cell by
 * cell. It also covers cipher selection by header version, platform-code checks, common-path
 * tokens written and expanded, the older ".ref" layout and merging. Hand-built big-endian headers
 * and cells let tests feed bytes that the writer never produces, and every damaged, cut or refused
 * input must leave the notebook already open unchanged. CryptModule's key,
 * CommonPathsModule::CommonPaths and TamsaNotes::Merge are global, so tests key the cipher, clear
 * the paths or reset Merge where their checks depend on them.
 */
#include "app/Utilites_100.h"
#include "links/CommonPaths.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/NotebookTestSupport.h"
#include "texts/TamsaNotesTexts.h"
#include "support/TempHome.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace testsupport;
using TamsaNotes::ReadResult;

namespace {

// The date mark passed to write(). It goes into the file, and write() also stores it in the data's
// LastUpdateMark.
const QString kMark = QStringLiteral("5/6/10 12:00:00");

// Four bytes, most significant first, the way the file stores every integer. For example, 200
// gives 00 00 00 C8.
QByteArray i32(qint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray plainCell(const QByteArray& macRoman)
{
    // A public cell is its length followed by its Mac Roman bytes, so plainCell("ab") is 00 00 00
    // 02 'a' 'b', and plainCell("") is four zero bytes.
    return i32(qint32(macRoman.size())) + macRoman;
}

QByteArray header(qint32 crypt, qint32 version = 200, qint32 code = 123456789)
{
    // The header is a crypt flag, a version and a platform code. The defaults are 200 and
    // 123456789, a code the reader accepts, as PlatformCodes shows.
    return i32(crypt) + i32(version) + i32(code);
}

// A record with every kind of row.
TRecord fullRecord()
{
    // Accented text, a carriage return inside a note, '@' characters and a path under
    // /home/ann/Documents/ exercise Mac Roman conversion and the path tokens.
    TRecord r = record(QStringLiteral("Banque \u00e9t\u00e9"));
    r.Notes = cells({u"first note", u"R\u00e9vision \u00e0 60 000 km\rsecond line", u"ends with @"});
    r.Docs = cells({u"Statement", u"CV"});
    r.DocsPath = cells({u"/home/ann/Documents/bank/2010.pdf", u"/srv/odd:name.pdf"});
    r.UrlsId = cells({u"Site"});
    r.Urls = cells({u"https://example.org/@me"});
    r.PswsId = cells({u"Card", u"Online"});
    r.Psws = cells({u"4711", u"S\u00e9same@"});
    return r;
}

void expectSameTexts(const TRecord& a, const TRecord& b)
{
    // Every list is compared by its texts, not by its bytes, so two records match even if their
    // cells are stored differently.
    EXPECT_EQ(a.Subject.StrOriginal(), b.Subject.StrOriginal());
    EXPECT_EQ(a.DateCreation.StrOriginal(), b.DateCreation.StrOriginal());
    EXPECT_EQ(a.DateModification.StrOriginal(), b.DateModification.StrOriginal());
    EXPECT_EQ(texts(a.Notes), texts(b.Notes));
    EXPECT_EQ(texts(a.Docs), texts(b.Docs));
    EXPECT_EQ(texts(a.DocsPath), texts(b.DocsPath));
    EXPECT_EQ(texts(a.Urls), texts(b.Urls));
    EXPECT_EQ(texts(a.UrlsId), texts(b.UrlsId));
    EXPECT_EQ(texts(a.Psws), texts(b.Psws));
    EXPECT_EQ(texts(a.PswsId), texts(b.PswsId));
}

QStringList subjects(const NotebookData& d)
{
    QStringList out;
    // The subjects in order. Refused reads are checked against "kept 1", "kept 2" from
    // openNotebook().
    for (const TRecord& r : d.MyRecord)
        out.append(r.Subject.StrOriginal());
    return out;
}

// A notebook already open, to see that a refused read leaves it alone.
NotebookData openNotebook()
{
    NotebookData d;
    // The before mark lets a test see that a refused read did not overwrite LastUpdateMark.
    d.MyRecord = {record(QStringLiteral("kept 1")), record(QStringLiteral("kept 2"))};
    d.LastUpdateMark = QStringLiteral("before");
    return d;
}

void definePath(const QString& name, const QString& folder)
{
    // Each call appends one entry to the global table, so entries add up across calls until a test
    // clears CommonPaths.
    TCommonPaths e;
    e.SetInternalNameAndPath(name, folder);
    CommonPathsModule::CommonPaths.append(e);
}

} // namespace

TEST(NotebookFile, OneRecordNotebookByteForByte)
{
    NotebookData d;
    TRecord r = record(QStringLiteral("Bank"));
    r.Notes = cells({u"Call"});
    d.MyRecord = {r};
    const QByteArray golden = testData("one-record.bef");
    ASSERT_EQ(golden.size(), 105);
    // The writer must reproduce the 105-byte golden file exactly, and the read must give back the
    // record's texts, the mark and the platform code.
    EXPECT_EQ(write(d, false, kMark), golden);
    EXPECT_EQ(d.LastUpdateMark, kMark);

    NotebookData back;
    ASSERT_EQ(read(golden, back), ReadResult::Ok);
    ASSERT_EQ(back.MyRecord.size(), 1);
    expectSameTexts(back.MyRecord[0], r);
    EXPECT_EQ(back.LastUpdateMark, kMark);
    EXPECT_EQ(back.ComputerSourceID, 123456789);
}

TEST(NotebookFile, NotebookWithoutRecordsByteForByte)
{
    NotebookData d = openNotebook();
    d.MyRecord.clear();
    const QByteArray golden = testData("no-records.bef");
    EXPECT_EQ(write(d, false, kMark), golden);
    NotebookData back = openNotebook();
    // Reading into a notebook that already has records, with Merge off, replaces them, so an empty
    // file leaves none.
    ASSERT_EQ(read(golden, back), ReadResult::Ok);
    EXPECT_TRUE(back.MyRecord.isEmpty());
}

TEST(NotebookFile, PrivateRoundTripWithEveryKindOfRow)
{
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QStringLiteral("p\u00e2ss"));
    NotebookData d;
    d.MyRecord = {fullRecord(), record(QString())};
    const QByteArray bytes = write(d, true, kMark);

    // Every cell is a multiple of 8 and at least 16 bytes; counts and bounds are plain.
    BinaryStream s(bytes);
    EXPECT_EQ(s.ReadInt32(), 1);
    EXPECT_EQ(s.ReadInt32(), 200);
    EXPECT_EQ(s.ReadInt32(), 123456789);
    auto cell = [&] {
        const qint32 m = s.ReadInt32();
        // A private cell is its length and then the enciphered bytes. Its length is at least 16
        // and a multiple of 8, even for an empty subject.
        EXPECT_TRUE(m >= 16 && m % 8 == 0) << m;
        s.Read(m);
    };
    auto cellsN = [&](int n) {
        for (int i = 0; i < n; ++i)
            cell();
    };
    cellsN(2); // marker, date mark
    EXPECT_EQ(s.ReadInt32(), 2);
    cellsN(3);
    EXPECT_EQ(s.ReadInt32(), 2);
    cellsN(3);
    EXPECT_EQ(s.ReadInt32(), 1);
    cellsN(4);
    EXPECT_EQ(s.ReadInt32(), 0);
    cellsN(2);
    EXPECT_EQ(s.ReadInt32(), 1);
    cellsN(4);
    cellsN(3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.ReadInt32(), -1);
    // No bytes are left and no read failed, so the walk above accounted for the whole file.
    EXPECT_EQ(s.BytesLeft(), 0);
    EXPECT_FALSE(s.ReadError());

    NotebookData back;
    ASSERT_EQ(read(bytes, back, QStringLiteral("p\u00e2ss")), ReadResult::Ok);
    ASSERT_EQ(back.MyRecord.size(), 2);
    expectSameTexts(back.MyRecord[0], fullRecord());
    EXPECT_EQ(back.LastUpdateMark, kMark);
    // Reading a notebook that carries this program's own marker phrase leaves Marker.Str empty.
    // ForeignNotebooks shows that another writer's phrase is kept.
    EXPECT_TRUE(back.Marker.Str.isEmpty());

    NotebookData refused = openNotebook();
    // A wrong password is refused before any record is stored: both kept subjects and the before
    // mark survive.
    EXPECT_EQ(read(bytes, refused, QStringLiteral("wrong")), ReadResult::WrongPassword);
    EXPECT_EQ(subjects(refused), QStringList({"kept 1", "kept 2"}));
    EXPECT_EQ(refused.LastUpdateMark, QStringLiteral("before"));
}

TEST(NotebookFile, PrivateNotebookNeedsAKeyedCipher)
{
    NotebookData d;
    BinaryStream out;
    // With no cipher keyed, a private write fails and leaves the stream empty.
    EXPECT_FALSE(TamsaNotes::WriteNotebook(out, d, true, kMark));
    EXPECT_TRUE(out.Data().isEmpty());
}

TEST(NotebookFile, FailedReadPutsTheCipherStateBack)
{
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QStringLiteral("open notebook"));
    NotebookData d;
    d.MyRecord = {record(QStringLiteral("x"))};
    const QByteArray bytes = write(d, true, kMark);
    CryptModule::KeyCiphers(QStringLiteral("mine"));
    NotebookData other;
    // The refused read restores the key that was in force before it, "mine", rather than leaving
    // the key it tried.
    EXPECT_EQ(read(bytes, other, QStringLiteral("not it")), ReadResult::WrongPassword);
    EXPECT_EQ(CryptModule::PassWordForCrypt, QStringLiteral("mine"));
    CryptModule::KeyCiphers(QStringLiteral("open notebook"));
    EXPECT_EQ(read(bytes, other, QStringLiteral("open notebook")), ReadResult::Ok);
}

TEST(NotebookFile, WrongPasswordFromAFreshStateLeavesNothingToWriteWith)
{
    CryptModule::SetMarker();
    NotebookData d;
    ASSERT_EQ(read(sharedFixture("foreign-private.bef"), d, QStringLiteral("wrong")), ReadResult::WrongPassword);
    // Starting with no key, the refused read leaves the password empty and Blowfish off, so the
    // private write below has no cipher to use.
    EXPECT_TRUE(CryptModule::PassWordForCrypt.isEmpty());
    EXPECT_FALSE(CryptModule::EncryptBlowfish);

    auto file = FolderItem::FromPath(tempHome().Path() + "private.bef");
    ASSERT_TRUE(file);
    auto out = BinaryStream::Create(*file);
    d.MyRecord = {record(QStringLiteral("secret"))};
    EXPECT_FALSE(TamsaNotes::WriteNotebook(*out, d, true, kMark));
    // The stream is destroyed before the check, so the test sees whether anything at all was left
    // on disk.
    out.reset();
    EXPECT_FALSE(file->Exists());
}

// The count of a pair is that of its values; a label missing at an index is written empty.
TEST(NotebookFile, UnevenPairsKeepEveryValue)
{
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QStringLiteral("pw"));
    for (bool crypted : {false, true}) {
        NotebookData d;
        TRecord r = record(QStringLiteral("pairs"));
        r.Urls = cells({u"https://a.example", u"https://b.example"});
        r.UrlsId = cells({u"first"});
        r.Psws = cells({u"1234", u"5678"});
        r.PswsId = cells({u"card"});
        d.MyRecord = {r};
        NotebookData back;
        // The same password is passed for the plain pass too. Each write and read is a full round
        // trip.
        ASSERT_EQ(read(write(d, crypted, kMark), back, QStringLiteral("pw")), ReadResult::Ok) << crypted;
        const TRecord& b = back.MyRecord.at(0);
        EXPECT_EQ(texts(b.Urls), QStringList({"https://a.example", "https://b.example"})) << crypted;
        // The two-value lists keep both values, and each label list gains an empty label at index
        // 1.
        EXPECT_EQ(texts(b.UrlsId), QStringList({"first", ""})) << crypted;
        EXPECT_EQ(texts(b.Psws), QStringList({"1234", "5678"})) << crypted;
        EXPECT_EQ(texts(b.PswsId), QStringList({"card", ""})) << crypted;
    }
}

TEST(NotebookFile, EveryByteValueSurvivesPlainAndPrivate)
{
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QStringLiteral("pw"));
    // A buffer holding each of the 256 byte values once, including zero and bytes above 127, put
    // into the notes and the subject through SetBytes.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    for (bool crypted : {false, true}) {
        NotebookData d;
        TRecord r = record(QStringLiteral("bytes"));
        r.Notes = {TCryptedString(), TCryptedString()};
        r.Notes[0].SetBytes(all);
        r.Notes[1].SetBytes(all.right(7)); // short enough to live in the cell
        r.Subject.SetBytes(all.left(40));
        d.MyRecord = {r};
        NotebookData back;
        ASSERT_EQ(read(write(d, crypted, kMark), back, QStringLiteral("pw")), ReadResult::Ok) << crypted;
        const TRecord& b = back.MyRecord.at(0);
        EXPECT_EQ(b.Notes.at(0).Bytes(), all) << crypted;
        EXPECT_EQ(b.Notes.at(1).Bytes(), all.right(7)) << crypted;
        EXPECT_EQ(b.Subject.Bytes(), all.left(40)) << crypted;
    }
}

// The cells of a read record share one buffer; each still changes and lives on its own.
TEST(NotebookFile, CellsOfARecordReadStayIndependent)
{
    NotebookData d;
    d.MyRecord = {fullRecord()};
    NotebookData back;
    ASSERT_EQ(read(write(d, false, kMark), back), ReadResult::Ok);
    // The copy is taken before its sibling changes and the records are dropped. It must still hold
    // its own text afterwards.
    TCryptedString note = back.MyRecord[0].Notes[1];
    back.MyRecord[0].Notes[0].Set(QStringLiteral("changed"));
    back.MyRecord.clear();
    EXPECT_EQ(note.StrOriginal(), QStringLiteral("R\u00e9vision \u00e0 60 000 km\rsecond line"));
}

TEST(NotebookFile, WritingStoresTokenPathsAndReadingExpandsThem)
{
    // The folder is given with a trailing slash, so the token takes the place of the slash as
    // well: "/home/ann/Documents/bank/2010.pdf" is written as "@Docs@bank/2010.pdf".
    definePath(QStringLiteral("Docs"), QStringLiteral("/home/ann/Documents/"));
    NotebookData d;
    d.MyRecord = {fullRecord()};
    const QByteArray bytes = write(d, false, kMark);
    // write() rewrites the paths in the data it is given, not only in the bytes it produces. The
    // path under /srv has no common folder and stays as it is.
    EXPECT_EQ(texts(d.MyRecord[0].DocsPath), QStringList({"@Docs@bank/2010.pdf", "/srv/odd:name.pdf"}));
    EXPECT_TRUE(bytes.contains("@Docs@bank/2010.pdf"));
    NotebookData back;
    ASSERT_EQ(read(bytes, back), ReadResult::Ok);
    EXPECT_EQ(texts(back.MyRecord[0].DocsPath), QStringList({"/home/ann/Documents/bank/2010.pdf", "/srv/odd:name.pdf"}));
}

// Only a whole folder of a common path becomes its token, whatever characters it holds.
TEST(NotebookFile, OnlyPathsInACommonFolderTakeItsToken)
{
    CommonPathsModule::CommonPaths.clear();
    definePath(QStringLiteral("Docs"), QStringLiteral("/home/ann/Documents"));
    definePath(QStringLiteral("Ete"), QStringLiteral("/home/ann/\u00e9t\u00e9/"));
    definePath(QStringLiteral("Far"), QStringLiteral("/home/\u65e5/")); // not in Mac Roman
    const QStringList stored = {
        "/home/ann/Documents/a.pdf", "/home/ann/Documents", "/home/ann/Documentsx/a.pdf", "/srv/a.pdf",
        "/home/ann/\u00e9t\u00e9/b.pdf", "/home/?/c.pdf", "", "@Docs@kept.pdf",
    };
    // "Documents" without a slash keeps the slash after the token ("@Docs@/a.pdf"). The whole
    // folder alone becomes "@Docs@". "Documentsx" is a longer name, not that folder, so it stays.
    // The path "/home/?/c.pdf" is not given Far's token. A path already in token form and the
    // empty path are left alone.
    const QStringList written = {
        "@Docs@/a.pdf", "@Docs@", "/home/ann/Documentsx/a.pdf", "/srv/a.pdf",
        "@Ete@b.pdf", "/home/?/c.pdf", "", "@Docs@kept.pdf",
    };
    TRecord r = record(QStringLiteral("paths"));
    for (const QString& path : stored) {
        r.Docs.append(TCryptedString(QStringLiteral("doc")));
        r.DocsPath.append(TCryptedString(path));
    }
    NotebookData d;
    d.MyRecord = {r};
    write(d, false, kMark);
    EXPECT_EQ(texts(d.MyRecord[0].DocsPath), written);
    // The table is cleared again so that these entries do not reach later tests.
    CommonPathsModule::CommonPaths.clear();
}

// A stored path takes on reading the local form the common paths' text routine gives it,
// plain or private, whatever the table: tokens first in the table's order, folders with or
// without their slashes, and a folder Mac Roman cannot hold.
TEST(NotebookFile, ReadingExpandsPathsAsTheCommonPathsDo)
{
    using Table = QList<std::pair<QString, QString>>;
    // The tables cover a trailing slash, no slash and the root. They also cover an empty name, a
    // doubled slash, a repeated name, a folder that Mac Roman cannot hold, and an empty table.
    const QList<Table> tables = {
        {{"Docs", "/home/ann/Documents/"}, {"Ete", "/home/ann/\u00e9t\u00e9"}, {"Root", "/"}},
        {{"", "/unusable/"}, {"Docs", "/data//"}, {"Docs", "/second/"}},
        {{"Docs", "/home/ann/Documents"}, {"Far", "/home/\u65e5/"}},
        {},
    };
    // The stored paths include an unknown token, a lone "@", a bare path, an empty path, accented
    // text after a token and a token in another letter case.
    const QStringList stored = {
        "@Docs@bank/2010.pdf", "@Docs@/a.pdf", "@Docs@//b.pdf", "@Docs@", "@Ete@b.pdf", "@Root@x", "@Root@",
        "@Far@c.pdf", "@Nope@x", "@", "/srv/a.pdf", "", "@Docs@\u00e9t\u00e9/\u00fc.pdf", "@docs@case.pdf",
    };
    TRecord r = record(QStringLiteral("paths"));
    for (const QString& path : stored) {
        r.Docs.append(TCryptedString(QStringLiteral("doc")));
        r.DocsPath.append(TCryptedString(path));
    }
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QStringLiteral("paths"));
    for (const bool crypted : {false, true}) {
        CommonPathsModule::CommonPaths.clear(); // written as they stand
        NotebookData d;
        d.MyRecord = {r};
        const QByteArray bytes = write(d, crypted, kMark);
        for (const Table& table : tables) {
            SCOPED_TRACE(testing::Message() << (crypted ? "private, " : "plain, ") << table.size() << " paths");
            CommonPathsModule::CommonPaths.clear();
            for (const auto& [name, folder] : table)
                definePath(name, folder);
            // The expected texts come from CommonPathsModule::LocalPathFromFile passed through a
            // cell, not from fixed strings, so the reader must agree with that routine for every
            // table.
            QStringList expected;
            for (const QString& path : stored)
                expected.append( // as a cell holds it: Mac Roman
                    TCryptedString(CommonPathsModule::LocalPathFromFile(path, CommonPathsModule::kSlashOS)).StrOriginal());
            NotebookData back;
            ASSERT_EQ(read(bytes, back, QStringLiteral("paths")), ReadResult::Ok);
            EXPECT_EQ(texts(back.MyRecord[0].DocsPath), expected);
        }
    }
    CommonPathsModule::CommonPaths.clear();
}

// .ref record: counts 0 notes, 0 documents, 0 URLs, 1 password; subject, two dropped
// cells, the password, its label. Read as .bef the same bytes are other fields.
TEST(NotebookFile, OlderLayoutAndTheNameChoosesThePlainLayout)
{
    // The older layout gives four counts before the cells, not a highest index before each list.
    const QByteArray body = i32(0) + i32(0) + i32(0) + i32(1) + plainCell("Subject") + plainCell("drop")
                            + plainCell("") + plainCell("secret") + plainCell("label") + i32(-1) + i32(-1);
    // The file has a public header, the date mark, a record count of 1 and then the record body.
    const QByteArray bytes = header(0) + plainCell(kMark.toLatin1()) + i32(1) + body;

    NotebookData older;
    // The extension is taken from the name in any letter case. The second argument is used only
    // when the name has none, as the last check in this test shows.
    older.Extension = TamsaNotes::ExtensionFromName(QStringLiteral("notes.REF"), QStringLiteral(".bef"));
    ASSERT_EQ(older.Extension, QStringLiteral(".ref"));
    ASSERT_EQ(read(bytes, older), ReadResult::Ok);
    const TRecord& o = older.MyRecord.at(0);
    EXPECT_EQ(o.Subject.StrOriginal(), QStringLiteral("Subject"));
    EXPECT_EQ(texts(o.Psws), QStringList({"secret"}));
    EXPECT_EQ(texts(o.PswsId), QStringList({"label"}));
    EXPECT_TRUE(o.Notes.isEmpty() && o.Docs.isEmpty() && o.Urls.isEmpty());
    // In the older layout, the creation date is taken from the file's date mark, and the
    // modification date is filled in with a different, non-empty text.
    EXPECT_EQ(o.DateCreation.StrOriginal(), kMark);
    EXPECT_FALSE(o.DateModification.StrOriginal().isEmpty());
    EXPECT_NE(o.DateModification.StrOriginal(), kMark);

    NotebookData current;
    current.Extension = TamsaNotes::ExtensionFromName(QStringLiteral("notes.bef"), QStringLiteral(".ref"));
    ASSERT_EQ(read(bytes, current), ReadResult::Ok);
    const TRecord& c = current.MyRecord.at(0);
    // Read as .bef, the first three counts of 0 become three empty cells, so the subject is empty.
    // The count 1 becomes a notes bound for two notes, "Subject" and "drop". The empty cell's zero
    // length becomes a documents bound of 0, so "secret" and "label" form one document. The two -1
    // values leave no URLs and no passwords.
    EXPECT_EQ(c.Subject.StrOriginal(), QString());
    EXPECT_EQ(texts(c.Notes), QStringList({"Subject", "drop"}));
    EXPECT_EQ(texts(c.Docs), QStringList({"secret"}));
    EXPECT_TRUE(c.Psws.isEmpty());

    EXPECT_EQ(TamsaNotes::ExtensionFromName(QStringLiteral("notes"), QStringLiteral(".ref")), QStringLiteral(".ref"));
}

TEST(NotebookFile, PlatformCodes)
{
    const QByteArray rest = plainCell("m") + i32(0);
    for (qint32 code : {314159265, 271828182, 123456789}) {
        NotebookData d;
        // Three platform codes are accepted, and each is kept in ComputerSourceID.
        EXPECT_EQ(read(header(0, 200, code) + rest, d), ReadResult::Ok) << code;
        EXPECT_EQ(d.ComputerSourceID, code);
    }
    for (qint32 code : {0, 1, -1, 314159266}) {
        NotebookData d = openNotebook();
        // 0, 1, -1 and a neighbour of an accepted code are refused as a wrong format, and the open
        // notebook is kept.
        EXPECT_EQ(read(header(0, 200, code) + rest, d), ReadResult::WrongFileFormat) << code;
        EXPECT_EQ(subjects(d), QStringList({"kept 1", "kept 2"}));
        EXPECT_EQ(TamsaNotes::StrWrongFileFormat, QStringLiteral("Wrong file format."));
    }
}

TEST(NotebookFile, VersionSelectsTheCipher)
{
    using namespace CryptModule;
    struct Step {
        qint32 version;
        bool blowfish;
        bool mbs;
    };
    // 100 selects the plug-in cipher, 200 Blowfish, any other leaves the selection in force.
    const Step steps[] = {{100, false, true}, {300, false, true}, {200, true, false}, {150, true, false}};
    // The steps run in order on shared state. So 300, read after 100, keeps the plug-in cipher,
    // and 150, read after 200, keeps Blowfish. No step selects the third cipher.
    for (const Step& st : steps) {
        BinaryStream s(header(0, st.version));
        TamsaNotes::THeader h;
        EXPECT_EQ(TamsaNotes::ReadHeader(s, h), ReadResult::Ok);
        EXPECT_EQ(kBlowfish, st.blowfish) << st.version;
        EXPECT_EQ(kMBSCrypting, st.mbs) << st.version;
        EXPECT_FALSE(kZEPCrypting);
    }
}

TEST(NotebookFile, PrivateFormat100IsRefusedBeforeAnyPassword)
{
    NotebookData d = openNotebook();
    for (qint32 flag : {1, 2, -1}) {
        // The crypt flags 1, 2 and -1 all count as private, and with version 100 the read is
        // refused before the 64 filler bytes are looked at. Afterwards Blowfish is selected again
        // and no password is set.
        EXPECT_EQ(read(header(flag, 100) + QByteArray(64, 'x'), d, QStringLiteral("pw")), ReadResult::OlderCipher);
        EXPECT_TRUE(CryptModule::kBlowfish); // put back
        EXPECT_TRUE(CryptModule::PassWordForCrypt.isEmpty());
    }
    // A version that leaves the format-100 selection in force refuses too.
    BinaryStream select(header(0, 100));
    TamsaNotes::THeader h;
    TamsaNotes::ReadHeader(select, h);
    BinaryStream later(header(1, 300));
    // The header with version 100 leaves its selection in force, so a private header with version
    // 300 that follows is refused too.
    EXPECT_EQ(TamsaNotes::ReadHeader(later, h), ReadResult::OlderCipher);
    // A public format-100 notebook reads normally.
    EXPECT_EQ(read(header(0, 100) + plainCell("m") + i32(0), d), ReadResult::Ok);
}

TEST(NotebookFile, MergeAppendsAfterTheRecordsThere)
{
    NotebookData file;
    file.MyRecord = {record(QStringLiteral("m1")), record(QStringLiteral("m2")), record(QStringLiteral("m3"))};
    const QByteArray bytes = write(file, false, kMark);

    NotebookData open = openNotebook();
    TamsaNotes::Merge = true;
    // With Merge on, the file's records are added after the open ones. With it off, they replace
    // them.
    ASSERT_EQ(read(bytes, open), ReadResult::Ok);
    EXPECT_EQ(subjects(open), QStringList({"kept 1", "kept 2", "m1", "m2", "m3"}));
    TamsaNotes::Merge = false;
    ASSERT_EQ(read(bytes, open), ReadResult::Ok);
    EXPECT_EQ(subjects(open), QStringList({"m1", "m2", "m3"}));
}

TEST(NotebookFile, DamagedInputIsRefusedAndChangesNothing)
{
    // header, date mark "m", count 1, record: 3 empty cells, 1 note "ab", no docs/URLs/passwords.
    const QByteArray head = header(0) + plainCell("m");
    const QByteArray rec = plainCell("") + plainCell("") + plainCell("") + i32(0) + plainCell("ab") + i32(-1) + i32(-1) + i32(-1);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each case changes one thing in a file that otherwise reads. These are record counts that are
    // too large, negative or greater than the records present; bounds below -1, huge, or at the
    // int32 maximum, where one more does not fit; cell lengths past the end or negative; and
    // older-layout counts too large to allocate.
    const Case cases[] = {
        {"huge record count", head + i32(0x7FFFFFFF) + rec},
        {"negative record count", head + i32(-1) + rec},
        {"count beyond the records", head + i32(2) + rec},
        {"bound below -1", head + i32(1) + plainCell("") + plainCell("") + plainCell("") + i32(-2) + rec},
        {"huge bound", head + i32(1) + plainCell("") + plainCell("") + plainCell("") + i32(0x7FFFFFF0) + rec},
        {"largest bound", head + i32(1) + plainCell("") + plainCell("") + plainCell("") + i32(0x7FFFFFFF) + rec},
        {"cell length beyond the end", head + i32(1) + i32(1000) + rec},
        {"negative cell length", head + i32(1) + i32(-5) + rec},
        {"date mark beyond the end", header(0) + i32(400) + i32(0)},
        {"older huge counts", head + i32(1) + i32(0x40000000) + i32(0x40000000) + i32(0) + i32(0) + rec},
    };
    for (bool merge : {false, true}) {
        TamsaNotes::Merge = merge;
        for (const Case& c : cases) {
            NotebookData d = openNotebook();
            // Only the "older" case is read with the .ref layout, where four counts come before
            // the cells.
            if (QByteArray(c.what).startsWith("older"))
                d.Extension = QStringLiteral(".ref");
            EXPECT_EQ(read(c.bytes, d), ReadResult::Damaged) << c.what;
            // Both with and without merging, a damaged file adds nothing and changes neither the
            // records nor the mark.
            EXPECT_EQ(subjects(d), QStringList({"kept 1", "kept 2"})) << c.what;
            EXPECT_EQ(d.LastUpdateMark, QStringLiteral("before")) << c.what;
        }
    }
    TamsaNotes::Merge = false;
    NotebookData whole;
    // The same parts with a count of 1 read, so each refusal above comes from the changed field
    // alone.
    EXPECT_EQ(read(head + i32(1) + rec, whole), ReadResult::Ok);
}

TEST(NotebookFile, NotebookCutAtEveryByteIsRefused)
{
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QStringLiteral("pw"));
    for (bool crypted : {false, true}) {
        NotebookData src;
        src.MyRecord = {fullRecord()};
        const QByteArray bytes = write(src, crypted, kMark);
        // Every prefix shorter than the whole file, from zero bytes up, is read, plain and
        // private. None may succeed or touch the open notebook. The ASSERT stops at the first
        // prefix that does.
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            NotebookData d = openNotebook();
            EXPECT_NE(read(bytes.left(n), d, QStringLiteral("pw")), ReadResult::Ok) << crypted << " " << n;
            ASSERT_EQ(subjects(d), QStringList({"kept 1", "kept 2"})) << crypted << " " << n;
        }
    }
}

TEST(ForeignNotebooks, PrivateOpensWithItsPasswordAndKeepsItsMarker)
{
    definePath(QStringLiteral("Docs"), QStringLiteral("/home/ann/Documents/"));
    CryptModule::SetMarker();
    const QString password = QStringLiteral("S\u00e9same 2");
    const QByteArray bytes = sharedFixture("foreign-private.bef");
    ASSERT_FALSE(bytes.isEmpty());

    NotebookData wrong = openNotebook();
    // The same password without its accent is refused and leaves the open notebook alone.
    EXPECT_EQ(read(bytes, wrong, QStringLiteral("Sesame 2")), ReadResult::WrongPassword);
    EXPECT_EQ(subjects(wrong), QStringList({"kept 1", "kept 2"}));

    NotebookData d;
    ASSERT_EQ(read(bytes, d, password), ReadResult::Ok);
    EXPECT_EQ(d.LastUpdateMark, QStringLiteral("2/1/2011 09:15:42"));
    EXPECT_EQ(d.ComputerSourceID, 314159265);
    ASSERT_EQ(subjects(d), QStringList({"Banque Populaire", "Voiture", "\u00c9coles"}));

    const TRecord& bank = d.MyRecord[0];
    EXPECT_EQ(bank.DateCreation.StrOriginal(), QStringLiteral("12/3/2009 18:04:11"));
    EXPECT_EQ(bank.DateModification.StrOriginal(), QStringLiteral("2/1/2011 09:15:42"));
    EXPECT_EQ(texts(bank.Notes), QStringList({QStringLiteral("Agence: rue de la R\u00e9publique"),
                                              QStringLiteral("Conseiller: Mme Lef\u00e8vre\rT\u00e9l. 01 23 45 67 89")}));
    EXPECT_EQ(texts(bank.Docs), QStringList({QStringLiteral("Relev\u00e9s"), QStringLiteral("CV")}));
    // The first path is expanded through the Docs folder defined above. The second has no token
    // and is kept unchanged.
    EXPECT_EQ(texts(bank.DocsPath), QStringList({QStringLiteral("/home/ann/Documents/Banque/relev\u00e9s 2010.pdf"),
                                                 QStringLiteral("Macintosh HD/Users/ann/cv.pdf")}));
    EXPECT_EQ(texts(bank.UrlsId), QStringList({"Site", "Mail"}));
    EXPECT_EQ(texts(bank.Urls), QStringList({"www.example.org/banque", "conseil@example.org"}));
    EXPECT_EQ(texts(bank.PswsId), QStringList({"Code carte", "En ligne"}));
    EXPECT_EQ(texts(bank.Psws), QStringList({QStringLiteral("4711"), QStringLiteral("S\u00e9same@2")}));

    const TRecord& car = d.MyRecord[1];
    EXPECT_EQ(texts(car.Notes), QStringList({QStringLiteral("R\u00e9vision \u00e0 60 000 km")}));
    EXPECT_TRUE(car.Docs.isEmpty() && car.Urls.isEmpty() && car.Psws.isEmpty() && car.PswsId.isEmpty());

    const TRecord& school = d.MyRecord[2];
    EXPECT_TRUE(school.Notes.isEmpty());
    EXPECT_EQ(texts(school.DocsPath), QStringList({QStringLiteral("/home/ann/Documents/\u00c9coles/form.doc")}));
    EXPECT_EQ(texts(school.Urls), QStringList({"https://ent.example.org/@eleve"}));
    EXPECT_EQ(texts(school.Psws), QStringList({"x"}));

    // Written back, it keeps the other writer's phrase, and opens again.
    ASSERT_TRUE(d.Marker.Hidden);
    const QByteArray again = write(d, true, kMark);
    BinaryStream s(again);
    // After the 12-byte header, the first cell of a private file is its enciphered marker.
    s.Read(12);
    QByteArray markerCipher;
    ASSERT_TRUE(TCryptedString::ReadBinCrypted(s, markerCipher));
    TCryptedString marker;
    marker.DecryptString(markerCipher);
    EXPECT_EQ(marker.StrOriginal(), QStringLiteral("Phrase from another writer"));
    NotebookData reread;
    ASSERT_EQ(read(again, reread, password), ReadResult::Ok);
    EXPECT_EQ(subjects(reread), subjects(d));
    EXPECT_FALSE(reread.Marker.Str.isEmpty());

    // A new notebook gets our phrase.
    NotebookData fresh;
    // A notebook with no marker of its own is written with kMarkerPhrase.
    const QByteArray ours = write(fresh, true, kMark);
    BinaryStream o(ours);
    o.Read(12);
    ASSERT_TRUE(TCryptedString::ReadBinCrypted(o, markerCipher));
    marker.DecryptString(markerCipher);
    EXPECT_EQ(marker.StrOriginal(), QLatin1String(CryptModule::kMarkerPhrase));
}

TEST(ForeignNotebooks, PublicWithBackslashPaths)
{
    definePath(QStringLiteral("Docs"), QStringLiteral("/home/ann/Documents/"));
    NotebookData d;
    ASSERT_EQ(read(sharedFixture("foreign-public.bef"), d), ReadResult::Ok);
    ASSERT_EQ(subjects(d), QStringList({"Plans"}));
    EXPECT_EQ(texts(d.MyRecord[0].Notes), QStringList({"a"}));
    EXPECT_EQ(texts(d.MyRecord[0].Docs), QStringList({"Plan", "Abs"}));
    // The backslash paths are read with forward slashes, and the Docs token is expanded through
    // the folder defined above.
    EXPECT_EQ(texts(d.MyRecord[0].DocsPath),
              QStringList({"/home/ann/Documents/sub/plan.txt", "C:/Users/ann/x.doc"}));
    EXPECT_EQ(d.ComputerSourceID, 271828182);
}

TEST(ForeignNotebooks, OlderLayout)
{
    NotebookData d;
    d.Extension = QStringLiteral(".ref");
    ASSERT_EQ(read(sharedFixture("foreign-older.ref"), d), ReadResult::Ok);
    ASSERT_EQ(subjects(d), QStringList({"Banque Populaire", "Voiture"}));
    const TRecord& bank = d.MyRecord[0];
    EXPECT_EQ(bank.DateCreation.StrOriginal(), QStringLiteral("12/3/2009 18:04:11"));
    EXPECT_NE(bank.DateModification.StrOriginal(), bank.DateCreation.StrOriginal());
    EXPECT_EQ(texts(bank.Notes), QStringList({QStringLiteral("Agence: rue de la R\u00e9publique"),
                                              QStringLiteral("Conseiller: Mme Lef\u00e8vre\rT\u00e9l. 01 23 45 67 89")}));
    EXPECT_EQ(texts(bank.Docs), QStringList({QStringLiteral("Relev\u00e9s"), QStringLiteral("CV")}));
    EXPECT_EQ(texts(bank.Urls), QStringList({"www.example.org/banque", "conseil@example.org"}));
    EXPECT_EQ(texts(bank.UrlsId), QStringList({"Site", "Mail"}));
    EXPECT_EQ(texts(bank.Psws), QStringList({QStringLiteral("4711"), QStringLiteral("S\u00e9same@2")}));
    EXPECT_EQ(texts(bank.PswsId), QStringList({"Code carte", "En ligne"}));
    EXPECT_EQ(texts(d.MyRecord[1].Notes), QStringList({QStringLiteral("R\u00e9vision \u00e0 60 000 km")}));
    // The fixture's cells that the older layout drops hold the word "dropped", and none of it may
    // reach a list.
    for (const TRecord& r : d.MyRecord)
        for (const CellList* l : {&r.Notes, &r.Docs, &r.Urls, &r.Psws})
            EXPECT_FALSE(texts(*l).join(u'|').contains(u"dropped"));
}

// The older layout's document paths take this system's separators, as the same records read
// from the current layout do, with and without the writer's common path defined here; saved
// and read again they stay so.
TEST(ForeignNotebooks, OlderLayoutPathsReadAsTheCurrentLayoutsDo)
{
    struct Case {
        bool docsDefined;
        QStringList bankPaths;
    };
    // Without Docs defined, the token stays in the path. With Docs defined, it expands to the
    // folder. In both cases, the second path is unchanged.
    const Case cases[] = {
        {false, {QStringLiteral("@Docs@Banque/relev\u00e9s 2010.pdf"), QStringLiteral("Macintosh HD/Users/ann/cv.pdf")}},
        {true, {QStringLiteral("/home/ann/Documents/Banque/relev\u00e9s 2010.pdf"),
                QStringLiteral("Macintosh HD/Users/ann/cv.pdf")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docsDefined);
        CommonPathsModule::CommonPaths.clear();
        if (c.docsDefined)
            definePath(QStringLiteral("Docs"), QStringLiteral("/home/ann/Documents/"));
        NotebookData older;
        older.Extension = QStringLiteral(".ref");
        ASSERT_EQ(read(sharedFixture("foreign-older.ref"), older), ReadResult::Ok);
        ASSERT_EQ(older.MyRecord.size(), 2);
        NotebookData current;
        ASSERT_EQ(read(sharedFixture("foreign-private.bef"), current, QStringLiteral("S\u00e9same 2")), ReadResult::Ok);
        EXPECT_EQ(texts(older.MyRecord[0].DocsPath), c.bankPaths);
        EXPECT_EQ(texts(older.MyRecord[0].DocsPath), texts(current.MyRecord[0].DocsPath));
        EXPECT_EQ(texts(older.MyRecord[1].DocsPath), texts(current.MyRecord[1].DocsPath));

        NotebookData again;
        // A round trip through the current plain layout must keep the same paths.
        ASSERT_EQ(read(write(older, false), again), ReadResult::Ok);
        EXPECT_EQ(texts(again.MyRecord[0].DocsPath), c.bankPaths);
    }
}
