#pragma once

#include "texts/TextTable.h"

// The text variables of each text routine with their English, French and German texts.
namespace TamsaBasic {
std::span<const LangText> ShellTexts();
} // namespace TamsaBasic

namespace TamsaNotes {
std::span<const LangText> NotesTexts();
} // namespace TamsaNotes

namespace CryptModule {
std::span<const LangText> CryptableTexts();
// Sets the password and encryption texts for TamsaBasic::Langage.
void SetCryptableLangage();
} // namespace CryptModule

namespace Outils {
std::span<const LangText> ToolTexts();
} // namespace Outils

namespace ModMenuRecents {
std::span<const LangText> RecentTexts();
} // namespace ModMenuRecents

namespace SparkleModule {
std::span<const LangText> SparkleTexts();
} // namespace SparkleModule
