#pragma once

namespace Korvalo::Game::Notification {

// How a reminder's delivery time is worked out.
enum class TimeType { AfterMinutes = 0, DailyTime = 1, DailyDateTime = 2, ExactlyDateTime = 3 };

}  // namespace Korvalo::Game::Notification
