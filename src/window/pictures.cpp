#include "window/pictures.h"

#include <QResource>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/qt_text.h"
#include "window/baked_picture.h"

// Outside any namespace, as the resource system requires.
static void registerPictureResources()
{
    Q_INIT_RESOURCE(decoded_pictures);
}

namespace window {

namespace {

using platform::fromUtf8;

// Rows of a picture kept as indices widened at a time, and rows of the screen
// smoothed at a time: enough for each copy to be worth its call, few enough
// that a strip of the map at twice the size takes 80 KB (about 130 KB with the
// rows the smoothing reads at 1.5).
constexpr int kStripRows = 16;
// How far beside a screen pixel the painter's smoothing reads the picture, in
// the picture's pixels, with a pixel to spare for rounding.
constexpr int kSmoothingReach = 2;

void registerResourcesOnce()
{
    static const bool registered = (registerPictureResources(), true);
    (void)registered;
}

bool validHeader(const BakedPictureHeader& header, qint64 size)
{
    const auto format = static_cast<QImage::Format>(header.format);
    const bool indexed = format == QImage::Format_Indexed8;
    const quint32 pixelBytes = indexed ? 1 : 4;
    return header.magic == kBakedPictureMagic
        && (indexed || format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        && header.width > 0 && header.height > 0
        && header.bytesPerLine % 4 == 0 && header.bytesPerLine / pixelBytes >= header.width
        && (indexed ? header.colours > 0 && header.colours <= kBakedLargestColourTable
                    : header.colours == 0)
        && size == qint64(sizeof header) + qint64(header.colours) * kBakedColourBytes
                       + qint64(header.bytesPerLine) * header.height;
}

// The picture built into the program decoded, painted straight from the
// program's own read-only image where it lies: nothing is copied, and only
// what is painted of it is ever read in.
QImage decodedImage(std::string_view stem)
{
    registerResourcesOnce();
    const QResource resource(fromUtf8(decodedResource(stem)));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* data = resource.data();
    BakedPictureHeader header{};
    if (data == nullptr || resource.size() < qint64(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    if (!validHeader(header, resource.size()))
        return {};
    const uchar* table = data + sizeof header;
    const uchar* pixels = table + qsizetype(header.colours) * kBakedColourBytes;
    QImage image(pixels, int(header.width), int(header.height), qsizetype(header.bytesPerLine),
                 static_cast<QImage::Format>(header.format));
    if (header.colours > 0) {
        QList<QRgb> colours(header.colours);
        std::memcpy(colours.data(), table, colours.size() * sizeof(QRgb));
        image.setColorTable(colours);
    }
    const bool aligned = reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
    return aligned ? image : image.copy();
}

// A pointer's picture for a screen of the given scale, from its copy at twice
// the size: the window system shows a pointer pixel for pixel, so it is made
// in the screen's own pixels, smoothly resampled at any scale but two, so that
// no line of it is dropped or doubled.
QImage atScale(QImage doubleSize, QSize logicalSize, qreal devicePixelRatio)
{
    const QSize device(qRound(logicalSize.width() * devicePixelRatio),
                       qRound(logicalSize.height() * devicePixelRatio));
    if (device != doubleSize.size()) {
        // Smooth scaling mixes colours, so it works in full colour.
        const QImage::Format format = doubleSize.hasAlphaChannel()
                                          ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        doubleSize = doubleSize.convertToFormat(format).scaled(device, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
    }
    doubleSize.setDevicePixelRatio(devicePixelRatio);
    return doubleSize;
}

// The pointer handed to the window system in the screen's own pixels, as
// large as the desktop's own pointers there; its hot spot is the device pixel
// that holds the centre of the picture's pointing pixel.
QCursor scaledPointer(const PointerFile& file, qreal devicePixelRatio)
{
    QImage image = atScale(decodedImage(doubleSizeStem(file.stem)),
                           QSize(kPointerSide, kPointerSide), devicePixelRatio);
    image.setDevicePixelRatio(1.0);
    const auto scaled = [devicePixelRatio](int hot) {
        return int(std::floor((hot + 0.5) * devicePixelRatio));
    };
    return QCursor(QPixmap::fromImage(image), scaled(file.hotX), scaled(file.hotY));
}

// One row of indices looked up in the colour table. Told that the pointers
// never overlap, and given the count as a plain number, the compiler keeps the
// loop to a load, a lookup and a store a pixel: a bound read through a
// rectangle would be read again after every store.
void widenRow(const uchar* __restrict indices, QRgb* __restrict pixels, int count,
              const QRgb* __restrict table)
{
#pragma GCC unroll 8
    for (int x = 0; x < count; ++x)
        pixels[x] = table[indices[x]];
}

// The picture's pixels in `area` widened to 32 bits. The area may reach past
// the picture's edges, where the edge pixels repeat, as they do for the
// painter's smoothing.
QImage widened(const QImage& picture, const QRect& area, const QRgb* table)
{
    QImage strip(area.size(), QImage::Format_RGB32);
    const int lastRow = picture.height() - 1;
    const int lastColumn = picture.width() - 1;
    const int left = area.left();
    const int width = area.width();
    const bool inside = left >= 0 && area.right() <= lastColumn;
    for (int row = 0; row < area.height(); ++row) {
        const uchar* indices = picture.constScanLine(std::clamp(area.top() + row, 0, lastRow));
        auto* pixels = reinterpret_cast<QRgb*>(strip.scanLine(row));
        if (inside) {
            widenRow(indices + left, pixels, width, table);
        } else {
            for (int x = 0; x < width; ++x)
                pixels[x] = table[indices[std::clamp(left + x, 0, lastColumn)]];
        }
    }
    return strip;
}

// The painter has no quick way with a picture kept as indices into its
// colours: it widens every pixel through its general path, in pieces on the
// toolkit's worker threads, each time the picture is painted, and at other
// scales than the picture's it smooths from the indices as well. Here only
// the part that shows is widened, a strip of rows at a time into a small
// 32-bit strip, which is copied as it lies where the screen's pixels are the
// picture's, and otherwise first resampled smoothly into a band of the
// screen's own pixels, from the strip and the rows beside it that the
// smoothing reads.
void paintIndices(QPainter& painter, QPoint at, const QImage& picture, const QRect& exposed)
{
    const QRect shown = exposed & QRect(at, picture.deviceIndependentSize().toSize());
    if (shown.isEmpty())
        return;
    // Every index finds a colour, whatever the picture holds.
    QList<QRgb> colours = picture.colorTable();
    colours.resize(kBakedLargestColourTable, qRgb(0, 0, 0));
    const QRgb* table = colours.constData();
    const qreal pictureScale = picture.devicePixelRatio();
    const qreal screenScale = painter.device()->devicePixelRatio();

    if (qFuzzyCompare(screenScale, pictureScale)) {
        const QRect source((shown.topLeft() - at) * pictureScale, shown.size() * pictureScale);
        for (int top = source.top(); top <= source.bottom(); top += kStripRows) {
            const QRect rows(source.left(), top, source.width(),
                             std::min(kStripRows, source.bottom() + 1 - top));
            QImage strip = widened(picture, rows, table);
            strip.setDevicePixelRatio(pictureScale);
            painter.drawImage(QPointF(at) + QPointF(rows.topLeft()) / pictureScale, strip);
        }
        return;
    }

    // In the screen's pixels, counted from the device's own corner: a control
    // can start between two of them, so the painter's origin may too. Where the
    // picture's corner falls, and the part that shows.
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const qreal screenPerPicturePixel = screenScale / pictureScale;
    const QPointF corner = origin + QPointF(at) * screenScale;
    const QRect screen = QRectF(origin + QPointF(shown.topLeft()) * screenScale,
                                QSizeF(shown.size()) * screenScale)
                             .toAlignedRect();
    // The picture's pixels under the screen's from `from` to `to` from its corner,
    // with those beside them that the smoothing reads.
    const auto underScreen = [screenPerPicturePixel](qreal from, qreal to) {
        return std::pair(int(std::floor(from / screenPerPicturePixel)) - kSmoothingReach,
                         int(std::ceil(to / screenPerPicturePixel)) + kSmoothingReach);
    };
    const auto [left, right] = underScreen(screen.left() - corner.x(), screen.right() + 1 - corner.x());
    QImage band(screen.width(), kStripRows, QImage::Format_RGB32);
    QPainter resampler(&band);
    resampler.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = screen.top(); top <= screen.bottom(); top += kStripRows) {
        const int rows = std::min(kStripRows, screen.bottom() + 1 - top);
        const auto [first, last] = underScreen(top - corner.y(), top + rows - corner.y());
        const QImage strip = widened(picture, QRect(left, first, right - left, last - first), table);
        resampler.drawImage(QRectF(corner.x() + left * screenPerPicturePixel - screen.left(),
                                   corner.y() + first * screenPerPicturePixel - top,
                                   strip.width() * screenPerPicturePixel,
                                   strip.height() * screenPerPicturePixel),
                            strip);
        // Copied pixel for pixel into the screen's.
        painter.drawImage(QRectF((QPointF(screen.left(), top) - origin) / screenScale,
                                 QSizeF(screen.width(), rows) / screenScale),
                          band, QRectF(0, 0, screen.width(), rows));
    }
}

} // namespace

QImage picture(Picture which, qreal devicePixelRatio)
{
    const PictureFile& file = pictureFile(which);
    if (devicePixelRatio <= 1.0)
        return decodedImage(file.stem);
    QImage doubleSize = decodedImage(doubleSizeStem(file.stem));
    doubleSize.setDevicePixelRatio(2.0);
    return doubleSize;
}

void paintPicture(QPainter& painter, QPoint at, const QImage& picture, const QRect& exposed)
{
    if (picture.format() == QImage::Format_Indexed8) {
        paintIndices(painter, at, picture, exposed);
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(at, picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

Pointers::Pointers(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio) {}

const QCursor& Pointers::operator[](PointerPicture which)
{
    std::optional<QCursor>& made = made_[static_cast<std::size_t>(which)];
    if (made)
        return *made;
    const PointerFile& file = pointerFile(which);
    if (devicePixelRatio_ == 1.0)
        made.emplace(QPixmap::fromImage(decodedImage(file.stem)), file.hotX, file.hotY);
    else
        made.emplace(scaledPointer(file, std::min(devicePixelRatio_, kLargestPointerScale)));
    return *made;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : kIconSides)
        icon.addPixmap(QPixmap::fromImage(decodedImage(iconStem(side))));
    return icon;
}

} // namespace window
