#include "app/application.h"

#include <QApplication>
#include <QTimer>

#include "app/application_creation.h"
#include "app/display_check.h"
#include "app/first_shown.h"
#include "app/preload.h"
#include "app/window_placement.h"
#include "platform/event_delivery.h"
#include "platform/qt_runtime.h"
#include "window/form1.h"
#include "window/form1_layout.h"
#include "window/pictures.h"

namespace app {

namespace {

// When the anthem starts should the window not have shown by then.
constexpr std::chrono::milliseconds kSoundAtTheLatest{1000};
// When the boxes are readied, after the window has shown: once the anthem's
// start has had the cores, and well before a player's first click.
constexpr std::chrono::milliseconds kBoxesAfterShown{100};

} // namespace

int runApplication(int argc, char** argv, const DisplayTarget& target)
{
    StartUpPreload preload;
    const std::unique_ptr<QApplication> app = createApplication(argc, argv, target);
    requireDisplayShows(window::toPixels(window::layout::kClientArea).size());
    QApplication::setApplicationName(QStringLiteral("europa-quiz"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EUROPA_APP_ID));
    QApplication::setWindowIcon(window::programIcon());

    platform::EventDelivery delivery;
    // The game asks for the anthem as the window is made; it starts as the
    // window first shows, once its first frame is drawn. Loading the sound
    // system and reading the anthem beside the window's making and drawing
    // took the cores they need and put off the first frame by about 10 ms.
    platform::QtRuntime runtime(delivery, sound::SoundPlayer::Start::OnRelease);
    preload.waitForFonts();
    window::Form1 form(runtime, delivery);
    runtime.setDialogParent(&form);
    if (delivery.programEnding())
        return delivery.exitStatus();
    placeOnScreen(form);
    form.show();
    whenFirstShown(form, kSoundAtTheLatest, [&runtime, &form] {
        runtime.startSound();
        QTimer::singleShot(kBoxesAfterShown, &form, [&runtime] { runtime.prepareBoxes(); });
    });
    const int status = QApplication::exec();
    return delivery.programEnding() ? delivery.exitStatus() : status;
}

} // namespace app
