/*
 * Shows the player's notices one at a time: Update times the one on screen and, in the frame its
 * time runs out, goes straight on to take the next.
 */
#include "scaffolding/NoticeCard.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/PlayerNotices.h"
#include "platform/ui/Text.h"

void NoticeCard::Start() {
    if (card) card->SetActive(false);
}

void NoticeCard::Update() {
    if (showing_) {
        shownFor_ += engine().clock().unscaledDeltaTime();
        if (shownFor_ < showSeconds) return;
        showing_ = false;
        card->SetActive(false);
    }
    platform::PlayerNotices* notices = services().notices;
    if (!notices || !card || !text) return;
    if (auto next = notices->Take()) {
        text->text = Layout(*next, lineLength);
        card->SetActive(true);
        showing_ = true;
        shownFor_ = 0.0f;
    }
}

std::string NoticeCard::Layout(std::string_view text, std::size_t lineLength) {
    std::string laid(text);
    std::size_t start = 0;
    while (laid.size() - start > lineLength) {
        // The search includes the index just past a full line, because that space becomes the
        // break: with lineLength 7, "aaa bbb ccc" breaks at index 7 into "aaa bbb" and "ccc".
        std::size_t at = laid.rfind(' ', start + lineLength);
        // A word longer than a line stays whole and ends its own line.
        if (at == std::string::npos || at < start) at = laid.find(' ', start + lineLength);
        if (at == std::string::npos) break;
        laid[at] = '\n';
        start = at + 1;
    }
    return laid;
}
