#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/AppOpenAdNetwork.h"
#include "support/ScriptedAppOpenAd.h"

// An app-open ad network under the test's control: initialisation and every load wait until the
// test answers them, oldest first.
class ScriptedAppOpenNetwork final : public platform::AppOpenAdNetwork {
  public:
    std::vector<std::string> loadedUnits;  // every unit id asked for, in order

    void Initialize(std::function<void()> onInitialized) override {
        onInitialized_ = std::move(onInitialized);
    }
    void Load(const std::string& adUnitId, LoadCompleted onCompleted) override;

    void CompleteInitialization();
    // Answers the oldest pending load with a new ad, which it returns.
    std::shared_ptr<ScriptedAppOpenAd> Fill();
    void Fail(const std::string& message);
    [[nodiscard]] std::size_t pending() const { return pending_.size(); }

  private:
    LoadCompleted TakeOldest();

    std::function<void()> onInitialized_;
    std::vector<LoadCompleted> pending_;
};
