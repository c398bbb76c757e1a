#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "ui/sound_output.h"

namespace vorkan::ui {
namespace {

// One effect for the whole program: a new sound replaces the one playing.
class SoundEffectOutput final : public SoundService {
public:
    void play(const QString& file, std::function<void(const QString& reason)> failed) override {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            if (failed) failed(noSoundOutputReason());
            return;
        }
        if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());
        const auto source = QUrl::fromLocalFile(file);
        // The same unreadable file again: the effect reports no new status.
        if (effect_->source() == source && effect_->status() == QSoundEffect::Error) {
            if (failed) failed(unplayableSoundReason());
            return;
        }
        // The previous sound's report is not this one's.
        QObject::disconnect(effect_, &QSoundEffect::statusChanged, nullptr, nullptr);
        effect_->stop();
        QObject::connect(effect_, &QSoundEffect::statusChanged, effect_,
                         [effect = effect_.data(), failed = std::move(failed)] {
                             if (effect->status() == QSoundEffect::Error && failed) failed(unplayableSoundReason());
                         });
        effect_->setSource(source);
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

}  // namespace

SoundService& soundOutput() {
    static SoundEffectOutput output;
    return output;
}

}  // namespace vorkan::ui
