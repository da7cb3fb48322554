#pragma once

#include <string>
#include <string_view>

#include "platform/store/SavedStateStore.h"

namespace platform {

// A saved-state store that stands in front of another: it reads straight from the store behind
// it and leaves each write to the class above, which adds its own step around passing it on.
class StoreInFront : public SavedStateStore {
  public:
    StoreInFront(const StoreInFront&) = delete;
    StoreInFront& operator=(const StoreInFront&) = delete;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const final {
        return behind_.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const final {
        return behind_.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const final {
        return behind_.GetString(key, defaultValue);
    }
    [[nodiscard]] bool HasKey(std::string_view key) const final { return behind_.HasKey(key); }

  protected:
    explicit StoreInFront(SavedStateStore& behind) : behind_(behind) {}
    ~StoreInFront() override = default;

    [[nodiscard]] SavedStateStore& behind() { return behind_; }

  private:
    SavedStateStore& behind_;
};

}  // namespace platform
