#pragma once
// What the two account windows share: their frame and their password boxes.
class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vorkan::accounts {

// A fixed-size tool window at its designed size, centred on the screen.
void makeFixedToolWindow(QWidget* window);

// Passwords stay masked unless the administrator presses the toggle beside
// the box; the toggle is released (and the password masked) by concealAgain.
void makeSecretField(QLineEdit* field, QAbstractButton* toggle);
void concealAgain(QAbstractButton* toggle);

}  // namespace vorkan::accounts
