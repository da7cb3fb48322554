#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/StringHash.h"

namespace platform {

// The persistent key-value store all progress lives in. Values are typed: a key holds one int,
// float or string. Reading an absent key, or a key stored under another type, gives the reader's
// default. Every write is durable when it returns; there is no flush.
class SavedStateStore {
  public:
    virtual ~SavedStateStore() = default;

    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defaultValue = {}) const = 0;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    void DeleteKey(std::string_view key);

    // A count that moves on every write or deletion of `key` through this store, whoever makes
    // it. The reference stays valid as long as the store, so a value derived from the key can be
    // kept and derived again only once the count has moved, at the cost of one load per check.
    const std::uint64_t& WriteGeneration(std::string_view key);

  protected:
    virtual void WriteInt(std::string_view key, int value) = 0;
    virtual void WriteFloat(std::string_view key, float value) = 0;
    virtual void WriteString(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;

  private:
    void Touch(std::string_view key);

    // Only keys someone watches have a count; nodes keep the references stable.
    std::unordered_map<std::string, std::uint64_t, StringHash, std::equal_to<>> generations_;
};

}  // namespace platform
