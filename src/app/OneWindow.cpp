/*
 * Keeps one process-wide list of release callbacks and runs them newest first. The list is swapped
 * out for an empty one before any callback runs, so a window registered during the release lands
 * in a fresh list.
 */
#include "app/OneWindow.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

void AtReleaseOneWindows(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void ReleaseOneWindows()
{
    const std::vector<std::function<void()>> made = std::exchange(releases(), {});
    for (auto r = made.crbegin(); r != made.crend(); ++r)
        (*r)();
}
