/*
 * Picks a text by language index (0, 1, 2, otherwise null) and copies each non-null pick into its
 * target string, so a missing text leaves the earlier value.
 */
#include "texts/TextTable.h"

const char16_t* TextIn(const char16_t* en, const char16_t* fr, const char16_t* de, qint32 lang)
{
    switch (lang) {
    case 0: return en;
    case 1: return fr;
    case 2: return de;
    default: return nullptr;
    }
}

void SetTexts(std::span<const LangText> table, qint32 lang)
{
    for (const LangText& t : table)
        if (const char16_t* s = TextIn(t.en, t.fr, t.de, lang))
            *t.target = QString::fromUtf16(s);
}

qint32 CaptionLangage(std::span<const LangText> table, qint32 lang)
{
    if (lang == 0 || lang == 1)
        return lang;
    const LangText& probe = table.front();
    // The table must not be empty. The result is French only when the first target equals its
    // French text and differs from its English one.
    return *probe.target == QString::fromUtf16(probe.fr) && *probe.target != QString::fromUtf16(probe.en) ? 1 : 0;
}
