#pragma once
// What the two tile block windows share: three inputs, a button that
// rebuilds the branch, an output box.
#include <QWidget>

#include <string>

#include "launcher/scripts/generators.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorkan {

class BlockGeneratorWindow : public QWidget {
    Q_OBJECT

public:
    using Code = std::string (*)(const scripts::BlockInputs&);

protected:
    BlockGeneratorWindow(Code code, QWidget* parent);
    // Called once the window's controls exist.
    void bind(QLineEdit* caseNumber, QLineEdit* condition, QLineEdit* message, QPushButton* generate,
              QPlainTextEdit* output);

private:
    void generate();

    Code code_;
    QLineEdit* caseNumber_ = nullptr;
    QLineEdit* condition_ = nullptr;
    QLineEdit* message_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
};

}  // namespace vorkan
