#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Version strings of the update feature: three numbers joined by points ("2.1.3").
namespace UpdateGlobals {

// The number a text reads as: its leading numeric part (blanks, a sign, digits, a fraction),
// 0 when it has none.
double Val(const QString& text);
// a * 100 + b * 10 + c for a string of exactly three fields; nothing otherwise.
std::optional<qint32> VersionNumber(const QString& version);
// Whether version a comes before version b, comparing their fields one by one as numbers
// (1.10.0 comes before 2.1.3 and after 1.9.9); a missing field counts as 0.
bool VersionFieldsLess(const QStringList& a, const QStringList& b);
bool VersionLess(const QString& a, const QString& b);
// The self-check's warning when the own version is below the current one; empty otherwise.
// Both numbers must be known.
QString VersionWarning(const QString& label, const QString& own, qint32 ownNumber, const QString& current,
                       qint32 currentNumber);

} // namespace UpdateGlobals
