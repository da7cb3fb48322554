#pragma once

#include <string_view>

#include "platform/store/StoreWatch.h"

namespace platform {
class SavedStateStore;
}

// One on/off setting as ReadSetting reads it, read from the store again only after its key was
// written: a toggle still counts from the next decision on.
class CachedSetting {
  public:
    explicit CachedSetting(std::string_view key);

    bool Get(platform::SavedStateStore& store);

  private:
    std::string_view key_;
    platform::StoreWatch watch_;
    bool on_ = true;
};
