#pragma once

#include "records/TCryptedString.h"

#include <QList>
#include <QString>
#include <optional>

class BinaryStream;
class TextPack;

// What reading one record needs to know of the file being read.
struct TRecordReading {
    bool OlderLayout = false; // the ".ref" record layout
    qint32 SourceOS = 0;      // the path convention of the file's writer
    QString DateMark;         // older layout: the file's date mark becomes the creation date
    QString ReadTime;         // older layout: the time of reading becomes the modification date

    // The usable common paths as Mac Roman bytes, in the table's order, taken by
    // TakeCommonPaths: a document path of this system's convention then takes its local form
    // among bytes. None when a token or folder holds a character Mac Roman lacks: such paths
    // go through their text.
    struct CommonPath {
        QByteArray Token, Folder;
    };
    std::optional<QList<CommonPath>> CommonPathBytes;
    void TakeCommonPaths();
};

// One notebook record. The paired lists have the same length: Docs with DocsPath (title and
// path), Urls with UrlsId (address and label), Psws with PswsId (password and label).
class TRecord {
public:
    TCryptedString Subject;
    CellList Notes;
    CellList Docs;
    CellList Psws;
    CellList Urls;
    CellList DocsPath;
    CellList UrlsId;
    CellList PswsId;
    TCryptedString DateCreation;
    TCryptedString DateModification;

    // The pixel height of the record editor's rows; defined with the record editor.
    qint32 Height() const;

    // Both dates now; one empty entry in each list; the subject untouched.
    void Init();
    // Writing turns each document path into its common-path form, in the record too.
    void WriteBin(BinaryStream& stream);
    void WriteBinCrypted(BinaryStream& stream);
    // The same, passing over the document paths that none of the common paths' folders
    // (CommonFolders) begins: they keep their form.
    void Write(BinaryStream& stream, bool crypted, const QList<QByteArray>& commonFolders);
    // The usable common paths' folders as Mac Roman bytes.
    static QList<QByteArray> CommonFolders();
    // False, leaving the record as it was, when the data cannot hold what the record announces.
    bool ReadBin(BinaryStream& stream, const TRecordReading& reading);
    bool ReadBinCrypted(BinaryStream& stream, const TRecordReading& reading);
    // The most that Build puts in a pack for some records (document paths changed to local
    // ones aside): text bytes, and cells that take room.
    struct TextBound {
        qint64 bytes = 0;
        qint64 cells = 0;
    };
    // Walks one record body, checking every bound and length against the bytes left, and
    // builds nothing. textBound, when given, grows by the record's share.
    static bool Check(BinaryStream& stream, const TRecordReading& reading, bool crypted, TextBound* textBound = nullptr);
    // Reads a body that Check accepted; the texts go into the pack, which the caller finishes.
    void Build(BinaryStream& stream, const TRecordReading& reading, bool crypted, TextPack& pack);
    // The bytes the record takes in the file, about (document paths change on writing).
    qint64 SizeBound(bool crypted) const;
    // A deep copy of the texts; each pair takes the length of its first list.
    void CopyFrom(const TRecord& source);

    // The smallest record body: three empty cells and four bounds.
    static constexpr qint64 kMinPlainBytes = 28;
    // Three cells of 16 cipher bytes and four bounds.
    static constexpr qint64 kMinCryptedBytes = 76;

private:
    void write(BinaryStream& stream, bool crypted, const QList<QByteArray>* commonFolders);
    bool Read(BinaryStream& stream, const TRecordReading& reading, bool crypted);
};

Q_DECLARE_TYPEINFO(TRecord, Q_RELOCATABLE_TYPE);
