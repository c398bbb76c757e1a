/*
 * Replaces the system style's group box geometry and painting with a proxy style that sets each
 * frame's title on its top border, with a gap in the etched border where the title sits.
 * subControlRect derives the frame, contents and title rectangles from the box's font height.
 * drawComplexControl asks subControlRect for the title and frame and paints from them, so the
 * geometry and the drawing stay in step. Checkable group boxes and every other control fall
 * through to the wrapped style.
 */
#include "frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include <algorithm>

namespace vorkan::ui {
namespace {

// Room left of the title on the border, and on each side of its text.
constexpr int kTitleIndent = 6;
constexpr int kTitlePadding = 2;

class SuiteStyle final : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = groupBox(control, option);
        if (!box) return QProxyStyle::subControlRect(control, option, part, widget);
        // The frame's top sits half a title height down, so the title's line is centred on the
        // border: a font 16 pixels high moves the frame down 8.
        const int titleHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
        const QRect frame = box->rect.adjusted(0, titleHeight / 2, 0, 0);
        // A flat frame draws only its top line, so its contents get no border inset.
        const int border = box->features & QStyleOptionFrame::Flat ? 0 : kBorderWidth;
        switch (part) {
        case SC_GroupBoxFrame: return frame;
        case SC_GroupBoxContents:
            // Contents start below the title's lower half: a title 15 high drops the frame by 7,
            // and the contents begin max(2, 8) = 8 below the frame's top. Without a title both
            // halves are 0, and only the border insets them.
            return frame.adjusted(border, std::max(border, titleHeight - titleHeight / 2), -border, -border);
        case SC_GroupBoxLabel: {
            if (box->text.isEmpty()) return {};
            // TextShowMnemonic measures the caption without the '&' that marks its shortcut, as it
            // is drawn; the padding leaves a little gap on each side of the text.
            const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width() + 2 * kTitlePadding;
            // Clipped to the box, so a caption wider than the box cannot spill out of it.
            return QRect(box->rect.left() + kTitleIndent, box->rect.top(), width, titleHeight).intersected(box->rect);
        }
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = groupBox(control, option);
        if (!box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        // An etched border that stops short of the title, which stands in its gap.
        painter->setClipRegion(QRegion(box->rect).subtracted(title));
        if (box->features & QStyleOptionFrame::Flat) {
            qDrawShadeLine(painter, frame.topLeft(), frame.topRight(), box->palette, true, 1, 0);
        } else {
            qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        }
        // Restored before the text is drawn, so the clip that removes the title's rectangle from
        // the border does not hide the title itself.
        painter->restore();
        // Inset by the padding that the label rectangle added; a disabled box gets the greyed text
        // of the palette.
        drawItemText(painter, title.adjusted(kTitlePadding, 0, -kTitlePadding, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette, box->state & State_Enabled,
                     box->text, QPalette::WindowText);
    }

private:
    static constexpr int kBorderWidth = 2;

    // Frames with a title or none; a checkable frame keeps the system's look.
    static const QStyleOptionGroupBox* groupBox(ComplexControl control, const QStyleOptionComplex* option) {
        if (control != CC_GroupBox) return nullptr;
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        return box && !(box->subControls & SC_GroupBoxCheckBox) ? box : nullptr;
    }
};

}  // namespace

void useSuiteStyle(QApplication& application) {
    // QApplication takes ownership of the style. A QProxyStyle built with no base style wraps the
    // platform's default style.
    application.setStyle(new SuiteStyle);
}

}  // namespace vorkan::ui
