#include "lifting/OfflineIncomePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/FormatNumber.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void OfflineIncomePanel::Show(double secondsAway, float credit, const platform::Culture& culture) {
    if (!(credit > 0.0f)) return;
    if (awayText) awayText->text = FormatDuration(secondsAway);
    if (creditText) creditText->text = "+" + FormatNumber(credit, culture);
    gameObject().SetActive(true);
}

void OfflineIncomePanel::Dismiss() {
    gameObject().SetActive(false);
}

std::string OfflineIncomePanel::FormatDuration(double seconds) {
    const auto total = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0)));
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total % 86400 / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    if (days > 0) {
        return std::to_string(days) + " d" + (hours > 0 ? " " + std::to_string(hours) + " h" : "");
    }
    if (hours > 0) {
        return std::to_string(hours) + " h" +
               (minutes > 0 ? " " + std::to_string(minutes) + " min" : "");
    }
    if (minutes > 0) return std::to_string(minutes) + " min";
    return std::to_string(total) + " s";
}
