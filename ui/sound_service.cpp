/*
 * Each call picks the test-installed service when one is set and the platform output otherwise, so
 * an install takes effect at once.
 */
#include "sound_service.h"

#include "ui/sound_output.h"

namespace vorkan::ui {
namespace {

SoundService* installed = nullptr;

}  // namespace

SoundService& soundService() {
    return installed ? *installed : soundOutput();
}

void setSoundService(SoundService* service) {
    installed = service;
}

}  // namespace vorkan::ui
