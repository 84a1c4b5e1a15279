#pragma once
// What the window's thread would otherwise work through or wait for itself on
// its way to the first frame, done on a thread of its own meanwhile: the own
// font configuration while the toolkit starts, then, once the application
// object exists, the list of fonts (which every thread shares) and the
// connection to the session bus (which the screen-reader bridge waits for
// when the first control gets its text). Each is done once, by whichever
// thread comes first; the window's thread only finds it done.

#include "platform/session_bus.h"

#include <future>
#include <thread>

namespace quiz {

class StartupAhead {
public:
    // Starts the font configuration; called before the application object
    // is made, with the session bus already settled.
    explicit StartupAhead(SessionBusState bus);
    StartupAhead(const StartupAhead &) = delete;
    StartupAhead &operator=(const StartupAhead &) = delete;
    ~StartupAhead();

    // Whether the own font configuration is in use (useOwnFontConfiguration),
    // waiting for it; before anything uses a font.
    bool ownFontConfiguration();
    // The application object exists: the font list and the bus may follow.
    void toolkitStarted();
    // Waits for what is still being done; before the application object goes.
    void finish();

private:
    void work(std::future<bool> toolkit);
    void startOrAbandon(bool started);

    SessionBusState bus_;
    std::promise<bool> fontsPromise_;
    std::future<bool> fonts_;
    std::promise<bool> toolkitPromise_;  // false: the toolkit never came
    bool toolkitTold_ = false;
    std::thread thread_;
};

}  // namespace quiz
