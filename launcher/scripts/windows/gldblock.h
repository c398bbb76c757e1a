#pragma once
// The guild block window: a tile script branch that only the members of one guild may cross.
#include <memory>

#include "launcher/scripts/windows/block_generator.h"

namespace Ui {
class gldblock;
}

namespace vorkan {

class gldblock : public BlockGeneratorWindow {
    Q_OBJECT

public:
    explicit gldblock(QWidget* parent = nullptr);
    ~gldblock() override;

private:
    std::unique_ptr<Ui::gldblock> ui_;
};

}  // namespace vorkan
