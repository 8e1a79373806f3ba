#pragma once

#include "update/SUUpdaterMBS.h"

#include <QListWidget>
#include <QWidget>

// The updater: writes its events to the debug log and to the hidden event log.
class TSUUpdater : public SUUpdaterMBS {
    Q_OBJECT
public:
    static constexpr char16_t kVersion[] = u"2.0.0";
    static constexpr char16_t kCurrentVersion[] = u"2.0.0";

    void Event_didFindValidUpdate(const SUAppcastItemMBS& item) override;
    void Event_didFinishLoadingAppcast(const SUAppcastMBS& appcast) override;
    void Event_updaterDidNotFindUpdate() override;
    void Event_willInstallUpdate(const SUAppcastItemMBS& item) override;
    void CheckVersion();

private:
    void log(const QString& text);
};

// The updater's event log: kept in memory, never shown.
class WEventLog : public QWidget {
    Q_OBJECT
public:
    static constexpr char16_t kVersion[] = u"2.0.0";
    static constexpr char16_t kCurrentVersion[] = u"2.0.0";

    WEventLog();
    QListWidget* List = nullptr;
    void CheckVersion();

protected:
    // The list keeps its margins to every edge.
    void resizeEvent(QResizeEvent* event) override;
};

// The one event log, made hidden on first use.
WEventLog& wEventLog();
