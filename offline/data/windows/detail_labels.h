#pragma once
// The window side of RecordDetails: the labels of a browser, found once by
// object name, each showing the value the details give it. A coloured value
// colours the label's text while it is enabled (a disabled label stays
// greyed); a plain one gives it back its own colour.
#include <QPalette>

#include <map>
#include <string>

#include "offline/data/record_details.h"

class QLabel;
class QWidget;

namespace vorkan::offline {

class DetailLabels {
public:
    // The named labels of `window`, found once.
    explicit DetailLabels(const QWidget& window);

    // Labels within `area` show a text wider than themselves cut with an
    // ellipsis, whole in their tooltip (setFittedText).
    void fitWithin(const QWidget& area);

    // Every label the details name := its value; the others keep theirs.
    void show(const RecordDetails& details);

private:
    struct Label {
        QLabel* label = nullptr;
        QPalette ownPalette;
        bool fitted = false;
        bool coloured = false;
    };
    void showValue(Label& label, const ShownValue& value);

    std::map<std::string, Label, std::less<>> labels_;
};

}  // namespace vorkan::offline
