#pragma once

#include <QString>
#include <span>

// One text variable with its value in each interface language; a null text means the
// language has none, and the variable keeps what it holds.
struct LangText {
    QString* target;
    const char16_t* en;
    const char16_t* fr;
    const char16_t* de = nullptr;
};

// The text for a language (0 English, 1 French, 2 German); null when none.
const char16_t* TextIn(const char16_t* en, const char16_t* fr, const char16_t* de, qint32 lang);
// Sets every variable of the table that has a text in the language.
void SetTexts(std::span<const LangText> table, qint32 lang);
// The language to caption controls in for a two-language routine: the interface language
// when it is English or French, otherwise the language its variables hold (English at start).
qint32 CaptionLangage(std::span<const LangText> table, qint32 lang);
