/*
 * Checks the text that CustomMenuScript builds. addLabel and addPicture return each call line as
 * it is stored. generate writes a CustomMenuShow line, then every label under 'Partie textes, then
 * every picture under 'Partie images, each line ending in CRLF.
 */
#include <gtest/gtest.h>

#include "launcher/scripts/custom_menu.h"

namespace vorkan::scripts {
namespace {

TEST(CustomMenu, ExampleMenuWithOneTextAndOnePicture) {
    CustomMenuScript script;
    MenuLabel label;
    label.text = "Bienvenue";
    // A label with only its text set gives number 0, position 10, 10, size 12, two empty fields,
    // width 100 and height 15; an empty picture gives number 1 and \GUI\image.png at 10, 10.
    EXPECT_EQ(script.addLabel(label), "Call CustomMenuLabel(Index, 0, \"Bienvenue\", 10, 10, 12, , , 100, 15)");
    EXPECT_EQ(script.addPicture({}), "Call CustomMenuPicture(Index, 1, \"\\GUI\\image.png\", 10, 10)");
    MenuWindow window;
    window.title = "Menu";

    EXPECT_EQ(script.generate(window),
              "Call CustomMenuShow(index, \"Menu\", \"\\GUI\\Menuperso.png\", 1)\r\n"
              "'Partie textes\r\n"
              "Call CustomMenuLabel(Index, 0, \"Bienvenue\", 10, 10, 12, , , 100, 15)\r\n"
              "'Partie images\r\n"
              "Call CustomMenuPicture(Index, 1, \"\\GUI\\image.png\", 10, 10)\r\n");
}

TEST(CustomMenu, NothingAddedGivesThreeLines) {
    MenuWindow window;
    // The closable flag is the last CustomMenuShow argument: false gives 0, and the default window
    // gives 1.
    window.closable = false;
    EXPECT_EQ(CustomMenuScript().generate(window),
              "Call CustomMenuShow(index, \"\", \"\\GUI\\Menuperso.png\", 0)\r\n'Partie textes\r\n'Partie images\r\n");
}

TEST(CustomMenu, LeftComesBeforeTopAndRepeatsAreKept) {
    CustomMenuScript script;
    // The third and fourth fields, "20" and "40", come out swapped as 40, 20, as do the picture's
    // "5" and "7" as 7, 5. Adding the same label twice keeps two identical lines.
    MenuLabel label{"3", "Or", "20", "40", "9", "255", "1", "60", "12"};
    MenuPicture picture{"2", "\\GUI\\or.png", "5", "7"};
    script.addLabel(label);
    script.addLabel(label);
    script.addPicture(picture);

    const std::string line = "Call CustomMenuLabel(Index, 3, \"Or\", 40, 20, 9, 255, 1, 60, 12)\r\n";
    EXPECT_EQ(script.generate({}),
              "Call CustomMenuShow(index, \"\", \"\\GUI\\Menuperso.png\", 1)\r\n'Partie textes\r\n" + line + line +
                  "'Partie images\r\n" + "Call CustomMenuPicture(Index, 2, \"\\GUI\\or.png\", 7, 5)\r\n");
}

}  // namespace
}  // namespace vorkan::scripts
