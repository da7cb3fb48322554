#pragma once

#include <span>
#include <string_view>

// Every setting the game reads, so a settings file's typo ("ads.fillrate") can be told apart
// from a setting in use. A setting read anywhere must be listed here.
[[nodiscard]] std::span<const std::string_view> SettingNames();
