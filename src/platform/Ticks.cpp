/*
 * Counts ticks at 60 a second from the clock's first use, unless a test sets another source. Yield
 * processes pending non-input events at most once in each 50 ms.
 */
#include "platform/Ticks.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
QElapsedTimer& tickClock()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
std::function<qint64()> g_source;
} // namespace

namespace Ticks {

qint64 Now()
{
    if (g_source)
        return g_source();
    // The milliseconds are scaled to ticks and truncated: 1000 ms gives 60, 16 ms gives 0.
    return tickClock().elapsed() * 60 / 1000;
}

void SetSourceForTests(std::function<qint64()> source)
{
    g_source = std::move(source);
}

} // namespace Ticks

void Yield()
{
    static QElapsedTimer last;
    // The first call always goes on; later calls within 50 ms of the last processing return at
    // once.
    if (last.isValid() && last.elapsed() < 50)
        return;
    last.start();
    // The timer restarts even when no application object exists, in which case nothing is
    // processed.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
