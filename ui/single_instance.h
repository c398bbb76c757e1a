#pragma once
// One running copy of a program per server folder: two copies on one folder
// would each hold the data as they loaded it, and the second one's save
// would undo the first one's. The first start claims the folder and listens;
// a later start on the same folder wakes the first one, which comes to the
// front, and ends.
#include <QLockFile>
#include <QObject>
#include <QString>

#include <filesystem>

class QLocalServer;

namespace vorkan::ui {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // `program` tells apart programs that may run on the same folder.
    SingleInstance(const QString& program, const std::filesystem::path& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other copy holds the folder: this one then holds it and
    // listens for later starts until it ends.
    bool claim();
    // Asks the copy that holds the folder to come to the front; false when
    // it did not answer within `timeoutMs` (it may still be starting).
    bool wakeRunning(int timeoutMs = 5000) const;

signals:
    // A later start on the same folder asked this copy to come to the front.
    void woken();

private:
    QString key_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
};

// The program's shown windows, restored when minimised and raised; the
// modal one, or else one of them, is activated.
void bringToFront();

}  // namespace vorkan::ui
