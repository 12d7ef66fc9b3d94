#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace app {

// Calls `then` once, on the window's thread: as the display first shows the
// window, right after the window has drawn its first frame and handed it to
// the display, or once `latest` has passed should the display not have shown
// it by then (opened on a desktop the player is not looking at). On a display
// far away the window's making and first frame hold the thread meanwhile, so
// the call comes as that frame is done. Call it once the window is shown.
void whenFirstShown(QWidget& window, std::chrono::milliseconds latest, std::function<void()> then);

} // namespace app
