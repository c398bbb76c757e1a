/*
 * Builds a custom menu script. Two free functions each format one call line. CustomMenuScript
 * keeps the added lines in two buffers, and generate puts the CustomMenuShow call first, then the
 * text lines, then the picture lines.
 */
#include "launcher/scripts/custom_menu.h"

#include "launcher/scripts/script_text.h"

namespace vorkan::scripts {

std::string menuLabelLine(const MenuLabel& l) {
    // Fields are spliced in as typed and only the text is quoted; with the defaults, a label line
    // ends "10, 10, 12, , , 100, 15)".
    return "Call CustomMenuLabel(Index, " + l.number + ", \"" + l.text + "\", " + l.left + ", " + l.top + ", " +
           l.fontSize + ", " + l.colour + ", " + l.alignment + ", " + l.width + ", " + l.height + ")";
}

std::string menuPictureLine(const MenuPicture& p) {
    return "Call CustomMenuPicture(Index, " + p.number + ", \"" + p.path + "\", " + p.left + ", " + p.top + ")";
}

std::string CustomMenuScript::addLabel(const MenuLabel& label) {
    auto line = menuLabelLine(label);
    // The buffer keeps every line added so far, and nothing here clears it, so each later generate
    // includes every earlier label.
    labels_ += line + std::string(kCrLf);
    return line;
}

std::string CustomMenuScript::addPicture(const MenuPicture& picture) {
    auto line = menuPictureLine(picture);
    pictures_ += line + std::string(kCrLf);
    return line;
}

std::string CustomMenuScript::generate(const MenuWindow& w) const {
    const std::string crlf(kCrLf);
    // Labels always come before pictures, whatever order they were added in. Closable becomes 1 or
    // 0, and each section header is followed by CR LF.
    return "Call CustomMenuShow(index, \"" + w.title + "\", \"" + w.picture + "\", " + (w.closable ? "1" : "0") + ")" +
           crlf + "'Partie textes" + crlf + labels_ + "'Partie images" + crlf + pictures_;
}

}  // namespace vorkan::scripts
