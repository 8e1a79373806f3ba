#pragma once

namespace TamsaBasic {
// The text dispatcher: puts every interface text and caption into TamsaBasic::Langage.
void SetLangage();
} // namespace TamsaBasic

namespace TamsaNotes {
// Notebook texts, the File, Edit and Tools menu items and the notebook side's labels.
void SetLangageNotes();
} // namespace TamsaNotes

namespace Outils {
// Help tags of the tool buttons and the texts of the row buttons' help tags.
void SetToolsLangage();
} // namespace Outils

namespace ModMenuRecents {
// Recent-notebook texts, the recents window's erase button and the Open Recent item.
void SetLangageRecent();
} // namespace ModMenuRecents

namespace SparkleModule {
// Update texts, the check-for-update item and the preferences' check-at-start box.
void SetLangageSparkle();
} // namespace SparkleModule
