#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class BinaryStream;

// One text cell of a notebook. It keeps only its text; the padded source and the cipher
// bytes are working state of one operation, handed from step to step by the caller.
//
// Plain framing: Int32 n, then n Mac Roman bytes. Enciphered framing: Int32 m, then m cipher
// bytes; the block ciphers encipher the padded source: the length as ten decimal digits, the
// text, then "@" up to a whole number of blocks.
class TCryptedString {
public:

    TCryptedString() = default;
    explicit TCryptedString(const QString& text) { Set(text); }

    // The cell's text.
    QString StrOriginal() const { return m_text; }
    // The text as Mac Roman holds it (a character it lacks becomes "?").
    void Set(const QString& text);

    void WriteBin(BinaryStream& stream) const;
    // False, leaving the cell empty, for a negative length or one past the end of the data.
    bool ReadBin(BinaryStream& stream);

    // The padded source of StrOriginal for a block size.
    QByteArray CreatePaddedSource(qint32 blockSize) const;
    // The cipher bytes under the selected cipher; empty when its object does not exist.
    QByteArray CryptString() const;
    static void WriteBinCrypted(BinaryStream& stream, const QByteArray& cipherBytes);
    // Reads one enciphered cell's bytes without deciphering them. False for a negative length
    // or one past the end of the data; a length of 0 gives no bytes.
    static bool ReadBinCrypted(BinaryStream& stream, QByteArray& cipherBytes);
    // StrOriginal := the text the cipher bytes hold under the selected cipher; unchanged when
    // its object does not exist.
    void DecryptString(QByteArrayView cipherBytes);

    // Blowfish: the deciphered padded source (whole blocks only); empty without a keyed cipher.
    static QByteArray DecipherPaddedSource(QByteArrayView cipherBytes);
    // The text of a padded source: its ten-digit prefix gives the count.
    static QString RemoveLengthPrefix(const char* source, qsizetype size);

    // The plain or enciphered framing appended to a buffer (the record writer's form).
    void AppendBin(QByteArray& out) const;
    void AppendBinCrypted(QByteArray& out) const;

    // At least the bytes the cell takes in the file, plain or enciphered with Blowfish.
    qint64 SizeBound(bool crypted) const;

    // CryptString then WriteBinCrypted; ReadBinCrypted then DecryptString.
    void CryptAndWrite(BinaryStream& stream) const;
    bool ReadAndDecrypt(BinaryStream& stream);

private:
    QString m_text; // only characters Mac Roman has
};

Q_DECLARE_TYPEINFO(TCryptedString, Q_RELOCATABLE_TYPE);

// Mac Roman bytes as text.
QString MacRomanText(const char* bytes, qsizetype n);
