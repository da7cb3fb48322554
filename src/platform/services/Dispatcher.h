#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/StringHash.h"
#include "platform/services/MessageDispatcher.h"

namespace platform {

// The main-thread publish/subscribe dispatcher. Handlers of a message run in the order they
// subscribed. Publish works on a snapshot of the message's handlers taken when it starts: a
// handler subscribed during the publish is first called by the next publish, and a handler
// unsubscribed during the publish is still called by this one if it had not run yet (the
// snapshot semantics of a C# multicast delegate). A handler may publish (re-entrantly); the inner
// publish takes its own snapshot. Not thread-safe.
class Dispatcher final : public MessageDispatcher {
  public:
    // Ids start at 1 and are never reused; an empty handler is accepted and never called.
    Subscription Subscribe(std::string_view message, Handler handler) override;
    // Unknown or already removed subscriptions are ignored.
    void Unsubscribe(Subscription subscription) override;
    void Publish(std::string_view message) override;

    // Subscribers of `message` right now.
    [[nodiscard]] std::size_t SubscriberCount(std::string_view message) const;

  private:
    struct Entry {
        Subscription id;
        std::shared_ptr<const Handler> handler;
    };

    Subscription next_ = 1;
    std::unordered_map<std::string, std::vector<Entry>, StringHash, std::equal_to<>> handlers_;
    std::unordered_map<Subscription, std::string> messageOf_;
};

}  // namespace platform
