/*
 * Keeps each key's value as a variant in one ordered map, so a key's type is whatever its last
 * write stored. The typed reads ask the variant for their own type, and the typed writes all pass
 * through Put, which also counts them.
 */
#include "support/MemoryStore.h"

#include <utility>

namespace platform {

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // get_if gives null when the key holds another type, and nothing is converted: after
    // WriteInt("a", 3), GetFloat("a", 1.0f) returns 1.0.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryStore::WriteInt(std::string_view key, int value) {
    Put(key, value);
}

void MemoryStore::WriteFloat(std::string_view key, float value) {
    Put(key, value);
}

void MemoryStore::WriteString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Deleting a missing key does nothing, and a delete does not raise the write count.
void MemoryStore::Delete(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

void MemoryStore::Put(std::string_view key, Value value) {
    // Counted before the lookup, so writing the value a key already holds counts too.
    ++writes_;
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace platform
