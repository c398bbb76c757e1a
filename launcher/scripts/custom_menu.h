#pragma once
// The script that shows a custom in-game menu: one CustomMenuShow call, then
// the CustomMenuLabel and CustomMenuPicture lines added since the generator
// window opened. Windows-1252 in and out; inputs inserted as typed.
#include <string>

namespace vorkan::scripts {

struct MenuLabel {
    std::string number = "0";
    std::string text;
    std::string top = "10";
    std::string left = "10";
    std::string fontSize = "12";
    std::string colour;
    std::string alignment;
    std::string width = "100";
    std::string height = "15";
};

struct MenuPicture {
    std::string number = "1";
    std::string path = "\\GUI\\image.png";
    std::string top = "10";
    std::string left = "10";
};

struct MenuWindow {
    std::string title;
    std::string picture = "\\GUI\\Menuperso.png";
    bool closable = true;
};

// One line each, without line break; the left position comes before the top.
std::string menuLabelLine(const MenuLabel& label);
std::string menuPictureLine(const MenuPicture& picture);

class CustomMenuScript {
public:
    // Each returns the line it added.
    std::string addLabel(const MenuLabel& label);
    std::string addPicture(const MenuPicture& picture);

    std::string generate(const MenuWindow& window) const;

private:
    std::string labels_;    // every line added, each followed by CR LF
    std::string pictures_;  // every line added, each followed by CR LF
};

}  // namespace vorkan::scripts
