/*
 * Keeps the items in a vector for their order and a map from key to position for lookup; positions
 * stay right because items are never removed or moved about.
 */
#include "platform/services/ConfigValues.h"

namespace platform {

ConfigValues::ConfigValues(std::vector<Item> items) {
    for (auto& [key, value] : items) Set(std::move(key), std::move(value));
}

void ConfigValues::Set(std::string key, std::string value) {
    // The map copies the key, which leaves it whole for the move below.
    const auto [it, added] = index_.try_emplace(key, items_.size());
    if (added) {
        items_.emplace_back(std::move(key), std::move(value));
    } else {
        items_[it->second].second = std::move(value);
    }
}

// The pointer holds until a later Set makes the vector grow.
const std::string* ConfigValues::Find(std::string_view key) const {
    const auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

}  // namespace platform
