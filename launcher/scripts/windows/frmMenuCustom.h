#pragma once
// The custom menu generator: the menu's settings, texts and pictures added
// one at a time, and the script that shows that menu in the game. Writes no
// file; what was added lives as long as the window.
#include <QWidget>

#include <memory>

#include "launcher/scripts/custom_menu.h"

namespace Ui {
class frmMenuCustom;
}

namespace vorkan {

class frmMenuCustom : public QWidget {
    Q_OBJECT

public:
    explicit frmMenuCustom(QWidget* parent = nullptr);
    ~frmMenuCustom() override;

private:
    void showTextFrame();
    void showPictureFrame();
    void addText();
    void addPicture();
    void generate();

    std::unique_ptr<Ui::frmMenuCustom> ui_;
    scripts::CustomMenuScript script_;
};

}  // namespace vorkan
