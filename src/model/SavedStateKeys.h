#pragma once

#include <span>
#include <string_view>

// The type every reader and writer of a saved-state key uses.
enum class SavedType { Int, Float, String };

// What a key holds, beyond its type, that a check of foreign saved state must know.
enum class SavedForm {
    Plain,
    WeightName,  // the name of a weight record
    HatName,     // the name of a hat record
    WeightList,  // weight names joined by ","
    HatList,     // hat names joined by ","
    Level,       // an upgrade level: 1 or more (past the top of its list is kept)
    Amount,      // strength or money: 0 or more
    Switch,      // 0 or 1
    Stamp,       // a local time in the game's timestamp form
    JsonObject,  // the text of one JSON object
};

struct SavedStateKey {
    std::string_view key;
    SavedType type;
    SavedForm form = SavedForm::Plain;
};

// Every key the game keeps in the saved state, each with its one type.
std::span<const SavedStateKey> SavedStateKeys();
// The key's entry, or null for a key the game does not know.
const SavedStateKey* FindSavedStateKey(std::string_view key);
// "int", "float", "string".
std::string_view SavedTypeName(SavedType type);
