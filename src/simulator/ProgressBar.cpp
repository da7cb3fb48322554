/*
 * Redraws one terminal line by returning to its start, and keeps the last percent drawn to skip
 * repeats.
 */
#include "simulator/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 40;

}  // namespace

void ProgressBar::Show(const std::string& label, double done) {
    if (!enabled_) return;
    const int percent = static_cast<int>(std::floor(std::clamp(done, 0.0, 1.0) * 100.0));
    if (percent == shown_) return;
    shown_ = percent;
    // Rounds down: 58 percent fills 58 * 40 / 100 = 23 cells.
    const int filled = percent * kWidth / 100;
    fmt::print(out_, "\r{:<8} [{}{}] {:3}%", label, std::string(filled, '#'),
               std::string(kWidth - filled, '.'), percent);
    std::fflush(out_);
}

void ProgressBar::Finish() {
    // Before a first draw there is no line to end.
    if (!enabled_ || shown_ < 0) return;
    std::fputc('\n', out_);
    shown_ = -1;
}
