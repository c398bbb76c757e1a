#pragma once
// The generator and library windows keep the size their form gives them and
// offer only a close box.
class QWidget;

namespace vorkan::scripts {

void fixWindowFrame(QWidget* window);

}  // namespace vorkan::scripts
