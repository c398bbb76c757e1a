#pragma once
// The sound output of the platform the program was built for; the sound
// service plays through it unless a test installed another.
#include <QString>

#include "ui/sound_service.h"

namespace vorkan::ui {

SoundService& soundOutput();

// The reasons every output gives, in the user's words.
inline QString unplayableSoundReason() {
    return QStringLiteral("le fichier n'est pas un son lisible");
}
inline QString noSoundOutputReason() {
    return QStringLiteral("aucune sortie audio n'est disponible");
}

}  // namespace vorkan::ui
