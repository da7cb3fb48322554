/*
 * Picks one rumble device at construction and keeps it for the object's life: a game controller
 * first, otherwise a haptic device. Vibrate uses whichever was opened, tries the browser when
 * there is neither, and logs just once if that fails too.
 */
#include "platform/sdl/SdlVibration.h"

#include "platform/services/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

#ifdef __EMSCRIPTEN__
// A phone's browser buzzes through navigator.vibrate; false where the browser has none.
EM_JS(int, BrowserVibrates, (int milliseconds),
      { return navigator.vibrate && navigator.vibrate(milliseconds) ? 1 : 0; });
#else
// Outside the browser this reports failure, so Vibrate falls through to the log message.
int BrowserVibrates(int) {
    return 0;
}
#endif

constexpr Uint32 kBuzzMs = 60;
// A firm but short buzz: about 56% on a controller's motors, 60% on a haptic device.
constexpr Uint16 kControllerRumble = 0x9000;
constexpr float kHapticStrength = 0.6f;
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

}  // namespace

SdlVibration::SdlVibration(Log& log) : log_(log) {
    started_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (!started_) return;
    // Stops at the first controller that opens; one that fails to open leaves the pointer null and
    // the search goes on.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
    if (!controller_ && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        // SDL needs this before a simple rumble can play. A device that refuses is closed and
        // forgotten, so Vibrate does not choose it.
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
}

SdlVibration::~SdlVibration() {
    // Devices are closed before the subsystems they belong to are shut down.
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

void SdlVibration::Vibrate() {
    if (controller_) {
        SDL_GameControllerRumble(controller_, kControllerRumble, kControllerRumble, kBuzzMs);
    } else if (haptic_) {
        SDL_HapticRumblePlay(haptic_, kHapticStrength, kBuzzMs);
    } else if (BrowserVibrates(kBuzzMs)) {
        // The phone buzzed.
    } else if (!toldNoDevice_) {
        toldNoDevice_ = true;
        log_.Info("vibration: no rumble device; vibrating does nothing");
    }
}

}  // namespace platform
