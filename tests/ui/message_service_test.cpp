/*
 * Checks the message helpers two ways: with RecordingMessages installed, for what each call asks
 * to show and how answers come back; and without it, where the production QMessageBox opens
 * modally and a zero-delay timer inspects and closes it from inside the box's own event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "support/recording_messages.h"

namespace vorkan::ui {
namespace {

TEST(Messages, BoxesWithoutTitleTakeTheProgramsTitle) {
    test::RecordingMessages messages;
    inform(nullptr, QStringLiteral("Fait"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Vorkan Editeur"));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Information);
}

TEST(Messages, QuestionsAreAnsweredFromTheScript) {
    test::RecordingMessages messages;
    // Only one answer is scripted: askYesNo gets No, then askOkCancel finds the script empty and
    // gets the fallback answer.
    messages.answerNext(Answer::No);
    EXPECT_FALSE(askYesNo(nullptr, QStringLiteral("Voulez-vous quitter"), QStringLiteral("Quitter"),
                          MessageIcon::Question, Answer::No));
    EXPECT_EQ(messages.shown()[0].defaultAnswer, Answer::No);
    EXPECT_TRUE(askOkCancel(nullptr, QStringLiteral("Supprimer ?")));
}

TEST(Messages, ProductionBoxesShowTheTextAsPlainText) {
    const QString text = QStringLiteral("Commande <b>Cmd</b> & <i>x</i>");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // The timer fires once the modal box runs its event loop, so the lambda finds it as the active
    // modal widget; accept ends that loop and lets inform return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) shown = label->text();
        box->accept();
    });
    inform(nullptr, text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

TEST(Messages, ALongListWaitsBehindAFrenchDetailsButton) {
    QStringList names;
    bool detailsShown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QPushButton* details = nullptr;
        for (auto* button : box->buttons()) {
            // The button with the action role is taken as the details button; its caption is read
            // before, between and after two clicks.
            if (box->buttonRole(button) == QMessageBox::ActionRole) details = qobject_cast<QPushButton*>(button);
        }
        ASSERT_NE(details, nullptr);
        names << details->text();
        details->click();
        // Processing events lets each click update the caption and the text area before they are
        // read.
        QApplication::processEvents();
        names << details->text();
        const auto* area = box->findChild<QTextEdit*>();
        detailsShown = area && area->isVisible() && area->toPlainText() == QStringLiteral("ligne 1\nligne 2");
        details->click();
        QApplication::processEvents();
        names << details->text();
        box->accept();
    });
    warn(nullptr, QStringLiteral("Résumé"), {}, QStringLiteral("ligne 1\nligne 2"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("Afficher les détails"), QStringLiteral("Masquer les détails"),
                                  QStringLiteral("Afficher les détails")}));
    EXPECT_TRUE(detailsShown);
}

}  // namespace
}  // namespace vorkan::ui
