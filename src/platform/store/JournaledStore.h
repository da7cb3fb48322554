#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/store/StoreInFront.h"

namespace platform {

class Log;
class WriteJournal;

// The saved-state store with every write kept in a write journal before it reaches the store,
// for a store whose file is made durable only now and then (a browser's IndexedDB copy of it):
// what the file may not hold yet, the journal does. Opening plays the journal over the store,
// so the store then reads every write that had returned, whatever became of the page. Once the
// file durably holds the writes up to a mark, Forget drops their entries; a later write of the
// same key keeps its own. Marks go on across openings: the file's copy keeps the mark it holds,
// and an entry at or below it is older than the file, so it is dropped, never played over it (a
// browser killed as a whole may bring back a journal older than the file's last copy).
//
// An entry is "<mark> <kind> <value>": i and a decimal int, f and the float's bits in hex (so
// -0, infinities and NaN come back bit for bit), s and the string's bytes, d for a deletion.
class JournaledStore final : public StoreInFront {
  public:
    // Plays `journal` over `store`, whose file holds every write up to `fileMark`; an entry that
    // is not one of the above is dropped, with one line on `log` naming its key.
    JournaledStore(SavedStateStore& store, WriteJournal& journal, Log* log = nullptr,
                   std::uint64_t fileMark = 0);

    // The mark of the latest write: a copy of the store's file taken after this call holds every
    // write up to it.
    [[nodiscard]] std::uint64_t mark() const { return mark_; }
    // The file durably holds every write up to `mark`: their entries go.
    void Forget(std::uint64_t mark);
    // Keys whose latest write only the journal is sure to hold.
    [[nodiscard]] std::size_t pending() const { return pending_.size(); }

  protected:
    void WriteInt(std::string_view key, int value) override;
    void WriteFloat(std::string_view key, float value) override;
    void WriteString(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

  private:
    void Replay(Log* log, std::uint64_t fileMark);
    // Reads one entry's mark and applies its value to the store when the mark is above the
    // file's; false when the entry is not well formed.
    bool Apply(std::string_view key, std::string_view entry, std::uint64_t fileMark,
               std::uint64_t& mark);
    void Record(std::string_view key, char kind, std::string_view value);

    WriteJournal& journal_;
    std::uint64_t mark_ = 0;
    // The mark of each key's entry in the journal.
    std::map<std::string, std::uint64_t, std::less<>> pending_;
};

}  // namespace platform
