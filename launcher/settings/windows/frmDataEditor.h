#pragma once
// The game configuration editor: shows Data.ini's main settings and saves
// them. "Annuler" only hides the window, keeping what was typed; its close
// box closes it for good.
#include <QWidget>

#include <memory>

#include "launcher/settings/data_config.h"

namespace Ui {
class frmDataEditor;
}

namespace vorkan {

class ServerStore;

class frmDataEditor : public QWidget {
    Q_OBJECT
public:
    explicit frmDataEditor(ServerStore& store, QWidget* parent = nullptr);
    ~frmDataEditor() override;

private:
    void display(const settings::DataValues& values);
    settings::DataValues collect() const;
    void save();

    ServerStore& store_;
    std::unique_ptr<Ui::frmDataEditor> ui_;
    // What the boxes showed when the file was read, or when last saved.
    settings::DataValues shown_;
};

}  // namespace vorkan
