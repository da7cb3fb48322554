#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform {

class SavedStateStore;

// Tells whether any of a few saved-state keys was written since the last look, whoever wrote
// it, for a value derived from them that is too costly to derive on every use. A look costs one
// load per key. The keys' texts must outlive the watch (they are the game's key constants).
class StoreWatch {
  public:
    explicit StoreWatch(std::initializer_list<std::string_view> keys);

    // True at the first look, at the first look into another store and whenever a watched key
    // of `store` was written since the previous look.
    bool Changed(SavedStateStore& store);

  private:
    struct Key {
        std::string_view key;
        const std::uint64_t* generation = nullptr;
        std::uint64_t seen = 0;
    };
    std::vector<Key> keys_;
    SavedStateStore* store_ = nullptr;
};

}  // namespace platform
