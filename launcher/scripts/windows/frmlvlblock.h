#pragma once
// The level block window: a tile script branch that only players of a minimum level may cross.
#include <memory>

#include "launcher/scripts/windows/block_generator.h"

namespace Ui {
class frmlvlblock;
}

namespace vorkan {

class frmlvlblock : public BlockGeneratorWindow {
    Q_OBJECT

public:
    explicit frmlvlblock(QWidget* parent = nullptr);
    ~frmlvlblock() override;

private:
    std::unique_ptr<Ui::frmlvlblock> ui_;
};

}  // namespace vorkan
