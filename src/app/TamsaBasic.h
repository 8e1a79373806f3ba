#pragma once

#include "texts/Maker.h"

#include <QString>
#include <QtGlobal>

// Program-wide basic state and the flag-word helpers.
namespace TamsaBasic {

enum class TextEncoding { Unknown, MacRoman };

inline qint32 Langage = 0;                         // 0 English, 1 French, 2 German
inline TextEncoding TE = TextEncoding::Unknown;    // Mac Roman after start-up
inline bool CanReadWritePrefs = false;
inline qint32 MWLeft = 0;
inline qint32 MWTop = 0;
// The platform code of this system's path convention, written in every notebook header.
inline qint32 RuningOS = 123456789;
inline qint32 PBHeight = 20;
// Set at start from the version numbers and the platform code; read by nothing else.
inline qint32 NumericVersion = 0;
inline QString RuningOSID;
// The preferences dialog's calibration of the printed length; off.
inline bool PaperScaling = false;
// Kept with the preferences: 3 once the window was minimised with the search results shown.
inline qint32 ToolShiftH = 0;
// Kept with the preferences; nothing sets it.
inline qint32 ToolShiftV = 0;

// Dialog results.
inline qint32 OKPressed = 1;
inline qint32 CancelPressed = 2;
inline qint32 AbortPressed = 3;
inline qint32 RetryPressed = 4;
inline qint32 IgnorePressed = 5;
inline qint32 YesPressed = 6;
inline qint32 NoPressed = 7;

// The maker's site and the help file (the text dispatcher sets them again on every run).
inline QString WebFolder = QStringLiteral("Zephlorium");
inline QString HelpFileName = QStringLiteral("MacHelpZephloriumEnglish.pdf");
inline QString URLHelpFileName =
    QString::fromUtf16(Maker::SiteRoot) + QStringLiteral("/Contents/Zephlorium/MacHelpZephloriumEnglish.pdf");
inline QString ZephoSiteURL = QString::fromUtf16(Maker::SiteRoot) + QStringLiteral("/index.html");
inline QString ZephoSiteMail = QString::fromUtf16(Maker::MailAddress);
inline QString STCopyrightText = QString::fromUtf16(Maker::Copyright);

inline quint64 SetBit(quint64 a, quint64 b) { return a | b; }
inline bool IsOfKind(quint64 a, quint64 b) { return (a & b) == b; }
inline quint64 ResetBit(quint64 a, quint64 b) { return IsOfKind(a, b) ? (a ^ b) : a; }

} // namespace TamsaBasic
