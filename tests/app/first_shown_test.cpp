// The sound waits for the window: what starts it comes as the display first
// shows the window, once the window's first frame is drawn, and once only; a window
// the display never shows still gets it, once the time allowed has passed.

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "app/first_shown.h"

using namespace std::chrono_literals;

namespace {

class PaintedWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class FirstShownTest : public QObject {
    Q_OBJECT

private slots:
    void comesAsTheWindowShowsOnceItsFirstFrameIsDrawn()
    {
        PaintedWidget window;
        window.resize(200, 100);
        window.show();
        int calls = 0;
        bool exposedAtTheCall = false;
        int paintsAtTheCall = -1;
        app::whenFirstShown(window, 60s, [&] {
            ++calls;
            exposedAtTheCall = window.windowHandle()->isExposed();
            paintsAtTheCall = window.paints;
        });
        QTRY_COMPARE(calls, 1);
        QVERIFY(exposedAtTheCall);
        QVERIFY(paintsAtTheCall > 0);
    }

    void comesOnceWhenTheWindowShowsWithinTheTimeAllowed()
    {
        PaintedWidget window;
        window.show();
        int calls = 0;
        app::whenFirstShown(window, 50ms, [&] { ++calls; });
        QTRY_COMPARE(calls, 1);
        QTest::qWait(200);
        QCOMPARE(calls, 1);
    }

    void comesOnceTheTimeAllowedHasPassedForAWindowNeverShown()
    {
        PaintedWidget window;
        int calls = 0;
        QElapsedTimer clock;
        clock.start();
        app::whenFirstShown(window, 100ms, [&] { ++calls; });
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QVERIFY(clock.elapsed() >= 100);
        QTest::qWait(200);
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(FirstShownTest)
#include "first_shown_test.moc"
