/*
 * Detects writes by comparing each key's generation counter in the store with the value last seen.
 */
#include "platform/store/StoreWatch.h"

#include "platform/store/SavedStateStore.h"

namespace platform {

StoreWatch::StoreWatch(std::initializer_list<std::string_view> keys) {
    keys_.reserve(keys.size());
    for (const std::string_view key : keys) keys_.push_back({key});
}

bool StoreWatch::Changed(SavedStateStore& store) {
    if (store_ != &store) {
        store_ = &store;
        for (Key& key : keys_) {
            // The counter's address is kept, so later looks skip the key lookup; it must stay
            // valid while this store is watched.
            key.generation = &store.WriteGeneration(key.key);
            key.seen = *key.generation;
        }
        return true;
    }
    bool changed = false;
    for (Key& key : keys_) {
        if (*key.generation != key.seen) {
            key.seen = *key.generation;
            changed = true;
        }
    }
    return changed;
}

}  // namespace platform
