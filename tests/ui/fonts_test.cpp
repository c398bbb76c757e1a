/*
 * Checks the font helpers against whatever fonts the system has: a missing family falls back to
 * the plain face, a list picks its first installed family, and the shrinking helpers lower the
 * point size until text fits a width or height. Results are read back through QFontInfo and
 * QFontMetrics, so they reflect the faces actually matched.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "ui/fonts.h"

namespace vorkan {
namespace {

// Families that font configurations commonly answer with a script or a
// decorative face when they are missing.
TEST(FontOfFamilies, MissingFamilyGivesThePlainFaceNotALookAlike) {
    // An empty list gives the plain face, the one every missing family must resolve to.
    const QString plain = QFontInfo(ui::fontOfFamilies({}, 12)).family();
    for (const char* family : {"Comic Sans MS", "Vorkan Famille Absente"}) {
        const QString wanted = QString::fromUtf8(family);
        if (QFontDatabase::hasFamily(wanted)) continue;  // the system has it: nothing to replace
        const QFont font = ui::fontOfFamilies({wanted}, 12, true);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), plain.toStdString()) << family;
        EXPECT_TRUE(QFontInfo(font).bold()) << family;
        EXPECT_EQ(QFontInfo(font).pointSize(), 12) << family;
    }
}

TEST(FontOfFamilies, InstalledFamilyComesFirst) {
    const QString plain = QFontInfo(ui::fontOfFamilies({}, 10)).family();
    QString installed;
    // Names carrying their foundry in brackets are left out: a list does not match them.
    for (const QString& family : QFontDatabase::families()) {
        // A family counts as installed only when asking for it by name gives that family back, and
        // it must differ from the plain face so the two results can be told apart.
        if (family != plain && !family.contains(u'[') && QFontInfo(QFont(family)).family() == family) {
            installed = family;
            break;
        }
    }
    if (installed.isEmpty()) GTEST_SKIP() << "a single font family on this system";
    const QFont font = ui::fontOfFamilies({QStringLiteral("Vorkan Famille Absente"), installed}, 10);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), installed.toStdString());
}

TEST(ShrinkFontToFit, ShrinksUntilTheTextFitsAndNotBelowSixPoints) {
    const QString text = QStringLiteral("Enregistrer le compte");
    QLabel label(text);
    QFont designed = label.font();
    designed.setPointSize(12);
    label.setFont(designed);
    // Three quarters of the text's width at 12 points: a 200-pixel text gives 150, so a smaller
    // size must be chosen.
    const int width = QFontMetrics(designed).horizontalAdvance(text) * 3 / 4;

    ui::shrinkFontToFit(&label, text, width);
    EXPECT_LT(label.font().pointSize(), 12);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(text), width);

    // No size makes the text 5 pixels wide, so shrinking stops at the 6-point floor.
    ui::shrinkFontToFit(&label, text, 5);
    EXPECT_EQ(label.font().pointSize(), 6);
}

TEST(ShrinkFontToFit, ShrinksUntilTheLineFitsTheHeight) {
    QLabel label(QStringLiteral("Editeur"));
    QFont designed = label.font();
    designed.setPointSize(40);
    label.setFont(designed);
    // The label is wide but half a 40-point line high, so only the height forces a smaller size.
    label.resize(1000, QFontMetrics(designed).height() / 2);
    ui::shrinkFontToFit(&label, label.text(), label.width());
    EXPECT_LT(label.font().pointSize(), 40);
    EXPECT_LE(QFontMetrics(label.font()).height(), label.height());
}

TEST(ShrinkButtonFontsToFit, GivesEveryButtonTheSizeTheLongestCaptionNeeds) {
    QPushButton shortCaption(QStringLiteral("NPC"));
    QPushButton longCaption(QStringLiteral("Gestion des magasins"));
    QFont designed = shortCaption.font();
    designed.setPointSize(12);
    for (QPushButton* button : {&shortCaption, &longCaption}) {
        button->setFont(designed);
        // Both buttons get the width that is three quarters of the long caption, so only that
        // caption forces shrinking and the short one must follow it.
        button->resize(QFontMetrics(designed).horizontalAdvance(longCaption.text()) * 3 / 4, 60);
    }
    ui::shrinkButtonFontsToFit({&shortCaption, &longCaption});
    EXPECT_LT(longCaption.font().pointSize(), 12);
    EXPECT_EQ(shortCaption.font(), longCaption.font());
    EXPECT_LT(QFontMetrics(longCaption.font()).horizontalAdvance(longCaption.text()), longCaption.width());
}

TEST(ShrinkFontToFit, KeepsTheDesignedSizeWhenTheTextFits) {
    QLabel label(QStringLiteral("OK"));
    const int designed = label.font().pointSize();
    ui::shrinkFontToFit(&label, label.text(), 500);
    EXPECT_EQ(label.font().pointSize(), designed);
}

}  // namespace
}  // namespace vorkan
