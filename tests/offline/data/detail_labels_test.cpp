/*
 * Checks DetailLabels, which writes a RecordDetails map of label names to values into the QLabels
 * of a window that carry those object names. The window's labels are found by object name, and
 * fitWithin marks an area whose labels get shortened text. Each test reads colour back through the
 * WindowText role of the label's palette, one colour group at a time.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "offline/data/windows/detail_labels.h"

namespace vorkan::offline {
namespace {

// The parent owns the label, so it is freed with the window and needs no delete in the tests.
QLabel* labelIn(QWidget& parent, const char* name) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    return label;
}

// Defaults to the Active group; the disabled check passes QPalette::Disabled explicitly.
QColor textColour(const QLabel& label, QPalette::ColorGroup group = QPalette::Active) {
    return label.palette().color(group, QPalette::WindowText);
}

TEST(DetailLabels, ShowWhatTheDetailsNameAndLeaveTheOtherLabels) {
    QWidget window;
    auto* name = labelIn(window, "lblNom");
    auto* caption = labelIn(window, "lblEffet");
    caption->setText("Ajout : ");
    RecordDetails details;
    // The literal is split in two because a hex escape takes every hex digit that follows it, so
    // "\xE9e" would be read as a single escape.
    details.set("lblNom",
                "Ep\xE9"
                "e");
    details.set("lblAbsent", "nowhere");  // a label the window lacks is skipped
    DetailLabels labels(window);
    labels.show(details);
    // The stored Windows-1252 byte for é must reach the label as the character é.
    EXPECT_EQ(name->text(), QString::fromUtf8("Epée"));
    // A label with no entry in the details keeps the text it already had.
    EXPECT_EQ(caption->text(), "Ajout : ");
}

TEST(DetailLabels, ColourWhileEnabledThenGiveTheLabelsOwnColourBack) {
    QWidget window;
    auto* value = labelIn(window, "lblAddHP");
    auto* greyed = labelIn(window, "lblAddExp");
    // A disabled label: its disabled-group colour must stay as it was while its active colour
    // still follows the value.
    greyed->setEnabled(false);
    const auto own = textColour(*value);
    const auto disabled = textColour(*greyed, QPalette::Disabled);
    DetailLabels labels(window);

    RecordDetails details;
    details.set("lblAddHP", "-5", ValueColour::Red);
    details.set("lblAddExp", "3", ValueColour::Green);
    labels.show(details);
    EXPECT_EQ(textColour(*value), QColor(255, 0, 0));
    // The colour is also set for the Inactive group, so it holds when the window loses focus.
    EXPECT_EQ(textColour(*value, QPalette::Inactive), QColor(255, 0, 0));
    EXPECT_EQ(textColour(*greyed, QPalette::Disabled), disabled);
    EXPECT_EQ(textColour(*greyed), QColor(0, 128, 0));

    // Setting the label again without a colour must give back the palette colour captured before
    // the first show.
    details.set("lblAddHP", "5");
    labels.show(details);
    EXPECT_EQ(textColour(*value), own);
}

TEST(DetailLabels, OnlyLabelsWithinAFittedAreaAreCutToTheirWidth) {
    QWidget window;
    auto* group = new QWidget(&window);
    group->setObjectName("frameReq");
    auto* fitted = labelIn(*group, "lblClassReq");
    auto* whole = labelIn(window, "lblDesc");
    // Each label is two pixels wider than "Mage", so "Mage de bataille" fits in neither of them.
    for (auto* label : {fitted, whole}) label->resize(label->fontMetrics().horizontalAdvance("Mage") + 2, 15);
    DetailLabels labels(window);
    // Only labels under frameReq are fitted; lblDesc sits directly in the window and is outside
    // the area.
    labels.fitWithin(*group);

    RecordDetails details;
    details.set("lblClassReq", "Mage de bataille");
    details.set("lblDesc", "Mage de bataille");
    labels.show(details);
    // A fitted label ends in an ellipsis (U+2026) and carries the full text as its tooltip.
    EXPECT_TRUE(fitted->text().endsWith(QChar(0x2026))) << fitted->text().toStdString();
    EXPECT_EQ(fitted->toolTip(), "Mage de bataille");
    EXPECT_EQ(whole->text(), "Mage de bataille");
    EXPECT_EQ(whole->toolTip(), "");
}

}  // namespace
}  // namespace vorkan::offline
