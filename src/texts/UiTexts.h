#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QWidget;

// A caption, title or help tag of a control with its text in each interface language; a null
// text means the language has none, and the control keeps what it shows.
struct UiText {
    std::function<void(const QString&)> set;
    const char16_t* en;
    const char16_t* fr;
    const char16_t* de = nullptr;
};

void SetCaptions(std::initializer_list<UiText> captions, qint32 lang);

// Setters for the table above.
std::function<void(const QString&)> MenuText(const char* itemName);
std::function<void(const QString&)> HelpTag(QWidget* control);
std::function<void(const QString&)> Caption(QAbstractButton* button);
std::function<void(const QString&)> LabelText(QLabel* label);
std::function<void(const QString&)> WindowTitle(QWidget* window);
