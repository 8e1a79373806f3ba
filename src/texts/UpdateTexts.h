/*
 * Defines the update check's messages as inline variables, so every file that includes this header
 * shares one instance of each. They start in English and are rewritten in place when the update
 * table is applied with SetTexts.
 */
#pragma once

#include <QString>

// Texts of the update check (English until the language pass sets them).
namespace SparkleModule {
// Each starting value equals the English text of its table entry, so an English pass changes
// nothing, and every message holds a text before any pass runs.
inline QString StrSparkleInitError = QStringLiteral("Failed to initialize Sparkle");
inline QString StrNotWebConnected =
    QStringLiteral("You are not connected to a network.\nYou cannot check for update...");
inline QString StrVersionNumbers = QStringLiteral("Warging ! The version numbers");
// Fragment: its leading and trailing spaces are part of the text.
inline QString StrBadFormat = QStringLiteral(" are not well formatted");
inline QString StrOr = QStringLiteral(" or ");
inline QString StrWebPatient = QStringLiteral("Please wait, searching for updates on the web...");
inline QString StrTheSearch = QStringLiteral("Research at:");
inline QString StrNotASuccess = QStringLiteral("is unsuccessful. Do you want to continue ?");
inline QString StrDescriptionFile = QStringLiteral("The description file:");
inline QString StrWasNotFound = QStringLiteral(" was not found.");
inline QString StrDownloadNoSuccess = QStringLiteral("Warning ! Download is not successfull");
inline QString StrDownloadSuccess = QStringLiteral("Download is successfull");
// The back end's answers to a check from the menu (%1, %2: versions).
inline QString StrUpdateOffer =
    QStringLiteral("%1 is available (you have %2).\nDo you want to open its page?");
inline QString StrUpToDate = QStringLiteral("Zephlorium %1 is the latest version.");
inline QString StrUpdateUnreachable =
    QStringLiteral("The update server cannot be reached. Please try again later.");
inline QString StrUpdateRefused =
    QStringLiteral("The update information was refused: its signature is missing or wrong.");
} // namespace SparkleModule
