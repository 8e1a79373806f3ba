/*
 * Keeps the cipher state in namespace globals. KeyCiphers creates the cipher objects lazily and
 * keys them again only for a new key. CipherState takes a snapshot of the flags and the key and
 * puts them back.
 */
#include "records/CryptModule.h"

#include "platform/MacRoman.h"
#include "records/PswModule.h"

namespace CryptModule {

void HidePsw(QByteArray& text)
{
    // Index 0 is rotated by 1 bit and index 1 by 2 bits; ShowPsw rotates right by the same counts,
    // which undoes it.
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = char(PswModule::RotateLeft(quint8(text[i]), qint32(i + 1)));
}

void ShowPsw(QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = char(PswModule::RotateRight(quint8(text[i]), qint32(i + 1)));
}

void SetMarker()
{
    // The marker is marked as shown first, so HidePsw stores it hidden.
    CurrentMarker.Str = QByteArray(kMarkerPhrase, kMarkerLength);
    CurrentMarker.Hidden = false;
    CurrentMarker.HidePsw();
}

QByteArray StringToMemoryBlock(const QString& text)
{
    return MacRoman::encode(text);
}

void KeyCiphers(const QString& key)
{
    if (key.isEmpty())
        return;
    bool created = false;
    if (!EncryptBlowfish) {
        EncryptBlowfish = std::make_unique<BlowfishMBS>();
        created = true;
    }
    if (!EncryptZ) {
        EncryptZ = std::make_unique<EncryptZep>();
        created = true;
    }
    // A cipher object just created is always keyed, even with the same key text.
    if (!created && key == PassWordForCrypt)
        return;
    PassWordForCrypt = key;
    EncryptBlowfish->SetKey(key);
    EncryptZ->Init(key);
}

CipherState CipherState::Current()
{
    return {kBlowfish, kMBSCrypting, kZEPCrypting, PassWordForCrypt};
}

void CipherState::Restore() const
{
    kBlowfish = Blowfish;
    kMBSCrypting = MBSCrypting;
    kZEPCrypting = ZEPCrypting;
    // Keying again keeps the objects and changes their key only when it differs.
    if (!Key.isEmpty()) {
        KeyCiphers(Key);
        return;
    }
    // Nothing was keyed: no cipher object keeps a key that was tried since.
    PassWordForCrypt.clear();
    EncryptBlowfish.reset();
    EncryptZ.reset();
}

} // namespace CryptModule
