#pragma once

// The one window of a kind, made hidden the first time it is asked for and kept until the
// program ends (callers may hold it). onMade runs once, as it is made: its texts, its layout.
template <typename W>
class OneWindow {
public:
    using OnMade = void (*)(W&);
    constexpr explicit OneWindow(OnMade onMade) : m_onMade(onMade) {}

    W& Get()
    {
        if (!m_window) {
            m_window = new W;
            m_onMade(*m_window);
        }
        return *m_window;
    }
    // The window when it has been made; nothing is made.
    W* IfMade() const { return m_window; }

private:
    OnMade m_onMade;
    W* m_window = nullptr;
};
