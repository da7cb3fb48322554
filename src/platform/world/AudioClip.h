#pragma once

#include <string>

namespace platform {

// A sound asset, named by its file under the assets folder ("sounds/lift.wav").
struct AudioClip {
    std::string file;
    explicit operator bool() const { return !file.empty(); }
};

}  // namespace platform
