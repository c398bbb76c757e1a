/*
 * Keeps the picture as one row-major vector of width × height colours, with pixel (x, y) at index
 * y × width + x, all set to the background at construction. Every drawing routine goes through
 * set, which drops points outside the picture, so shapes may run past the edges; pixel does no
 * such check and needs coordinates inside. bmpBytes writes the 54-byte header, then the rows
 * bottom-up as blue, green, red, each padded to four bytes.
 */
#include "art/bitmap.h"

#include <cstdlib>

namespace vorkan::art {
namespace {

// Appends the low `bytes` bytes of value, least significant first: 54 in four bytes gives 0x36, 0,
// 0, 0.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

Rgb Bitmap::pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Bitmap::set(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

void Bitmap::fillRect(int x, int y, int width, int height, Rgb colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) set(column, row, colour);
    }
}

// Sets every point whose squared distance from the centre is at most radius squared: radius 2
// covers 13 pixels, and radius 0 covers only the centre.
void Bitmap::fillCircle(int cx, int cy, int radius, Rgb colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius) set(cx + dx, cy + dy, colour);
        }
    }
}

void Bitmap::line(int x0, int y0, int x1, int y1, Rgb colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        // Integer stepping: both end points are drawn, and on a diagonal step both tests below
        // pass in the same round.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

std::string Bitmap::bmpBytes() const {
    // Rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes, rounded up to 16.
    const int rowSize = (width_ * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<std::uint32_t>(rowSize * height_);
    std::string out;
    out += "BM";
    putLittleEndian(out, 54 + imageSize, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 54, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, static_cast<std::uint32_t>(width_), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(height_), 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 24, 2);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, imageSize, 4);
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb c = pixel(x, y);
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
        }
        out.append(static_cast<std::size_t>(rowSize - width_ * 3), '\0');
    }
    return out;
}

}  // namespace vorkan::art
