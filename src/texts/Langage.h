#pragma once

namespace TamsaBasic {
// The text dispatcher: sets every interface text and menu caption for TamsaBasic::Langage.
void SetLangage();
} // namespace TamsaBasic

namespace TamsaNotes {
void SetLangageNotes();
} // namespace TamsaNotes
