/*
 * Keeps the handlers in one list for each message, and a second map from subscription id to
 * message, so that Unsubscribe, given only an id, goes straight to the right list. Subscribe and
 * Unsubscribe change both maps together, and Publish copies the list before it calls anything.
 */
#include "platform/services/Dispatcher.h"

#include <algorithm>
#include <utility>

namespace platform {

MessageDispatcher::Subscription Dispatcher::Subscribe(std::string_view message, Handler handler) {
    const Subscription id = next_++;
    auto it = handlers_.find(message);
    if (it == handlers_.end()) {
        it = handlers_.emplace(std::string(message), std::vector<Entry>{}).first;
    }
    it->second.push_back({id, std::make_shared<const Handler>(std::move(handler))});
    messageOf_.emplace(id, std::string(message));
    return id;
}

void Dispatcher::Unsubscribe(Subscription subscription) {
    const auto owner = messageOf_.find(subscription);
    if (owner == messageOf_.end()) {
        return;
    }
    const auto it = handlers_.find(owner->second);
    if (it != handlers_.end()) {
        auto& entries = it->second;
        std::erase_if(entries, [&](const Entry& e) { return e.id == subscription; });
        // An emptied list goes too, so a message nobody listens to takes no room and Publish stops
        // at its lookup.
        if (entries.empty()) {
            handlers_.erase(it);
        }
    }
    // Erased last, as the lookup above reads the message's name from this entry.
    messageOf_.erase(owner);
}

void Dispatcher::Publish(std::string_view message) {
    const auto it = handlers_.find(message);
    if (it == handlers_.end()) {
        return;
    }
    // Snapshot: changes made by the handlers apply from the next publish on. The shared
    // pointers keep every snapshotted handler alive even if it is unsubscribed meanwhile.
    std::vector<std::shared_ptr<const Handler>> snapshot;
    snapshot.reserve(it->second.size());
    for (const Entry& entry : it->second) {
        snapshot.push_back(entry.handler);
    }
    for (const auto& handler : snapshot) {
        // Calling an empty std::function would throw std::bad_function_call.
        if (*handler) {
            (*handler)();
        }
    }
}

std::size_t Dispatcher::SubscriberCount(std::string_view message) const {
    const auto it = handlers_.find(message);
    return it == handlers_.end() ? 0 : it->second.size();
}

}  // namespace platform
