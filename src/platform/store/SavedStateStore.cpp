/*
 * Moves a key's change count before each set or delete, then passes the operation to the virtual
 * that the concrete store implements, so implementations need no counting of their own.
 */
#include "platform/store/SavedStateStore.h"

namespace platform {

void SavedStateStore::SetInt(std::string_view key, int value) {
    Touch(key);
    WriteInt(key, value);
}

void SavedStateStore::SetFloat(std::string_view key, float value) {
    Touch(key);
    WriteFloat(key, value);
}

void SavedStateStore::SetString(std::string_view key, std::string_view value) {
    Touch(key);
    WriteString(key, value);
}

void SavedStateStore::DeleteKey(std::string_view key) {
    Touch(key);
    Delete(key);
}

const std::uint64_t& SavedStateStore::WriteGeneration(std::string_view key) {
    auto it = generations_.find(key);
    // Counting starts at 0 on the first request for a key; earlier writes are not included.
    if (it == generations_.end()) it = generations_.emplace(std::string(key), 0).first;
    return it->second;
}

// Moved before the write: a write that fails half-way still makes its watchers look again.
void SavedStateStore::Touch(std::string_view key) {
    // While nobody watches a key, writes skip even the hashing.
    if (generations_.empty()) return;
    const auto it = generations_.find(key);
    if (it != generations_.end()) ++it->second;
}

}  // namespace platform
