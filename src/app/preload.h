#pragma once

#include <latch>
#include <thread>

namespace app {

// Start-up work that needs no display, done by a helper thread while the
// program connects to the display: reading the machine's font configuration,
// the largest single cost of the window's first text. Nothing else: starting
// the sound system here as well put off the window's first frame by about
// 10 ms on a machine with two cores.
class StartUpPreload {
public:
    StartUpPreload();
    // Waits for the helper.
    ~StartUpPreload();
    StartUpPreload(const StartUpPreload&) = delete;
    StartUpPreload& operator=(const StartUpPreload&) = delete;

    // Returns once the font configuration is read. It is shared once read,
    // and must not be read twice at once: wait before the first font is used.
    void waitForFonts();

private:
    std::latch fontsRead_{1};
    std::thread helper_;
};

} // namespace app
