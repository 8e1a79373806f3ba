/*
 * Applies per-language captions to controls through setter callbacks, and builds those setters.
 * Each setter wraps a menu item name or a widget pointer and forwards the chosen text to it; a
 * null text skips the call.
 */
#include "texts/UiTexts.h"

#include "app/MainMenuBar.h"
#include "texts/TextTable.h"

#include <QAbstractButton>
#include <QLabel>

void SetCaptions(std::initializer_list<UiText> captions, qint32 lang)
{
    for (const UiText& c : captions) {
        if (const char16_t* s = TextIn(c.en, c.fr, c.de, lang))
            c.set(QString::fromUtf16(s));
    }
}

std::function<void(const QString&)> MenuText(const char* itemName)
{
    // The item name is converted to a QString once, when the setter is made, and captured by
    // value.
    return [name = QString::fromLatin1(itemName)](const QString& s) { SetMenuCaption(name, s); };
}

std::function<void(const QString&)> HelpTag(QWidget* control)
{
    return [control](const QString& s) { control->setToolTip(s); };
}

std::function<void(const QString&)> Caption(QAbstractButton* button)
{
    return [button](const QString& s) { button->setText(s); };
}

std::function<void(const QString&)> LabelText(QLabel* label)
{
    return [label](const QString& s) { label->setText(s); };
}

std::function<void(const QString&)> WindowTitle(QWidget* window)
{
    return [window](const QString& s) { window->setWindowTitle(s); };
}
