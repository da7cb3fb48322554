#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

// Entries that live for a while and end, kept in the order they were added: the live ones are in
// front, ended ones stay behind them to be reused, so adding does not allocate once the list has
// been as long. An entry ends by setting its `dead` flag; Sweep then moves it behind the live
// ones without reordering them and resets it, letting go of what it held. An entry never moves
// in memory: the list orders pointers to them, so a pass may keep references while entries are
// added, and a sweep moves pointers, not the entries.
template <class Entry>
class LiveList {
    // Walks the entries through their pointers.
    template <class Value>
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(Entry* const* at) : at_(at) {}
        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

      private:
        Entry* const* at_ = nullptr;
    };

  public:
    LiveList() = default;
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

    // A reset entry behind the live ones, now the last live one.
    Entry& Add() {
        if (live_ == order_.size()) order_.push_back(&store_.emplace_back());
        return *order_[live_++];
    }

    // Makes room for `count` entries up front, so adding up to that many never allocates.
    void Reserve(std::size_t count) {
        order_.reserve(count);
        ended_.reserve(count);
        while (order_.size() < count) order_.push_back(&store_.emplace_back());
    }

    // The live entries and those ended since the last sweep, by position.
    [[nodiscard]] std::size_t size() const { return live_; }
    [[nodiscard]] Entry& operator[](std::size_t index) { return *order_[index]; }
    [[nodiscard]] const Entry& operator[](std::size_t index) const { return *order_[index]; }
    [[nodiscard]] auto begin() { return Iterator<Entry>(order_.data()); }
    [[nodiscard]] auto end() { return Iterator<Entry>(order_.data() + live_); }
    [[nodiscard]] auto begin() const { return Iterator<const Entry>(order_.data()); }
    [[nodiscard]] auto end() const { return Iterator<const Entry>(order_.data() + live_); }

    // The entries that have not ended.
    [[nodiscard]] std::size_t CountLive() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < live_; ++i) count += order_[i]->dead ? 0 : 1;
        return count;
    }

    void Sweep() {
        // Ended entries wait aside while the live ones close up; they then follow them, reset.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < live_; ++i) {
            Entry* entry = order_[i];
            if (entry->dead) {
                // Made anew in place, without a reset entry to move from.
                std::destroy_at(entry);
                std::construct_at(entry);
                ended_.push_back(entry);
            } else {
                order_[kept++] = entry;
            }
        }
        std::copy(ended_.begin(), ended_.end(), order_.begin() + static_cast<std::ptrdiff_t>(kept));
        ended_.clear();
        live_ = kept;
    }

  private:
    // Only grows at its end, which keeps every entry where it is.
    std::deque<Entry> store_;
    // Every entry by position: the live ones and those ended since the last sweep in the order
    // they were added, then the reset ones waiting to be added again.
    std::vector<Entry*> order_;
    // Room for a sweep's ended entries.
    std::vector<Entry*> ended_;
    std::size_t live_ = 0;
};

}  // namespace platform
