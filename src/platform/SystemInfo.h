#pragma once

#include <QString>
#include <optional>

// What the program asks of the system about itself.
namespace SystemInfo {

QString ComputerName();
QString OSName();
QString OSVersionString();
// The interface language number for the system language ("0" English, "1" French,
// "2" German), or "" when the system language is none of these.
QString kAutoLangage();
// Tests stand in for the system language with a constant text; nullopt gives the system back.
void SetAutoLangageForTests(std::optional<QString> text);

} // namespace SystemInfo
