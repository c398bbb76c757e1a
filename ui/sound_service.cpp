#include "sound_service.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace vorkan::ui {
namespace {

const QString kUnplayable = QStringLiteral("le fichier n'est pas un son lisible");
const QString kNoOutput = QStringLiteral("aucune sortie audio n'est disponible");

// One effect for the whole program: a new sound replaces the one playing.
class SoundEffectService final : public SoundService {
public:
    void play(const QString& file, std::function<void(const QString& reason)> failed) override {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            if (failed) failed(kNoOutput);
            return;
        }
        if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());
        const auto source = QUrl::fromLocalFile(file);
        // The same unreadable file again: the effect reports no new status.
        if (effect_->source() == source && effect_->status() == QSoundEffect::Error) {
            if (failed) failed(kUnplayable);
            return;
        }
        // The previous sound's report is not this one's.
        QObject::disconnect(effect_, &QSoundEffect::statusChanged, nullptr, nullptr);
        effect_->stop();
        QObject::connect(effect_, &QSoundEffect::statusChanged, effect_,
                         [effect = effect_.data(), failed = std::move(failed)] {
                             if (effect->status() == QSoundEffect::Error && failed) failed(kUnplayable);
                         });
        effect_->setSource(source);
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

SoundService* installed = nullptr;

}  // namespace

SoundService& soundService() {
    static SoundEffectService output;
    return installed ? *installed : output;
}

void setSoundService(SoundService* service) {
    installed = service;
}

}  // namespace vorkan::ui
