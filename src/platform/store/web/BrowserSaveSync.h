#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/services/BetweenFrames.h"

namespace platform {

class JournaledStore;
class Log;

// Copies the game's folder into the browser's IndexedDB every few seconds of play while the
// save's journal holds writes, when the page is hidden and at quit; each copy that completes
// lets the journal forget the writes it holds. One copy at a time. Runs after the save's own
// upkeep between frames.
//
// A copy is taken from one snapshot of every file, made inside the call that starts it, and it
// carries the journal's mark in a file of its own: whatever the game writes while the copy is on
// its way, the mark says exactly which writes the copy holds, also to the next start.
class BrowserSaveSync final : public BetweenFrames {
  public:
    BrowserSaveSync(JournaledStore& store, BetweenFrames& upkeep, std::filesystem::path folder,
                    Log& log);
    BrowserSaveSync(const BrowserSaveSync&) = delete;
    BrowserSaveSync& operator=(const BrowserSaveSync&) = delete;

    // The mark the folder's last completed copy holds (0 before the first, or unreadable).
    [[nodiscard]] static std::uint64_t CopiedMark(const std::filesystem::path& folder);

    void AfterFrame(double seconds) override;
    void AtQuit() override;
    // Starts a copy unless one is on its way.
    void Sync();
    // The copy started at `mark` ended; it holds every write up to the mark when `copied`.
    void Synced(unsigned long long mark, bool copied);

  private:
    JournaledStore& store_;
    BetweenFrames& upkeep_;
    std::filesystem::path folder_;
    Log& log_;
    double sinceSync_ = 0.0;
    bool syncing_ = false;
    bool toldFailure_ = false;
};

}  // namespace platform
