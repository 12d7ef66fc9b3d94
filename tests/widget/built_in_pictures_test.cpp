// The program carries its pictures already decoded; what it shows must be the
// drawings in assets/, pixel for pixel, whatever the build did to them.

#include <QApplication>
#include <QPainter>
#include <QResource>
#include <QTest>
#include <qdrawutil.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/qt_text.h"
#include "window/baked_picture.h"
#include "window/pictures.h"
#include "window_driver.h"

namespace {
QString drawing(std::string_view folder, std::string_view stem)
{
    return QStringLiteral(EUROPA_ASSETS_DIR "/") + platform::fromUtf8(folder) + QLatin1Char('/')
         + platform::fromUtf8(window::pngName(stem));
}
} // namespace

class BuiltInPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Every picture, pointer and icon side of the program's tables, and every
    // picture and pointer at twice the size.
    void eachPictureIsItsDrawing_data()
    {
        QTest::addColumn<QString>("png");
        QTest::addColumn<QImage>("shown");
        const auto row = [](const QString& png, const QImage& shown) {
            QTest::newRow(qPrintable(png.section(QLatin1Char('/'), -2))) << png << shown;
        };
        for (std::size_t i = 0; i < window::kPictureFiles.size(); ++i) {
            const window::PictureFile& file = window::kPictureFiles[i];
            const auto which = static_cast<window::Picture>(i);
            row(drawing(file.folder, file.stem), window::picture(which));
            row(drawing(file.folder, window::doubleSizeStem(file.stem)), window::picture(which, 2.0));
        }
        window::Pointers pointers;
        window::Pointers doubled(2.0);
        for (const window::PointerFile& file : window::kPointerFiles) {
            row(drawing(window::kPointerAndIconFolder, file.stem),
                pointers[file.which].pixmap().toImage());
            row(drawing(window::kPointerAndIconFolder, window::doubleSizeStem(file.stem)),
                doubled[file.which].pixmap().toImage());
        }
        for (int side : window::kIconSides)
            row(drawing(window::kPointerAndIconFolder, window::iconStem(side)),
                window::programIcon().pixmap(side).toImage());
    }

    // Compared in full colour, pixel for pixel: a picture of few colours is kept as indices.
    void eachPictureIsItsDrawing()
    {
        QFETCH(QString, png);
        QFETCH(QImage, shown);
        const QImage drawn(png);
        QVERIFY2(!drawn.isNull(), qPrintable(png));
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), drawn.size());
        QCOMPARE(shown.hasAlphaChannel(), drawn.hasAlphaChannel());
        const auto inFullColour = [](const QImage& image) {
            QImage full = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            full.setDevicePixelRatio(1.0);
            return full;
        };
        QCOMPARE(inFullColour(shown), inFullColour(drawn));
    }

    // The map's frame, painted in whole pixels so that it scales, is the
    // platform's own sunken panel, pixel for pixel, at the size it was made for.
    void theMapsFrameIsTheSunkenPanel()
    {
        widget_tests::WindowDriver driver;
        QWidget* box = driver.control("Picture2");
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage panel(box->size(), QImage::Format_RGB32);
        panel.fill(Qt::magenta);
        QPainter painter(&panel);
        qDrawWinPanel(&painter, panel.rect(), box->palette(), true);
        painter.end();
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                const bool inFrame = x < 2 || y < 2 || x >= panel.width() - 2 || y >= panel.height() - 2;
                if (inFrame)
                    QCOMPARE(shown.pixel(x, y), panel.pixel(x, y));
            }
        }
    }

    // A control that says it paints every pixel of its own has nothing painted
    // beneath it, neither the window's colour nor what lies under it: painted
    // alone onto nothing, at the screen's scale, it leaves no pixel unpainted.
    // Run at fractional scales too, where a frame or a picture could fall
    // short of a device pixel at its edge.
    void controlsPaintedOverNothingCoverEveryPixel()
    {
        widget_tests::WindowDriver driver;
        int checked = 0;
        for (QWidget* control : driver.form().findChildren<QWidget*>()) {
            if (!control->testAttribute(Qt::WA_OpaquePaintEvent) || !control->isVisible())
                continue;
            const qreal ratio = control->devicePixelRatioF();
            QImage painted(QSizeF(QSizeF(control->size()) * ratio).toSize(),
                           QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            control->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
            for (int y = 0; y < painted.height(); ++y) {
                for (int x = 0; x < painted.width(); ++x) {
                    if (qAlpha(painted.pixel(x, y)) != 255)
                        QFAIL(qPrintable(QStringLiteral("%1 leaves device pixel (%2, %3) unpainted")
                                             .arg(control->objectName()).arg(x).arg(y)));
                }
            }
            ++checked;
        }
        // The map's box and area, the three flag tiles and the two picture buttons.
        QCOMPARE(checked, 7);
    }

    // At its own size and at twice it, a picture is painted from where it lies
    // in the program: a copy of the map would cost every paint megabytes and
    // their time. The map and the flag tile are kept as indices into their
    // few colours, a quarter of the memory that 32-bit pixels take.
    void eachPictureIsPaintedWhereItLies()
    {
        for (std::size_t i = 0; i < window::kPictureFiles.size(); ++i) {
            const std::string_view stem = window::kPictureFiles[i].stem;
            const auto which = static_cast<window::Picture>(i);
            for (const auto& [name, ratio] : {std::pair(std::string(stem), 1.0),
                                              std::pair(window::doubleSizeStem(stem), 2.0)}) {
                const QResource built(platform::fromUtf8(window::decodedResource(name)));
                QVERIFY2(built.isValid(), name.data());
                window::BakedPictureHeader header{};
                std::memcpy(&header, built.data(), sizeof header);
                const uchar* pixels = built.data() + sizeof header
                                    + header.colours * window::kBakedColourBytes;
                const QImage shown = window::picture(which, ratio);
                QVERIFY2(shown.constBits() == pixels, name.data());
                const bool few = which == window::Picture::Map || which == window::Picture::FlagTile;
                QVERIFY2(!few || shown.format() == QImage::Format_Indexed8, name.data());
            }
        }
    }

    void aPaintShowsThePictureWhereItIsExposed_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<qreal>("screenScale");
        QTest::addColumn<QRect>("exposed");
        QTest::addColumn<QPoint>("origin");
        const QRect whole(-4, -4, 2000, 2000);
        // Starts off the picture's left edge and ends mid-row, across many strips;
        // whole screen pixels at every scale below.
        const QRect part(36, 12, 200, 140);
        for (const auto& [name, which] : {std::pair("map", window::Picture::Map),
                                          std::pair("flag tile", window::Picture::FlagTile)}) {
            for (const qreal scale : {1.0, 2.0, 1.5, 1.25, 3.0}) {
                QTest::addRow("%s at %gx, whole", name, scale) << int(which) << scale << whole << QPoint();
                QTest::addRow("%s at %gx, a part", name, scale) << int(which) << scale << part << QPoint();
            }
            // A control whose corner falls between two of the screen's pixels.
            for (const qreal scale : {1.5, 1.25}) {
                QTest::addRow("%s at %gx, a part, from between two pixels", name, scale)
                    << int(which) << scale << part << QPoint(3, 2);
            }
        }
    }

    // A picture kept as indices shows, within the exposed part only, as the
    // painter shows the same picture in 32 bits: pixel for pixel at one and at
    // two, and smoothed the same way at other scales.
    void aPaintShowsThePictureWhereItIsExposed()
    {
        QFETCH(int, which);
        QFETCH(qreal, screenScale);
        QFETCH(QRect, exposed);
        QFETCH(QPoint, origin);
        const QImage picture =
            window::picture(static_cast<window::Picture>(which), std::min(screenScale, 2.0));
        QImage wide = picture.convertToFormat(QImage::Format_RGB32);
        wide.setDevicePixelRatio(picture.devicePixelRatio());
        const QPoint at(-20, 8);
        const QSize logical = picture.deviceIndependentSize().toSize() + QSize(40, 40);
        const auto canvas = [&] {
            QImage blank(logical * screenScale, QImage::Format_RGB32);
            blank.fill(0xff123456);
            blank.setDevicePixelRatio(screenScale);
            return blank;
        };
        QImage painted = canvas();
        {
            QPainter painter(&painted);
            painter.translate(origin);
            // A paint event clips in the screen's whole pixels; a part that
            // starts between two is cut where the painter cuts it.
            if (!origin.isNull())
                painter.setClipRect(exposed);
            window::paintPicture(painter, at, picture, exposed);
        }
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, screenScale != picture.devicePixelRatio());
            painter.translate(origin);
            painter.setClipRect(exposed);
            painter.drawImage(at, wide);
        }
        // Smoothed, a screen pixel that the picture only partly covers mixes
        // the picture with what lay beneath, or takes the picture's edge.
        const QRectF covered(QPointF(at + origin) * screenScale,
                             QSizeF(picture.deviceIndependentSize()) * screenScale);
        const QRect edgeless = covered.toAlignedRect().adjusted(1, 1, -1, -1);
        const bool exact = screenScale == picture.devicePixelRatio();
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb have = painted.pixel(x, y);
                const QRgb want = expected.pixel(x, y);
                const int off = std::max({std::abs(qRed(have) - qRed(want)),
                                          std::abs(qGreen(have) - qGreen(want)),
                                          std::abs(qBlue(have) - qBlue(want))});
                const bool onEdge = !exact && covered.intersects(QRectF(x, y, 1, 1))
                                    && !edgeless.contains(x, y);
                if (off > (exact ? 0 : 2) && !onEdge)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4").arg(x).arg(y)
                                         .arg(have, 8, 16).arg(want, 8, 16)));
            }
        }
    }

    // One pointer object per picture, however many controls show it.
    void aPointerIsMadeOncePerPicture()
    {
        window::Pointers pointers;
        const QCursor& first = pointers[window::PointerPicture::CountryLabel];
        QCOMPARE(&pointers[window::PointerPicture::CountryLabel], &first);
        QVERIFY(&pointers[window::PointerPicture::Globe] != &first);
        const window::PointerFile& file = window::pointerFile(window::PointerPicture::CountryLabel);
        QCOMPARE(first.hotSpot(), QPoint(file.hotX, file.hotY));
    }
};

QTEST_MAIN(BuiltInPicturesTest)
#include "built_in_pictures_test.moc"
