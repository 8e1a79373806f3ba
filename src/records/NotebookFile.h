#pragma once

#include "app/TamsaBasic.h"
#include "records/TPsw.h"
#include "records/TRecord.h"

#include <QList>
#include <QString>
#include <vector>

class BinaryStream;

// What the main window owns of the open notebook. The readers and writers take it in and
// give it back; a read that does not complete leaves it as it was.
struct NotebookData {
    QList<TRecord> MyRecord;
    QString Extension = QStringLiteral(".bef"); // chooses the record layout of a plain file
    QString LastUpdateMark;                     // the date mark of the last save or read
    qint32 ComputerSourceID = TamsaBasic::RuningOS;
    // A marker phrase of another writer that the notebook was read with, hidden; written
    // back by the next save so that the other program still opens the file. Empty: ours.
    TPsw Marker;
};

// The notebook data file: a 12-byte header (crypt flag, format version, platform code), for
// a private notebook the password-check marker cell, the date mark cell, the record count
// and the record bodies. Every count, bound and length is checked against the bytes left.
namespace TamsaNotes {

// While set, a read appends its records to the open notebook's instead of replacing them.
inline bool Merge = false;

inline constexpr qint32 kFormatVersion = 200;
inline constexpr qint32 kOlderCipherVersion = 100;

inline QString StrDamagedFile = QStringLiteral("This notebook is damaged or incomplete.");
inline QString StrOlderCipher =
    QStringLiteral("This private notebook uses an old cipher that this version cannot read.");

struct THeader {
    qint32 CryptFlag = 0;
    qint32 Version = 0;
    qint32 PlatformCode = 0;
    bool Crypted() const { return CryptFlag != 0; }
};

enum class ReadResult {
    Ok,
    WrongFileFormat, // platform code not accepted (StrWrongFileFormat)
    OlderCipher,     // private under the format-100 cipher, which does not exist here (StrOlderCipher)
    WrongPassword,   // the marker does not decipher under the password
    Damaged,         // a count, bound or length the file cannot hold (StrDamagedFile)
};

// ".bef" or ".ref" as the file name ends (any letter case); otherwise current.
QString ExtensionFromName(const QString& fileName, const QString& current);

// What a read learns of a body before it builds a record: every record checked, where each
// chunk of them starts, and the list that will hold them. A read given the layout of its own
// body skips that work.
struct BodyLayout {
    struct Chunk {
        qint64 start = 0;
        TRecord::TextBound text;
    };
    bool ok = false;
    bool crypted = false;
    const char* bytes = nullptr; // the file's, as its stream holds them
    qint64 countAt = -1;         // where the record count stands in them
    qint32 count = 0;
    qsizetype perChunk = 0;
    std::vector<Chunk> chunks;
    qint64 end = 0;
    QList<TRecord> list;
};

// The record count, then every record.
void WriteBinAllSubjects(BinaryStream& stream, QList<TRecord>& records);
void WriteBinCryptedAllSubjects(BinaryStream& stream, QList<TRecord>& records);
// Every record is checked against the bytes left before any is built, so a damaged list
// changes nothing and costs no memory (false); then the records replace the list or, while
// Merge is set, are appended to it.
bool ReadBinAllSubjects(BinaryStream& stream, QList<TRecord>& records, const TRecordReading& reading,
                        BodyLayout* layout = nullptr);
bool ReadBinCryptedAllSubjects(BinaryStream& stream, QList<TRecord>& records, const TRecordReading& reading,
                               BodyLayout* layout = nullptr);

// The whole file with the date mark given (MW.SaveBinData passes "SHORT" now), which
// becomes data.LastUpdateMark. Selects Blowfish alone. A private notebook needs a password in
// force (CryptModule::KeyCiphers, which sets PassWordForCrypt): without it nothing is written
// and the result is false.
bool WriteNotebook(BinaryStream& stream, NotebookData& data, bool crypted, const QString& dateMark);

// The header: the platform code test, then the cipher selection of the format version.
// OlderCipher for a private file whenever the format-100 cipher ends up selected.
ReadResult ReadHeader(BinaryStream& stream, THeader& header);
// Whether the marker cell's bytes decipher, under the cipher's current key, to our phrase or
// to another writer's ("0000000026", 26 printable ASCII characters, "@@@@"). foreign gets
// the other writer's phrase, hidden, or stays empty for ours.
bool MarkerFits(const QByteArray& markerCipher, TPsw& foreign);
// After the header (and the marker of a private file): the date mark and the records.
// On success data takes the records, the date mark, the platform code and, unless merging,
// the marker phrase; otherwise data is unchanged.
// A layout of this body, when given, spares its check (one of another body is left aside).
ReadResult ReadBody(BinaryStream& stream, const THeader& header, NotebookData& data, const TPsw& foreign,
                    BodyLayout* layout = nullptr);
// The layout of a private file's body, from its bytes after the header; not ok for a damaged
// body. It needs no password and reads nothing but the bytes, so it can be made on another
// thread while the password is asked for.
BodyLayout LayOutPrivateBody(const QByteArray& file, qint64 afterHeader);
// The whole read with a known password (ignored for a public file). A read that does not
// complete puts the cipher selection and key back as they were.
ReadResult ReadNotebook(BinaryStream& stream, NotebookData& data, const QString& password);

} // namespace TamsaNotes
