// Draws the main menu's icons and writes them as PNG files into the folder
// given as argument (launcher/windows/icons). Run by hand after a change:
//   ninja -C build vorkan_draw_icons && build/launcher/windows/icons/vorkan_draw_icons launcher/windows/icons
// Each icon is a white symbol on a coloured tile, readable at 25 x 25.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

constexpr int kSize = 25;
const QColor kKey(0xE0, 0xE0, 0xE0);  // the menu's transparent colour, never used in an icon

using Symbol = std::function<void(QPainter&)>;

// Round caps and joins keep line ends and corners rounded instead of square.
QPen whitePen(qreal width) {
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Paints a shaded rounded tile and then the symbol on top, both in the 25-unit space. The image
// starts transparent, so the corners outside the rounded rectangle stay clear in the PNG.
QImage drawIcon(int size, const QColor& tile, const Symbol& symbol) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The factor is 1 for the 25-pixel menu icons and 2.56 for the 64-pixel window icon.
    painter.scale(size / qreal(kSize), size / qreal(kSize));
    // The gradient runs from top to bottom of the unscaled square: the tile colour 25% lighter at
    // the top and 15% darker at the bottom, inside a border darker still.
    QLinearGradient shade(0, 0, 0, kSize);
    shade.setColorAt(0, tile.lighter(125));
    shade.setColorAt(1, tile.darker(115));
    painter.setPen(QPen(tile.darker(160), 1));
    painter.setBrush(shade);
    // Offset by half a unit so the 1-unit border covers whole pixels at scale 1.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 5, 5);
    symbol(painter);
    painter.end();
    // A pixel of exactly the key colour would show as a hole in the menu.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (image.pixelColor(x, y) == kKey) image.setPixelColor(x, y, QColor(0xE1, 0xE1, 0xE1));
        }
    }
    return image;
}

// A head circle above a shoulder shape, closed by a straight line between the curve's two ends on
// row 21.
void person(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.5, 8), 4, 4);
    QPainterPath body;
    body.moveTo(4.5, 21);
    body.cubicTo(4.5, 13, 20.5, 13, 20.5, 21);
    body.closeSubpath();
    p.drawPath(body);
}

// A ring on the left, a shaft to the right edge and two teeth hanging from the shaft.
void key(QPainter& p) {
    p.setPen(whitePen(2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 12.5), 3.6, 3.6);
    p.drawLine(QPointF(11.6, 12.5), QPointF(20.5, 12.5));
    p.drawLine(QPointF(17.5, 12.5), QPointF(17.5, 16.5));
    p.drawLine(QPointF(20.5, 12.5), QPointF(20.5, 16));
}

// A diagonal shaft, a filled head at the top right and two short strokes at the tail as fletching.
void arrow(QPainter& p) {
    p.setPen(whitePen(2.2));
    p.drawLine(QPointF(6, 19), QPointF(18, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(20.5, 4.5), QPointF(19.5, 11.5), QPointF(13.5, 5.5)}));
    p.setPen(whitePen(1.6));
    p.drawLine(QPointF(4, 17), QPointF(7.5, 20.5));
    p.drawLine(QPointF(4, 21), QPointF(6, 19));
}

// Works around the centre, so eight teeth each turned 45° make one full turn of 360°. The ring
// path holds two circles and fills by the path's default odd-even rule, which leaves the inner
// circle as a hole.
void gear(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.translate(12.5, 12.5);
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-2, -9.5, 4, 5), 1, 1);
        p.rotate(45);
    }
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 6.5, 6.5);
    ring.addEllipse(QPointF(0, 0), 2.6, 2.6);
    p.drawPath(ring);
    p.resetTransform();
}

void bubble(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 4.5, 18, 12), 4, 4);
    p.drawPolygon(QPolygonF({QPointF(7, 15), QPointF(7, 21.5), QPointF(13, 15)}));
}

// Text is centred in a 25 × 24 box, one unit short, which lifts it slightly. The pixel size is in
// the scaled space: 15 units are 15 pixels at 25 and about 38 at 64.
void textSymbol(QPainter& p, const QString& text, int pixels) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, kSize, kSize - 1), Qt::AlignCenter, text);
}

void code(QPainter& p) {
    textSymbol(p, QStringLiteral("{}"), 15);
}

// A white body with a clipped corner; the shutter and label are filled in the backup tile's own
// blue so they read as cut-outs. A small white rectangle then sits on the shutter.
void floppy(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath disk;
    disk.moveTo(5, 5);
    disk.lineTo(17, 5);
    disk.lineTo(20, 8);
    disk.lineTo(20, 20);
    disk.lineTo(5, 20);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(QColor(40, 70, 130));
    p.drawRect(QRectF(8, 5, 8, 5));
    p.drawRect(QRectF(8, 13, 9, 7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 6, 2, 3));
}

// Four cubic curves make the heart. A cross in the tile's red is drawn over it.
void heart(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath shape;
    shape.moveTo(12.5, 21);
    shape.cubicTo(2, 14, 3, 5, 8.5, 5);
    shape.cubicTo(11, 5, 12.5, 7, 12.5, 8.5);
    shape.cubicTo(12.5, 7, 14, 5, 16.5, 5);
    shape.cubicTo(22, 5, 23, 14, 12.5, 21);
    p.drawPath(shape);
    p.setPen(QPen(QColor(190, 40, 50), 2.2));
    p.drawLine(QPointF(12.5, 8.5), QPointF(12.5, 15.5));
    p.drawLine(QPointF(9, 12), QPointF(16, 12));
}

// An outlined frame with a filled header bar and three rows below it.
void menuList(QPainter& p) {
    p.setPen(whitePen(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, 16, 16), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 16, 4));
    // The rows start at 10.5, 13.8 and 17.1. The last ends at 18.9, inside the frame's bottom at
    // 20.5.
    for (int row = 0; row < 3; ++row) p.drawRect(QRectF(7.5, 10.5 + row * 3.3, 10, 1.8));
}

// A cap, a flask with a narrow neck and a round bottom, and liquid in the tile's green.
void potion(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 3.5, 5, 2));
    QPainterPath flask;
    flask.moveTo(10.5, 5.5);
    flask.lineTo(14.5, 5.5);
    flask.lineTo(14.5, 10);
    flask.cubicTo(22, 12, 21.5, 21.5, 12.5, 21.5);
    flask.cubicTo(3.5, 21.5, 3, 12, 10.5, 10);
    flask.closeSubpath();
    p.drawPath(flask);
    p.setBrush(QColor(60, 150, 90));
    p.drawEllipse(QPointF(12.5, 16.5), 5, 3.5);
}

void cross(QPainter& p) {
    p.setPen(whitePen(3));
    p.drawLine(QPointF(7.5, 7.5), QPointF(17.5, 17.5));
    p.drawLine(QPointF(17.5, 7.5), QPointF(7.5, 17.5));
}

// The outline, a narrower meridian ellipse, the equator and two lines of latitude.
void globe(QPainter& p) {
    p.setPen(whitePen(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12.5, 12.5), 8, 8);
    p.drawEllipse(QPointF(12.5, 12.5), 3.5, 8);
    p.drawLine(QPointF(4.5, 12.5), QPointF(20.5, 12.5));
    p.drawLine(QPointF(6, 8), QPointF(19, 8));
    p.drawLine(QPointF(6, 17), QPointF(19, 17));
}

// A shield with a brown chevron drawn over it.
void emblem(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath shield;
    shield.moveTo(5, 4);
    shield.lineTo(20, 4);
    shield.lineTo(20, 12);
    shield.cubicTo(20, 17, 16, 20, 12.5, 22);
    shield.cubicTo(9, 20, 5, 17, 5, 12);
    shield.closeSubpath();
    p.drawPath(shield);
    p.setPen(QPen(QColor(120, 60, 20), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(8.5, 7.5), QPointF(12.5, 17), QPointF(16.5, 7.5)}));
}

// File name without extension, tile colour, symbol and output size in pixels. The size defaults to
// the 25-unit drawing size, so only the window icon gives its own.
struct Icon {
    const char* file;
    QColor tile;
    Symbol symbol;
    int size = kSize;
};

}  // namespace

// A QGuiApplication must exist before fonts and painting are used, so it is created before the
// argument check. Returns 2 for wrong usage and 1 at the first failed save, writing no icon after
// it; returns 0 otherwise.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: vorkan_draw_icons <output folder>\n";
        return 2;
    }
    // QDir only joins paths here and does not create the folder, so a missing folder makes the
    // first save fail.
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const Icon icons[] = {
        {"classes", QColor(52, 104, 180), person},    {"accounts", QColor(30, 128, 128), key},
        {"projectiles", QColor(176, 110, 40), arrow}, {"data", QColor(80, 96, 128), gear},
        {"messages", QColor(50, 150, 70), bubble},    {"scripts", QColor(120, 70, 160), code},
        {"backup", QColor(40, 70, 130), floppy},      {"regen", QColor(190, 40, 50), heart},
        {"menus", QColor(200, 140, 20), menuList},    {"offline", QColor(60, 150, 90), potion},
        {"quit", QColor(200, 45, 40), cross},         {"web", QColor(40, 130, 200), globe},
        {"window", QColor(200, 140, 40), emblem, 64},
    };
    for (const auto& icon : icons) {
        // For example "classes" becomes <folder>/classes.png; QImage picks the format from the
        // .png suffix.
        const QString file = output.filePath(QLatin1String(icon.file) + QStringLiteral(".png"));
        if (!drawIcon(icon.size, icon.tile, icon.symbol).save(file)) {
            QTextStream(stderr) << "échec : " << file << "\n";
            return 1;
        }
    }
    return 0;
}
