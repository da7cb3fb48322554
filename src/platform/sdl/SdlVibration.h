#pragma once

#include <SDL.h>

#include "platform/services/Vibration.h"

namespace platform {

class Log;

// A short rumble on the first game controller or haptic device found, else in a browser through
// the browser's vibration; where there is none, vibrating does nothing (said once in the log).
// Starts SDL's game-controller and haptic support for its own life.
class SdlVibration final : public Vibration {
  public:
    explicit SdlVibration(Log& log);
    SdlVibration(const SdlVibration&) = delete;
    SdlVibration& operator=(const SdlVibration&) = delete;
    ~SdlVibration() override;

    void Vibrate() override;

  private:
    Log& log_;
    SDL_GameController* controller_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
    bool started_ = false;
    bool toldNoDevice_ = false;
};

}  // namespace platform
