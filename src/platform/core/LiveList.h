#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>

namespace platform {

// Entries that live for a while and end, kept in the order they were added: the live ones are in
// front, ended ones stay behind them to be reused, so adding does not allocate once the list has
// been as long. An entry ends by setting its `dead` flag; Sweep then moves it behind the live
// ones without reordering them and resets it, letting go of what it held. Adding never moves an
// entry, so a pass may keep references while entries are added; only Sweep moves them.
template <class Entry>
class LiveList {
  public:
    // A reset entry behind the live ones, now the last live one.
    Entry& Add() {
        if (live_ == entries_.size()) entries_.emplace_back();
        return entries_[live_++];
    }

    // Makes room for `count` entries up front, so adding up to that many never allocates.
    void Reserve(std::size_t count) {
        while (entries_.size() < count) entries_.emplace_back();
    }

    // The live entries and those ended since the last sweep, by position.
    [[nodiscard]] std::size_t size() const { return live_; }
    [[nodiscard]] Entry& operator[](std::size_t index) { return entries_[index]; }
    [[nodiscard]] const Entry& operator[](std::size_t index) const { return entries_[index]; }
    [[nodiscard]] auto begin() { return entries_.begin(); }
    [[nodiscard]] auto end() { return entries_.begin() + Live(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.begin() + Live(); }

    // The entries that have not ended.
    [[nodiscard]] std::size_t CountLive() const {
        return static_cast<std::size_t>(
            std::count_if(begin(), end(), [](const Entry& e) { return !e.dead; }));
    }

    void Sweep() {
        // Without std::ranges, which the web build's libc++ lacks and clang 14 cannot compile
        // over libstdc++ 12's.
        const auto ended = std::remove_if(begin(), end(), [](const Entry& e) { return e.dead; });
        const auto count = static_cast<std::size_t>(end() - ended);
        for (auto e = ended; e != end(); ++e) *e = Entry{};
        live_ -= count;
    }

  private:
    [[nodiscard]] std::ptrdiff_t Live() const { return static_cast<std::ptrdiff_t>(live_); }

    std::deque<Entry> entries_;
    std::size_t live_ = 0;
};

}  // namespace platform
