#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace vorkan::offline {

// The About box: version, engine and credits; "Fermer" hides it.
class frmAbout final : public QWidget {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

private:
    std::unique_ptr<Ui::frmAbout> ui_;
};

}  // namespace vorkan::offline
