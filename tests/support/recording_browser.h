#pragma once
// Stands in for the web browser for its lifetime: every http and https
// address the program opens is recorded instead of shown.
#include <QList>
#include <QObject>
#include <QUrl>

namespace vorkan::test {

class RecordingBrowser final : public QObject {
    Q_OBJECT

public:
    RecordingBrowser();
    ~RecordingBrowser() override;

    const QList<QUrl>& opened() const { return opened_; }

public slots:
    // Called by name by the desktop services.
    void open(const QUrl& url);

private:
    QList<QUrl> opened_;
};

}  // namespace vorkan::test
