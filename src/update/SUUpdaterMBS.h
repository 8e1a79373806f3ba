#pragma once

#include "platform/FolderItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <stdexcept>

// The updater classes that the update check is written against, and the back end behind
// them (UpdateBackEnd): loading the feed configuration, fetching and checking the feed,
// offering a newer version.

// The updater's exception; its message is shown to the user.
class NSExceptionMBS : public std::runtime_error {
public:
    explicit NSExceptionMBS(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One version in the feed.
struct SUAppcastItemMBS {
    QString title;
    QString displayVersionString;
    QString DSASignature; // the feed's signature
    QUrl releasePage;
};

// A feed that verified.
struct SUAppcastMBS {
    QList<SUAppcastItemMBS> items;
};

class SUUpdaterMBS : public QObject {
    Q_OBJECT
public:
    // Loads the back end from the framework folder; true when it is ready for checks.
    static bool LoadFramework(const FolderItem& folder);

    // Throws NSExceptionMBS when the back end refuses to make an updater.
    SUUpdaterMBS();
    ~SUUpdaterMBS() override;

    // A check that offers a newer version and answers the user (up to date, not reachable,
    // refused); a check started while no window is shown (the start's) speaks only to offer.
    void checkForUpdates();
    // A check that only raises the events.
    void checkForUpdateInformation();

    // Events of a check, raised on the main thread.
    virtual void Event_didFindValidUpdate(const SUAppcastItemMBS& item) { Q_UNUSED(item) }
    virtual void Event_didFinishLoadingAppcast(const SUAppcastMBS& appcast) { Q_UNUSED(appcast) }
    virtual void Event_updaterDidNotFindUpdate() {}
    virtual void Event_willInstallUpdate(const SUAppcastItemMBS& item) { Q_UNUSED(item) }
};

// What the updater classes stand on: the real back end, or a fake in tests.
class UpdateBackEnd {
public:
    enum class Mode { Interactive, AtStart, Information };
    virtual ~UpdateBackEnd() = default;
    virtual bool Load(const FolderItem& folder) = 0;
    // Called by the updater's constructor; may throw NSExceptionMBS.
    virtual void Created(SUUpdaterMBS& updater) = 0;
    virtual void Check(SUUpdaterMBS& updater, Mode mode) = 0;
};

UpdateBackEnd& updateBackEnd();
std::unique_ptr<UpdateBackEnd> setUpdateBackEnd(std::unique_ptr<UpdateBackEnd> b);
