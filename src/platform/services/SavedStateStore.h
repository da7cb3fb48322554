#pragma once

#include <string>
#include <string_view>

namespace platform {

// The persistent key-value store all progress lives in. Values are typed: a key holds one int,
// float or string. Reading an absent key, or a key stored under another type, gives the reader's
// default. Every write is durable when it returns; there is no flush.
class SavedStateStore {
  public:
    virtual ~SavedStateStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace platform
