/*
 * Installs itself as the sound service for its lifetime and records each played file; only the
 * latest failure callback is kept, for failLast to invoke.
 */
#include "recording_sounds.h"

namespace vorkan::test {

RecordingSounds::RecordingSounds() {
    ui::setSoundService(this);
}
RecordingSounds::~RecordingSounds() {
    ui::setSoundService(nullptr);
}

void RecordingSounds::play(const QString& file, std::function<void(const QString& reason)> failed) {
    played_.append(file);
    lastFailed_ = std::move(failed);
}

void RecordingSounds::failLast(const QString& reason) {
    if (lastFailed_) lastFailed_(reason);
}

}  // namespace vorkan::test
