#pragma once

#include <SDL.h>

namespace platform {

// SDL, its fonts and its PNG writer, started for the life of the object. Video with the dummy
// driver is enough for off-screen drawing.
class SdlSession {
  public:
    // Throws std::runtime_error with SDL's reason when a subsystem cannot start.
    explicit SdlSession(Uint32 subsystems);
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();
};

}  // namespace platform
