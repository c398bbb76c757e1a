/*
 * Block generator window shared by the tile block forms. The stored code function turns the case
 * number, condition and message boxes into script text for the output box. The widgets arrive
 * through bind, which also connects the button.
 */
#include "launcher/scripts/windows/block_generator.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "launcher/scripts/windows/script_view.h"
#include "ui/text.h"
#include "ui/windows.h"

namespace vorkan {

// Widget pointers stay unset until bind runs, and generate reads them through those pointers.
BlockGeneratorWindow::BlockGeneratorWindow(Code code, QWidget* parent) : QWidget(parent), code_(code) {}

void BlockGeneratorWindow::bind(QLineEdit* caseNumber, QLineEdit* condition, QLineEdit* message, QPushButton* generate,
                                QPlainTextEdit* output) {
    // The generate button is not stored; it is only connected below, while the three boxes and the
    // output are kept for generate.
    caseNumber_ = caseNumber;
    condition_ = condition;
    message_ = message;
    output_ = output;
    ui::makeFixedWindow(this);
    connect(generate, &QPushButton::clicked, this, &BlockGeneratorWindow::generate);
}

void BlockGeneratorWindow::generate() {
    // Boxes are read in BlockInputs field order: case number, condition, message.
    const scripts::BlockInputs inputs{ui::toBytes(caseNumber_->text()), ui::toBytes(condition_->text()),
                                      ui::toBytes(message_->text())};
    scripts::showScript(output_, code_(inputs));
}

}  // namespace vorkan
