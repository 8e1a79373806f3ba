#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The small window that shows a directive for two seconds over the main window.
class WShowInfos : public QWidget {
    Q_OBJECT
public:
    WShowInfos();
    QLabel* Infos = nullptr;

    // The window that keeps the activation while a directive shows.
    QWidget* KeepActive = nullptr;

protected:
    bool event(QEvent* e) override;
};

// Created hidden on first use and kept until the windows made on first use are released.
WShowInfos& wShowInfos();

namespace TamsaNotes {
// Shows the text 200 pixels below the main window's top for 120 ticks, then hides it; the
// caller waits meanwhile. The keyboard focus stays where it was.
void ShowDirective(const QString& text);
} // namespace TamsaNotes
