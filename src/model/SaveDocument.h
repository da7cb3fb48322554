#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/CatalogLoader.h"
#include "platform/store/SqliteStore.h"

// The saved state as a JSON document, to move a game between machines:
//   {"version": 1, "keys": {"money": {"type": "float", "value": 1234.5}, ...}}
// Floats are written as the double they widen to, which reads back to the same float.
class SaveDocument {
  public:
    static constexpr int kVersion = 1;

    // Throws std::runtime_error naming a key whose value JSON cannot carry (a float that is not
    // finite) or that no reader can use.
    static nlohmann::ordered_json Export(const platform::SqliteStore::Entries& entries);

    // Checks a document completely: its version, every key known to the game with the type the
    // game uses, finite numbers in range, owned lists without empty names and names without
    // ",". Names the catalogs do not carry (any more) are accepted with one warning each, as the
    // game itself tolerates them. Throws std::runtime_error naming the key and the fault.
    static platform::SqliteStore::Entries Import(const nlohmann::json& document,
                                                 const Catalogs& catalogs,
                                                 std::vector<std::string>& warnings);
};
