#pragma once
// The menu's visible body: a rounded rectangle drawn without antialiasing,
// so its edge holds no pixel blended with the keyed-out background.
#include <QColor>
#include <QWidget>

namespace vorkan {

class RoundedBody : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCornerRadius = 22;

    explicit RoundedBody(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vorkan
