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
    if (laid.size() <= lineLength) return laid;
    const std::size_t middle = laid.size() / 2;
    const std::size_t before = laid.rfind(' ', middle);
    const std::size_t after = laid.find(' ', middle);
    std::size_t at = before;
    if (at == std::string::npos || (after != std::string::npos && after - middle < middle - at)) {
        at = after;
    }
    if (at != std::string::npos) laid[at] = '\n';
    return laid;
}
