#pragma once

#include <QString>

// Interface texts of CryptModule (English until the language pass sets them).
namespace CryptModule {

inline QString StrPswRequest = QStringLiteral("Password request");
inline QString StrPswTitle = QStringLiteral("New password");
inline QString StrGoodPsw = QStringLiteral("This password is correct !");
inline QString StrInvPsw = QStringLiteral("Invalid password !");
inline QString StrCheckedPsw = QStringLiteral("Your password is confirmed !");
inline QString StrNoPswMatch = QStringLiteral("The two passwords don't match !");
inline QString StrBadPsw = QStringLiteral("This was a wrong password. Try again ?");
inline QString StrBadPswLastChance = QStringLiteral("This was a wrong password. Last chance, try again ?");
inline QString StrWarningForPublic = QStringLiteral("The file is crypted, do you want really make the files public ?");

} // namespace CryptModule
