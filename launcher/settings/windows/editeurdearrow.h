#pragma once
// The projectile editor: writes one Arrows.ini entry at a time, with a
// preview of the chosen picture of the projectile sheet.
#include <QWidget>

#include <memory>

namespace Ui {
class editeurdearrow;
}

namespace vorkan {

class ServerStore;
namespace settings {
struct StoredProjectile;
}

class editeurdearrow : public QWidget {
    Q_OBJECT

public:
    explicit editeurdearrow(ServerStore& store, QWidget* parent = nullptr);
    ~editeurdearrow() override;

private:
    void showNumber(int number);
    void showPicture(int picture);
    void showRange(int range);
    void write();
    bool confirmReplacing(int number, const settings::StoredProjectile& stored);

    ServerStore& store_;
    std::unique_ptr<Ui::editeurdearrow> ui_;
};

}  // namespace vorkan
