/*
 * Queues notice texts first in, first out. Post drops a text equal to one still waiting; once
 * taken, the same text can be queued again.
 */
#include "platform/services/PlayerNotices.h"

#include <algorithm>
#include <utility>

namespace platform {

void PlayerNotices::Post(std::string text) {
    if (std::find(waiting_.begin(), waiting_.end(), text) == waiting_.end()) {
        waiting_.push_back(std::move(text));
    }
}

std::optional<std::string> PlayerNotices::Take() {
    if (waiting_.empty()) return std::nullopt;
    std::string text = std::move(waiting_.front());
    waiting_.pop_front();
    return text;
}

}  // namespace platform
