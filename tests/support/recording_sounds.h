#pragma once
// Records every sound instead of playing it; installed for its lifetime.
#include <QStringList>

#include "ui/sound_service.h"

namespace vorkan::test {

class RecordingSounds final : public ui::SoundService {
public:
    RecordingSounds();
    ~RecordingSounds() override;

    void play(const QString& file, std::function<void(const QString& reason)> failed) override;
    const QStringList& played() const { return played_; }
    // Reports the last sound as unplayable, as the sound output would.
    void failLast(const QString& reason);

private:
    QStringList played_;
    std::function<void(const QString&)> lastFailed_;
};

}  // namespace vorkan::test
