#include "pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include <limits>

#include "store/server_store.h"

namespace vorkan::ui {
namespace {

// Far enough from the limits of `int` that the painter's arithmetic stays safe.
bool fitsInInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() / 2 && value <= std::numeric_limits<int>::max() / 2;
}

// A bitmap holds at most 4 bytes per pixel, after its headers and colour table.
constexpr std::uintmax_t kSheetFileLimit = 4 * kSheetPixelLimit + (64 << 10);

}  // namespace

QImage loadSheet(const ServerStore& store, std::string_view relative) {
    const auto bytes = store.readFile(relative, kSheetFileLimit);
    if (!bytes) return {};
    auto data = QByteArray::fromRawData(bytes.value().data(), static_cast<qsizetype>(bytes.value().size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Sheets are bitmaps: another decoder, chosen from the content, could
    // trust what a damaged file declares and reserve gigabytes.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The size the header declares, checked before any pixel is read.
    const auto size = reader.size();
    if (!size.isValid() || static_cast<std::int64_t>(size.width()) * size.height() > kSheetPixelLimit) return {};
    QImage image;
    if (!reader.read(&image)) return {};
    // An indexed bitmap may hold pixel values past its colour table, and the
    // painter reads such a table without bounds; the conversion pads the table.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage cellOf(const QImage& sheet, const SheetCell& cell) {
    if (cell.width <= 0 || cell.height <= 0 || !fitsInInt(cell.width) || !fitsInInt(cell.height)) return {};
    QImage result(static_cast<int>(cell.width), static_cast<int>(cell.height), QImage::Format_RGB32);
    result.fill(Qt::black);
    if (!fitsInInt(cell.x) || !fitsInInt(cell.y)) return result;
    QPainter painter(&result);
    painter.drawImage(QPoint(0, 0), sheet,
                      QRect(static_cast<int>(cell.x), static_cast<int>(cell.y), result.width(), result.height()));
    return result;
}

}  // namespace vorkan::ui
