#pragma once

#include <map>
#include <string>

#include "platform/services/RemoteDocument.h"

namespace platform {

class BackgroundWork;

// The remote configuration's document at an address of the page's own origin, fetched by the
// browser: at most kMaxFileBytes, and an answer within kFetchSeconds, or the fetch fails as a
// file would. An address of another origin is refused without being asked (the page's server
// is the only one the game trusts with its configuration), as is a redirect to one. Every
// answer comes back through the background work, on a later frame.
class AddressDocument final : public RemoteDocument {
  public:
    static constexpr int kFetchSeconds = 30;

    AddressDocument(std::string address, BackgroundWork& work);
    AddressDocument(const AddressDocument&) = delete;
    AddressDocument& operator=(const AddressDocument&) = delete;
    // A fetch still on its way is dropped unanswered.
    ~AddressDocument() override;

    [[nodiscard]] std::string Name() const override { return address_; }
    void Read(Answer answer) override;
    // The browser's answer to fetch `request`.
    void Answered(int request, bool ok, std::string data);

  private:
    std::string address_;
    BackgroundWork& work_;
    std::map<int, Answer> waiting_;
};

}  // namespace platform
