#pragma once

#include "records/BlowfishMBS.h"
#include "records/EncryptZep.h"
#include "records/TPsw.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Cipher selection, cipher objects, their key text and the hidden passwords.
namespace CryptModule {

// Exactly one of kBlowfish and kMBSCrypting is set; only notebook writes and reads change them.
inline bool kBlowfish = true;
inline bool kMBSCrypting = false; // the 16-byte plug-in cipher of format 100: not available here
inline bool kZEPCrypting = false;

// Created and keyed by KeyCiphers; they live until the program ends.
inline std::unique_ptr<BlowfishMBS> EncryptBlowfish;
inline std::unique_ptr<EncryptZep> EncryptZ;
inline QString PassWordForCrypt; // the key text the ciphers were last keyed with

inline TPsw CurrentPassWord; // the open notebook's password; empty when it is public
inline TPsw CurrentMarker;   // the password-check marker phrase, hidden
inline TPsw MergePassWord;   // the open notebook's password during a merge

// Our password-check phrase: 26 printable ASCII characters.
inline constexpr char kMarkerPhrase[] = "Zephlorium notebook marker";
inline constexpr int kMarkerLength = 26;

// Character i (from 1) rotated left (right) by i bits, in place.
void HidePsw(QByteArray& text);
void ShowPsw(QByteArray& text);
void SetMarker();

// The text's bytes in the file: one Mac Roman byte per character.
QByteArray StringToMemoryBlock(const QString& text);

// Creates the cipher objects that do not exist yet and keys them with the key text when it
// differs from the one they hold (MW.SetPassWord's keying step). An empty key keys nothing.
void KeyCiphers(const QString& key);

// The cipher selection and key, kept by a read that may not complete and put back after it:
// with no key before, the cipher objects are dropped, so no tried password stays keyed.
struct CipherState {
    bool Blowfish = true;
    bool MBSCrypting = false;
    bool ZEPCrypting = false;
    QString Key;

    static CipherState Current();
    void Restore() const;
};

} // namespace CryptModule
