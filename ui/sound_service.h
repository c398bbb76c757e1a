#pragma once
// Every sound of the suite is played through here, without waiting for it,
// so that tests record the sounds instead of opening an audio device.
#include <QString>

#include <functional>

namespace vorkan::ui {

class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts playing the file and returns at once; `failed` is called later
    // with a French reason when the file cannot be played.
    virtual void play(const QString& file, std::function<void(const QString& reason)> failed) = 0;
};

// The service in use; the sound output unless a test installed another.
SoundService& soundService();
// Installs a service (not owned); nullptr restores the sound output.
void setSoundService(SoundService* service);

}  // namespace vorkan::ui
