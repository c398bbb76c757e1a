#include "ui/sound_output.h"

#include <QDir>
#include <QFile>

// With its sound calls (mmsystem.h).
#include <windows.h>

namespace vorkan::ui {
namespace {

// A WAV file starts "RIFF", a size, then "WAVE". Checked first because an
// asynchronous PlaySound may accept a file it will fail to play.
bool looksLikeWave(const QString& file) {
    QFile wave(file);
    if (!wave.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = wave.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8) == "WAVE";
}

// Windows' own player: a new sound replaces the one playing.
class PlaySoundOutput final : public SoundService {
public:
    void play(const QString& file, std::function<void(const QString& reason)> failed) override {
        if (::waveOutGetNumDevs() == 0) {
            if (failed) failed(noSoundOutputReason());
            return;
        }
        const std::wstring path = QDir::toNativeSeparators(file).toStdWString();
        if (!looksLikeWave(file) || !::PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT)) {
            if (failed) failed(unplayableSoundReason());
        }
    }
};

}  // namespace

SoundService& soundOutput() {
    static PlaySoundOutput output;
    return output;
}

}  // namespace vorkan::ui
