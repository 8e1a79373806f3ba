/*
 * Holds the password and encryption messages as inline strings that start in English, and the
 * password dialog's captions as two constant sets of one struct type, English and French. The
 * loose strings are variables that the language pass rewrites in place. The two sets never change
 * after start.
 */
#pragma once

#include <QString>

// Interface texts of CryptModule (English until the language pass sets them).
namespace CryptModule {

// Being inline, each of these strings has a single instance shared by every file that includes
// this header, so a text set by the language pass is seen everywhere at once.
inline QString StrPswRequest = QStringLiteral("Password request");
inline QString StrPswTitle = QStringLiteral("New password");
inline QString StrGoodPsw = QStringLiteral("This password is correct !");
inline QString StrInvPsw = QStringLiteral("Invalid password !");
inline QString StrCheckedPsw = QStringLiteral("Your password is confirmed !");
inline QString StrNoPswMatch = QStringLiteral("The two passwords don't match !");
inline QString StrBadPsw = QStringLiteral("This was a wrong password. Try again ?");
inline QString StrBadPswLastChance = QStringLiteral("This was a wrong password. Last chance, try again ?");
inline QString StrWarningForPublic = QStringLiteral("The file is crypted, do you want really make the files public ?");
// The "@" is kept literally in this text.
inline QString StrMergePrivateIntoPublic =
    QStringLiteral("The records of @ are enciphered. Merged into this public notebook they will be saved "
                   "without a password. Merge?");
// Shown when a typed password holds a character outside the set that a notebook file can store.
inline QString StrPswNotStorable =
    QStringLiteral("This password holds characters that a notebook cannot store (only the letters of Western "
                   "European languages, digits and common signs). Please type another password.");

// The password dialog's own texts and its Other file caption, by language.
struct PswDlgTexts {
    QString StrShowPsw;
    QString StrHidePsw;
    QString StrEnterPsw;
    QString StrPswConfirm;
    QString StrPswOld;
    QString StrEnterNewPsw;
    QString StrPswChange;
    // The Other file button's caption, kept in the same struct so it changes together with the
    // dialog's own texts.
    QString PBOther;
};

// The initialisers follow the struct's field order. A field added to PswDlgTexts needs its string
// at the same position here and in the French set, or every later caption shifts by one.
inline const PswDlgTexts PswDlgEnglish{
    QStringLiteral("Show password"),
    QStringLiteral("Hide passord"),
    QStringLiteral("Enter your password"),
    QStringLiteral("Confirm your password"),
    QStringLiteral("Enter the old password"),
    QStringLiteral("Enter your new password"),
    QStringLiteral("Password change"),
    QStringLiteral("Other file..."),
};

// Same field order as the English set.
inline const PswDlgTexts PswDlgFrench{
    QStringLiteral("Afficher le mot de passe"),
    QStringLiteral("Cacher le mot de passe"),
    QStringLiteral("Tapez votre mot de passe"),
    QStringLiteral("Confirmez votre mot de passe"),
    QStringLiteral("Tapez l'ancien mot de passe"),
    QStringLiteral("Tapez votre nouveau mot de passe"),
    QStringLiteral("Changement de mot de passe"),
    QStringLiteral("Autre fichier..."),
};

} // namespace CryptModule
