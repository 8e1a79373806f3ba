#pragma once

#include <functional>
#include <memory>

// Frees every window made on first use or at start, the last made first. The application object
// calls it before it goes, since a window cannot outlive it; a window asked for afterwards is made
// anew.
void ReleaseOneWindows();
// Keeps the release of a window just made, for ReleaseOneWindows.
void AtReleaseOneWindows(std::function<void()> release);

// The one window of a kind, made hidden the first time it is asked for and kept until
// ReleaseOneWindows (callers may hold it until then). onMade runs once, as it is made: its
// texts, its layout.
template <typename W>
class OneWindow {
public:
    using OnMade = void (*)(W&);
    constexpr OneWindow() = default;
    constexpr explicit OneWindow(OnMade onMade) : m_onMade(onMade) {}

    W& Get()
    {
        if (!m_window) {
            m_window = std::make_unique<W>();
            AtReleaseOneWindows([this] { m_window.reset(); });
            if (m_onMade)
                m_onMade(*m_window);
        }
        return *m_window;
    }
    // The window when it has been made; nothing is made.
    W* IfMade() const { return m_window.get(); }

private:
    OnMade m_onMade = nullptr;
    std::unique_ptr<W> m_window;
};
