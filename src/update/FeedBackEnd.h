#pragma once

#include "update/Appcast.h"
#include "update/SUUpdaterMBS.h"

#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

// The real back end: the configuration in the framework folder names the feed and its key;
// a check fetches the feed and its signature on a thread of its own, verifies, parses, and
// raises the updater's events on the main thread. It offers a newer version's page and
// never downloads or runs anything.
class FeedBackEnd : public UpdateBackEnd {
public:
    FeedBackEnd();
    ~FeedBackEnd() override;

    bool Load(const FolderItem& folder) override;
    void Created(SUUpdaterMBS& updater) override;
    void Check(SUUpdaterMBS& updater, Mode mode) override;

    const std::optional<Appcast::Config>& Configuration() const { return m_config; }
    // Seconds without data before a fetch is abandoned.
    int StallSeconds = 30;

    // What a fetch came to.
    struct Outcome {
        enum class State { Unreachable, Refused, Verified } state = State::Unreachable;
        QList<Appcast::Item> items;
        QString signature;
    };
    // Fetches and checks the feed (any thread).
    static Outcome Fetch(const Appcast::Config& config, int stallSeconds, const std::atomic<bool>* cancel);

private:
    static void Finish(SUUpdaterMBS& updater, Mode mode, const Outcome& outcome);

    std::optional<Appcast::Config> m_config;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QList<QPointer<QThread>> m_threads;
};
