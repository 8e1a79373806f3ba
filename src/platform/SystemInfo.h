#pragma once

#include <QString>

// What the program asks of the system about itself.
namespace SystemInfo {

QString ComputerName();
QString OSName();
QString OSVersionString();
// The interface language number for the system language ("0" English, "1" French,
// "2" German), or "" when the system language is none of these.
QString kAutoLangage();

} // namespace SystemInfo
