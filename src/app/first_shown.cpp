#include "app/first_shown.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace app {

namespace {

class FirstShownWatch final : public QObject {
public:
    FirstShownWatch(QWidget& window, std::chrono::milliseconds latest, std::function<void()> then)
        : QObject(&window), then_(std::move(then))
    {
        QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            QMetaObject::invokeMethod(this, &FirstShownWatch::fire, Qt::QueuedConnection);
            return;
        }
        if (handle != nullptr)
            handle->installEventFilter(this);
        QTimer::singleShot(latest, this, &FirstShownWatch::fire);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window draws its first frame while this expose is handled: what
        // comes next waits until that frame has gone to the display, so that
        // nothing started here takes a core from the drawing.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &FirstShownWatch::fire, Qt::QueuedConnection);
        return false;
    }

private:
    void fire()
    {
        if (!then_)
            return;
        std::exchange(then_, nullptr)();
        deleteLater();
    }

    std::function<void()> then_;
};

} // namespace

void whenFirstShown(QWidget& window, std::chrono::milliseconds latest, std::function<void()> then)
{
    new FirstShownWatch(window, latest, std::move(then));
}

} // namespace app
