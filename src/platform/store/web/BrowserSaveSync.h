#pragma once

#include "platform/services/BetweenFrames.h"

namespace platform {

class JournaledStore;
class Log;

// Copies the game's folder into the browser's IndexedDB every few seconds of play while the
// save's journal holds writes, when the page is hidden and at quit; each copy that completes
// lets the journal forget the writes it holds. One copy at a time. Runs after the save's own
// upkeep between frames.
class BrowserSaveSync final : public BetweenFrames {
  public:
    BrowserSaveSync(JournaledStore& store, BetweenFrames& upkeep, Log& log);
    BrowserSaveSync(const BrowserSaveSync&) = delete;
    BrowserSaveSync& operator=(const BrowserSaveSync&) = delete;

    void AfterFrame(double seconds) override;
    void AtQuit() override;
    // Starts a copy unless one is on its way.
    void Sync();
    // The copy started at `mark` ended; it holds every write up to the mark when `copied`.
    void Synced(unsigned long long mark, bool copied);

  private:
    JournaledStore& store_;
    BetweenFrames& upkeep_;
    Log& log_;
    double sinceSync_ = 0.0;
    bool syncing_ = false;
    bool toldFailure_ = false;
};

}  // namespace platform
