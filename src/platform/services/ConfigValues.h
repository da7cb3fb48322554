#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// Configuration values in text form, kept in the order their keys first came and found by key
// in constant time: a remote document may carry hundreds of thousands of keys.
class ConfigValues {
  public:
    using Item = std::pair<std::string, std::string>;

    ConfigValues() = default;
    explicit ConfigValues(std::vector<Item> items);

    // Adds the key at the end, or replaces its value where it stands.
    void Set(std::string key, std::string value);
    [[nodiscard]] const std::string* Find(std::string_view key) const;
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    [[nodiscard]] bool empty() const { return items_.empty(); }

  private:
    std::vector<Item> items_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace platform
