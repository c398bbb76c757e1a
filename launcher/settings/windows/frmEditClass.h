#pragma once
// The class editor: creates a new character class file under the first free
// number, with previews of the male and female sprites.
#include <QWidget>

#include <memory>

class QLabel;
class QTimer;

namespace Ui {
class frmEditClass;
}

namespace vorkan {

class ServerStore;

class frmEditClass : public QWidget {
    Q_OBJECT

public:
    // How often the preview height is brought in step with TaillePersos.
    static constexpr int kSpriteSizePollMs = 250;

    explicit frmEditClass(ServerStore& store, QWidget* parent = nullptr);
    ~frmEditClass() override;

private:
    void showMaleSprite(int row);
    void showFemaleSprite(int row);
    void showSprite(QLabel* caption, QLabel* sheet, int row);
    void followSpriteSize();
    void send();
    void announceClass(int number);

    ServerStore& store_;
    std::unique_ptr<Ui::frmEditClass> ui_;
    QTimer* timer_;
    int cellHeight_ = 0;
};

}  // namespace vorkan
