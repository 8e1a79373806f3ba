#include "records/TCryptedString.h"

#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"
#include "records/CryptModule.h"

#include <QVarLengthArray>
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

} // namespace

QString MacRomanText(const char* bytes, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (uchar(bytes[i]) >= 0x80)
            return MacRoman::decode(QByteArray(bytes, n));
    return QString::fromLatin1(bytes, n);
}

void TCryptedString::Set(const QString& text)
{
    StrOriginal = isAscii(text) ? text : MacRoman::sanitize(text);
}

void TCryptedString::WriteBin(BinaryStream& stream) const
{
    const QByteArray bytes = CryptModule::StringToMemoryBlock(StrOriginal);
    stream.WriteInt32(qint32(bytes.size()));
    stream.Write(bytes);
}

bool TCryptedString::ReadBin(BinaryStream& stream)
{
    StrOriginal.clear();
    const qint32 n = stream.ReadInt32();
    if (stream.ReadError() || n < 0 || n > stream.BytesLeft())
        return false;
    const QByteArray bytes = stream.Read(n);
    StrOriginal = MacRomanText(bytes.constData(), bytes.size());
    return true;
}

QByteArray TCryptedString::CreatePaddedSource(qint32 blockSize) const
{
    const QByteArray text = CryptModule::StringToMemoryBlock(StrOriginal);
    const qsizetype t = text.size() + 10;
    const qsizetype padded = (t + blockSize - 1) / blockSize * blockSize;
    QByteArray out(padded, '@');
    char* p = out.data();
    qsizetype n = text.size();
    for (int i = 9; i >= 0; --i, n /= 10)
        p[i] = char('0' + n % 10);
    std::memcpy(p + 10, text.constData(), size_t(text.size()));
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
        return EncryptZ->Encode(StrOriginal);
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

QByteArray TCryptedString::DecipherPaddedSource(const QByteArray& cipherBytes)
{
    const auto& bf = CryptModule::EncryptBlowfish;
    if (!bf || !bf->Keyed())
        return {};
    QByteArray out(cipherBytes.size() / 8 * 8, Qt::Uninitialized);
    bf->DecryptBlocks(reinterpret_cast<const uchar*>(cipherBytes.constData()),
                      reinterpret_cast<uchar*>(out.data()), out.size());
    return out;
}

void TCryptedString::DecryptString(const QByteArray& cipherBytes)
{
    using namespace CryptModule;
    if (kMBSCrypting)
        return;
    if (kBlowfish) {
        if (!EncryptBlowfish || !EncryptBlowfish->Keyed())
            return;
        const qsizetype m = cipherBytes.size() / 8 * 8;
        QVarLengthArray<char, 256> source(m);
        EncryptBlowfish->DecryptBlocks(reinterpret_cast<const uchar*>(cipherBytes.constData()),
                                       reinterpret_cast<uchar*>(source.data()), m);
        StrOriginal = RemoveLengthPrefix(source.constData(), m);
        return;
    }
    if (kZEPCrypting && EncryptZ)
        StrOriginal = EncryptZ->Decode(cipherBytes);
}

void TCryptedString::CryptAndWrite(BinaryStream& stream) const
{
    WriteBinCrypted(stream, CryptString());
}

bool TCryptedString::ReadAndDecrypt(BinaryStream& stream)
{
    StrOriginal.clear();
    QByteArray cipher;
    if (!ReadBinCrypted(stream, cipher))
        return false;
    DecryptString(cipher);
    return true;
}
