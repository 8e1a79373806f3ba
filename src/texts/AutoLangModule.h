#pragma once

#include <QString>

// The language that follows the system.
namespace AutoLangModule {

inline bool Automatic = false;   // true while the language follows the system's
inline qint32 AutoLangage = 0;   // the language found by the last detection

// The system language's number as text: "0" English, "1" French, "2" German, "" for others.
QString kAutoLangage();
// Detection: remembers the system's language number and turns Automatic on.
qint32 GetAutomaticLangage();
// The number a text begins with (blanks and a sign allowed before it); 0 when none.
qint32 Val(const QString& s);
// Fills the preferences dialog's language pop-up; defined with the dialog.
void SetPrefsLangage();

} // namespace AutoLangModule
