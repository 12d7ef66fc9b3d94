#pragma once

#include <latch>
#include <thread>

namespace app {

// Start-up work that needs no display, done by a helper thread while the
// program connects to the display: reading the machine's font configuration,
// the largest single cost of the window's first text. Nothing else: anything
// that loads a library here (SDL, for one) holds the loader's lock, which the
// main thread needs to load Qt's plugins and to start each of its threads.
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
