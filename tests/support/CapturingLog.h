#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace platform {

// A log for tests: keeps every line with its level, in order.
class CapturingLog final : public Log {
  public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    void Info(std::string_view line) override;
    void Error(std::string_view line) override;

    [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }
    // The texts of the lines at `level`, in order.
    [[nodiscard]] std::vector<std::string> Texts(Level level) const;

    // True when some line (of any level, or of `level`) contains `text` as a substring.
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(Level level, std::string_view text) const;
    // True when some line equals `text` exactly.
    [[nodiscard]] bool HasLine(std::string_view text) const;
    // Lines containing `text`.
    [[nodiscard]] std::size_t Count(std::string_view text) const;

    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
};

}  // namespace platform
