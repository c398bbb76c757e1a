#pragma once
// The quest generator: two Case branches of a two-step quest, built from the
// form for the user to copy into scripted tiles or NPCs. Writes no file.
#include <QWidget>

#include <memory>

namespace Ui {
class Quete;
}

namespace vorkan {

class Quete : public QWidget {
    Q_OBJECT

public:
    explicit Quete(QWidget* parent = nullptr);
    ~Quete() override;

private:
    void createQuest();

    std::unique_ptr<Ui::Quete> ui_;
};

}  // namespace vorkan
