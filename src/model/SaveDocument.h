#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "model/CatalogLoader.h"
#include "platform/store/SqliteStore.h"

// The saved state as a JSON document, to move a game between machines:
//   {"version": 1, "keys": {"money": {"type": "float", "value": 1234.5}, ...}}
// Floats are written as the double they widen to, which reads back to the same float.
class SaveDocument {
  public:
    static constexpr int kVersion = 1;
    // The most names an owned list of a document may hold (names may repeat: a late ad reward
    // can add one twice).
    static constexpr std::size_t kMaxOwnedNames = 10'000;

    // Throws std::runtime_error naming a key whose value JSON cannot carry (a float that is not
    // finite, a text that is not UTF-8) or that no reader can use.
    static nlohmann::ordered_json Export(const platform::SqliteStore::Entries& entries);

    // Parses the text of a document. A key that appears twice in one object is refused (a
    // parser would keep one of them silently), as is a number too large for a double; each
    // fault, like a syntax error, throws std::runtime_error naming where it is ("key 'money'").
    [[nodiscard]] static nlohmann::json Parse(std::string_view text);

    // Checks a document completely and refuses what the game itself never writes: its version,
    // at least one key, every key known to the game with the type the game uses, finite numbers
    // in range, levels of 1 or more, no negative money or strength, switches of 0 or 1, time
    // stamps in the game's form, a cached configuration that is a JSON object, owned lists of at
    // most kMaxOwnedNames names without empty ones and names without ",". Names the catalogs do
    // not carry (any more) are accepted with one warning each, as the game itself tolerates
    // them. Throws std::runtime_error naming the key and the fault.
    static platform::SqliteStore::Entries Import(const nlohmann::json& document,
                                                 const Catalogs& catalogs,
                                                 std::vector<std::string>& warnings);
};
