#include "pictures.h"

#include <QPainter>

#include "store/server_store.h"

namespace vorkan::ui {

QImage loadSheet(const ServerStore& store, std::string_view relative) {
    const auto bytes = store.readFile(relative);
    if (!bytes) return {};
    const auto& data = bytes.value();
    return QImage::fromData(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())));
}

QImage cellOf(const QImage& sheet, const QRect& cell) {
    QImage result(cell.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter painter(&result);
    painter.drawImage(QPoint(0, 0), sheet, cell);
    return result;
}

}  // namespace vorkan::ui
