#pragma once
// A small true-colour picture that can be drawn on and saved as a 24-bit
// Windows bitmap, the format of the server's sprite sheets.
#include <cstdint>
#include <string>
#include <vector>

namespace vorkan::art {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Bitmap {
public:
    Bitmap(int width, int height, Rgb background = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int x, int y) const;

    // Drawing clips at the edges.
    void set(int x, int y, Rgb colour);
    void fillRect(int x, int y, int width, int height, Rgb colour);
    void fillCircle(int cx, int cy, int radius, Rgb colour);
    void line(int x0, int y0, int x1, int y1, Rgb colour);

    // The bytes of a bottom-up 24-bit BMP file.
    std::string bmpBytes() const;

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

}  // namespace vorkan::art
