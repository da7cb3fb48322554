#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/SavedStateStore.h"

namespace platform {

// The saved-state store in memory, for unit tests: the same typed semantics as SqliteStore (a key
// holds one int, float or string; a read under another type gives the default; a write of another
// type replaces value and type), nothing persisted.
class MemoryStore final : public SavedStateStore {
  public:
    using Value = std::variant<int, float, std::string>;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;

    // For tests: every key with its value, in key order; and the number of writes so far.
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& Values() const {
        return values_;
    }
    [[nodiscard]] std::size_t WriteCount() const { return writes_; }
    void Clear() { values_.clear(); }

  protected:
    void WriteInt(std::string_view key, int value) override;
    void WriteFloat(std::string_view key, float value) override;
    void WriteString(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

  private:
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::size_t writes_ = 0;
};

}  // namespace platform
