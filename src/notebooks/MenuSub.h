#pragma once

#include <QAction>
#include <QString>

// An entry of the collections submenu of the notebook list's menu: its tag (data) is its row
// in MW.LBCollection. Choosing it makes that collection the current one.
class MenuSub : public QAction {
public:
    MenuSub(const QString& text, qint32 row, QObject* parent);
    // Beeps on the current collection; otherwise offers to save, then switches. Always false.
    bool Event_Action();
};
