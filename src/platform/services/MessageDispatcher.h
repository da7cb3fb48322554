#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Publish/subscribe keyed by message name. Handlers run on the publishing (main) thread, in the
// order they subscribed. A handler subscribed or removed during a publish takes effect afterwards.
class MessageDispatcher {
  public:
    using Handler = std::function<void()>;
    using Subscription = std::uint64_t;

    virtual ~MessageDispatcher() = default;
    virtual Subscription Subscribe(std::string_view message, Handler handler) = 0;
    virtual void Unsubscribe(Subscription subscription) = 0;
    virtual void Publish(std::string_view message) = 0;
};

}  // namespace platform
