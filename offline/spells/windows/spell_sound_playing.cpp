/*
 * Looks up the sound number in the store and shows the lookup's status text whether or not a file
 * was found. A found file's path goes to the sound service, whose callback puts any playing
 * failure on the status line.
 */
#include "offline/spells/windows/spell_sound_playing.h"

#include "offline/data/windows/offline_context.h"
#include "offline/spells/spell_sound.h"
#include "ui/sound_service.h"
#include "ui/text.h"

namespace vorkan::offline {

void playSpellSound(OfflineContext& context, std::int32_t sound) {
    const auto lookup = lookUpSpellSound(context.store(), sound);
    context.showStatus(ui::fromUtf8(lookup.status));
    if (!lookup.file) return;
    ui::soundService().play(QString::fromStdU16String(lookup.file->path.u16string()),
                            [&context, file = *lookup.file](const QString& reason) {
                                context.showStatus(ui::fromUtf8(soundFailureText(file, reason.toStdString())));
                            });
}

}  // namespace vorkan::offline
