/*
 * Numbers each write and keeps it as text in a journal ahead of the store. The four write methods
 * go through Record, which journals the change and notes its mark in pending_, and then make the
 * same change in the store behind. Replay goes the other way at construction: Apply parses each
 * entry and plays those newer than the file, and the rest are removed. Forget later uses the marks
 * in pending_ to decide which entries may go.
 */
#include "platform/store/JournaledStore.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/core/BitCast.h"
#include "platform/services/Log.h"
#include "platform/store/WriteJournal.h"

namespace platform {

namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& number, int base = 10) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    // The number must fill the whole text: "12x" stops early and is refused, as is a value too
    // large for the type.
    return error == std::errc() && stop == end;
}

template <class Number>
std::string FormatWhole(Number number, int base = 10) {
    // Room enough for the longest number written here, a 64-bit mark of 20 decimal digits.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number, base);
    return std::string(digits, result.ptr);
}

}  // namespace

// mark_ starts at the file's mark, so even with an empty journal new writes are numbered above
// what the file holds.
JournaledStore::JournaledStore(SavedStateStore& store, WriteJournal& journal, Log* log,
                               std::uint64_t fileMark)
    : StoreInFront(store), journal_(journal), mark_(fileMark) {
    Replay(log, fileMark);
}

void JournaledStore::Replay(Log* log, std::uint64_t fileMark) {
    for (const auto& [key, entry] : journal_.Entries()) {
        std::uint64_t mark = 0;
        if (!Apply(key, entry, fileMark, mark)) {
            journal_.Remove(key);
            if (log) log->Error("save journal: dropped an unreadable entry for '" + key + "'");
            continue;
        }
        if (mark <= fileMark) {  // the file holds this write or a later one of its key
            journal_.Remove(key);
            continue;
        }
        pending_[key] = mark;
        // Continues from the highest mark replayed, so the next write is newer than every entry
        // kept.
        mark_ = std::max(mark_, mark);
    }
}

// The form is checked even for an entry too old to apply, so a malformed one is reported whatever
// its mark. In "12 s a b" the first space is at 2, the kind at 3 and the value starts at 5, which
// gives "a b": only the first spaces separate, and a string may hold more.
bool JournaledStore::Apply(std::string_view key, std::string_view entry, std::uint64_t fileMark,
                           std::uint64_t& mark) {
    const std::size_t space = entry.find(' ');
    if (space == std::string_view::npos || entry.size() < space + 2) return false;
    if (!ParseWhole(entry.substr(0, space), mark)) return false;
    const bool newer = mark > fileMark;
    const char kind = entry[space + 1];
    if (kind == 'd') {
        if (entry.size() != space + 2) return false;
        if (newer) behind().DeleteKey(key);
        return true;
    }
    if (entry.size() < space + 3 || entry[space + 2] != ' ') return false;
    const std::string_view value = entry.substr(space + 3);
    switch (kind) {
        case 'i': {
            int number = 0;
            if (!ParseWhole(value, number)) return false;
            if (newer) behind().SetInt(key, number);
            return true;
        }
        case 'f': {
            std::uint32_t bits = 0;
            // Exactly eight digits, as WriteFloat pads them, so a cut-off value is not taken for a
            // smaller number.
            if (value.size() != 8 || !ParseWhole(value, bits, 16)) return false;
            if (newer) behind().SetFloat(key, BitCast<float>(bits));
            return true;
        }
        case 's':
            if (newer) behind().SetString(key, value);
            return true;
        default:
            return false;
    }
}

void JournaledStore::Forget(std::uint64_t mark) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Each key counts by its latest write: a key written at marks 5 and 9 stands here with 9,
        // so Forget(5) leaves it alone.
        if (it->second > mark) {
            ++it;
            continue;
        }
        journal_.Remove(it->first);
        it = pending_.erase(it);
    }
}

void JournaledStore::WriteInt(std::string_view key, int value) {
    Record(key, 'i', FormatWhole(value));
    behind().SetInt(key, value);
}

void JournaledStore::WriteFloat(std::string_view key, float value) {
    std::string bits = FormatWhole(BitCast<std::uint32_t>(value), 16);
    // to_chars drops leading zeros: 0.0f comes out as "0" and is padded to "00000000", while 1.0f
    // is already "3f800000".
    bits.insert(0, 8 - bits.size(), '0');
    Record(key, 'f', bits);
    behind().SetFloat(key, value);
}

void JournaledStore::WriteString(std::string_view key, std::string_view value) {
    Record(key, 's', value);
    behind().SetString(key, value);
}

void JournaledStore::Delete(std::string_view key) {
    Record(key, 'd', {});
    behind().DeleteKey(key);
}

// Into the journal first: once it returns, the write survives whatever happens to the page.
void JournaledStore::Record(std::string_view key, char kind, std::string_view value) {
    // A fresh mark for every write, also of the same key; Replay and Forget tell old from new by
    // this alone.
    ++mark_;
    std::string entry = FormatWhole(mark_);
    entry += ' ';
    entry += kind;
    if (kind != 'd') {
        entry += ' ';
        entry += value;
    }
    journal_.Put(key, entry);
    // The lookup works on the view; a string is made only for a key not pending yet.
    const auto it = pending_.find(key);
    if (it != pending_.end()) {
        it->second = mark_;
    } else {
        pending_.emplace(std::string(key), mark_);
    }
}

}  // namespace platform
