#include "records/TCryptedString.h"

#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"
#include "records/CryptModule.h"

#include <QVarLengthArray>
#include <QtEndian>
#include <cstring>

namespace {

bool isAscii(const QString& text)
{
    const QChar* c = text.constData();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        if (c[i].unicode() >= 0x80)
            return false;
    return true;
}

// Appends the text's Mac Roman bytes; returns how many.
qsizetype appendMacRoman(QByteArray& out, const QString& text)
{
    if (!isAscii(text)) {
        const QByteArray bytes = MacRoman::encode(text);
        out.append(bytes);
        return bytes.size();
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* p = out.data() + at;
    const QChar* c = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        p[i] = char(c[i].unicode());
    return text.size();
}

// Appends the padded source of the text for a block size; returns its size.
qsizetype appendPaddedSource(QByteArray& out, const QString& text, qint32 blockSize)
{
    const qsizetype at = out.size();
    out.resize(at + 10);
    qsizetype n = appendMacRoman(out, text);
    const qsizetype padded = (n + 10 + blockSize - 1) / blockSize * blockSize;
    out.resize(at + padded);
    char* p = out.data() + at;
    std::memset(p + 10 + n, '@', size_t(padded - 10 - n));
    for (int i = 9; i >= 0; --i, n /= 10)
        p[i] = char('0' + n % 10);
    return padded;
}

// Appends room for an Int32 and returns where it goes.
qsizetype reserveInt32(QByteArray& out)
{
    out.resize(out.size() + 4);
    return out.size() - 4;
}

void putInt32(QByteArray& out, qsizetype at, qsizetype v)
{
    qToBigEndian(qint32(v), out.data() + at);
}

} // namespace

QString MacRomanText(const char* bytes, qsizetype n)
{
    return MacRoman::decode(bytes, n);
}

void TCryptedString::Set(const QString& text)
{
    m_text = isAscii(text) ? text : MacRoman::sanitize(text);
}

void TCryptedString::WriteBin(BinaryStream& stream) const
{
    QByteArray bytes;
    AppendBin(bytes);
    stream.Write(bytes);
}

void TCryptedString::AppendBin(QByteArray& out) const
{
    const qsizetype at = reserveInt32(out);
    putInt32(out, at, appendMacRoman(out, m_text));
}

void TCryptedString::AppendBinCrypted(QByteArray& out) const
{
    const auto& bf = CryptModule::EncryptBlowfish;
    if (!CryptModule::kBlowfish || !bf || !bf->Keyed()) {
        const QByteArray cipher = CryptString();
        putInt32(out, reserveInt32(out), cipher.size());
        out.append(cipher);
        return;
    }
    const qsizetype at = reserveInt32(out);
    const qsizetype m = appendPaddedSource(out, m_text, 8);
    putInt32(out, at, m);
    auto* p = reinterpret_cast<uchar*>(out.data()) + at + 4;
    bf->EncryptBlocks(p, p, m);
}

bool TCryptedString::ReadBin(BinaryStream& stream)
{
    m_text.clear();
    const qint32 n = stream.ReadInt32();
    if (stream.ReadError() || n < 0 || n > stream.BytesLeft())
        return false;
    const QByteArrayView bytes = stream.ReadView(n);
    m_text = MacRomanText(bytes.data(), bytes.size());
    return true;
}

QByteArray TCryptedString::CreatePaddedSource(qint32 blockSize) const
{
    QByteArray out;
    appendPaddedSource(out, m_text, blockSize);
    return out;
}

QByteArray TCryptedString::CryptString() const
{
    using namespace CryptModule;
    if (kMBSCrypting)
        return {}; // the format-100 cipher does not exist here
    if (kBlowfish) {
        if (!EncryptBlowfish || !EncryptBlowfish->Keyed())
            return {};
        QByteArray bytes = CreatePaddedSource(8);
        auto* p = reinterpret_cast<uchar*>(bytes.data());
        EncryptBlowfish->EncryptBlocks(p, p, bytes.size());
        return bytes;
    }
    if (kZEPCrypting && EncryptZ)
        return EncryptZ->Encode(m_text);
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

QString TCryptedString::RemoveLengthPrefix(const char* source, qsizetype size)
{
    if (size < 10)
        return QString();
    qsizetype count = 0;
    for (int i = 0; i < 10 && source[i] >= '0' && source[i] <= '9'; ++i)
        count = count * 10 + (source[i] - '0');
    return MacRomanText(source + 10, qMin(count, size - 10));
}

QByteArray TCryptedString::DecipherPaddedSource(QByteArrayView cipherBytes)
{
    const auto& bf = CryptModule::EncryptBlowfish;
    if (!bf || !bf->Keyed())
        return {};
    QByteArray out(cipherBytes.size() / 8 * 8, Qt::Uninitialized);
    bf->DecryptBlocks(reinterpret_cast<const uchar*>(cipherBytes.data()),
                      reinterpret_cast<uchar*>(out.data()), out.size());
    return out;
}

void TCryptedString::DecryptString(QByteArrayView cipherBytes)
{
    using namespace CryptModule;
    if (kMBSCrypting)
        return;
    if (kBlowfish) {
        if (!EncryptBlowfish || !EncryptBlowfish->Keyed())
            return;
        const qsizetype m = cipherBytes.size() / 8 * 8;
        QVarLengthArray<char, 256> source(m);
        EncryptBlowfish->DecryptBlocks(reinterpret_cast<const uchar*>(cipherBytes.data()),
                                       reinterpret_cast<uchar*>(source.data()), m);
        m_text = RemoveLengthPrefix(source.constData(), m);
        return;
    }
    if (kZEPCrypting && EncryptZ)
        m_text = EncryptZ->Decode(cipherBytes.toByteArray());
}

void TCryptedString::CryptAndWrite(BinaryStream& stream) const
{
    QByteArray bytes;
    AppendBinCrypted(bytes);
    stream.Write(bytes);
}

bool TCryptedString::ReadAndDecrypt(BinaryStream& stream)
{
    m_text.clear();
    const qint32 m = stream.ReadInt32();
    if (stream.ReadError() || m < 0 || m > stream.BytesLeft())
        return false;
    DecryptString(stream.ReadView(m));
    return true;
}

qint64 TCryptedString::SizeBound(bool crypted) const
{
    const qint64 n = m_text.size(); // Mac Roman bytes: at most one a character
    return 4 + (crypted ? (n + 10 + 7) / 8 * 8 : n);
}
