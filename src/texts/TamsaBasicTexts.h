#pragma once

#include <QString>

// Interface texts of TamsaBasic (English until the language pass sets them).
namespace TamsaBasic {

inline QString Warning = QStringLiteral("Warning");
inline QString StrError = QStringLiteral("Error");
inline QString StrOk = QStringLiteral("Ok");
inline QString StrCancel = QStringLiteral("Cancel");
inline QString ReadFileError = QStringLiteral("Read error.");
inline QString LastWarningBeforeLiving = QStringLiteral("Do you want to save your changes ?");
inline QString AboutDlgTitle = QStringLiteral("About ");

// File error reasons.
inline QString StrDestDoesNotExistError = QStringLiteral("Destination does not exist");
inline QString StrFileNotFound = QStringLiteral("File not found");
inline QString StrAccessDenied = QStringLiteral("Access denied");
inline QString StrNotEnoughMemory = QStringLiteral("Out of memory");
inline QString StrFileInUse = QStringLiteral("File in use");
inline QString StrInvalidName = QStringLiteral("Invalid name");
inline QString UnKnownError = QStringLiteral("Unknown error I/O ");

} // namespace TamsaBasic
