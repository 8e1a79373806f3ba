#pragma once

#include <QString>

// Texts of the update check (English until the language pass sets them).
namespace SparkleModule {
inline QString StrSparkleInitError = QStringLiteral("Failed to initialize Sparkle");
inline QString StrNotWebConnected =
    QStringLiteral("You are not connected to a network.\nYou cannot check for update...");
inline QString StrVersionNumbers = QStringLiteral("Warging ! The version numbers");
inline QString StrBadFormat = QStringLiteral(" are not well formatted");
inline QString StrOr = QStringLiteral(" or ");
inline QString StrWebPatient = QStringLiteral("Please wait, searching for updates on the web...");
inline QString StrTheSearch = QStringLiteral("Research at:");
inline QString StrNotASuccess = QStringLiteral("is unsuccessful. Do you want to continue ?");
inline QString StrDescriptionFile = QStringLiteral("The description file:");
inline QString StrWasNotFound = QStringLiteral(" was not found.");
inline QString StrDownloadNoSuccess = QStringLiteral("Warning ! Download is not successfull");
inline QString StrDownloadSuccess = QStringLiteral("Download is successfull");
} // namespace SparkleModule
