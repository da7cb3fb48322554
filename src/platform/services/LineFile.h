#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/services/OwnFile.h"

namespace platform {

// A journal of the game's own in its data folder (the log, analytics, reminders), appended to
// one whole line at a time: a line that a full or failing disk takes only in part is cut back
// off, and a torn last line left by a crash is cut off at opening, so the file only ever holds
// whole lines. Opened as an OwnFile: never through a link, always mode 0600.
class LineFile {
  public:
    // Throws std::runtime_error naming the path and the reason.
    explicit LineFile(const std::filesystem::path& file);

    // Appends `line` (ending in '\n'); 0, or the errno of the failure (nothing of the line kept).
    int Append(std::string_view line);
    [[nodiscard]] std::uintmax_t size() const { return size_; }
    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }

  private:
    OwnFile file_;
    std::uintmax_t size_ = 0;
};

}  // namespace platform
