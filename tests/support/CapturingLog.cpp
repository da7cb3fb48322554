/*
 * Keeps logged lines in memory so tests can ask what was reported. Info and Error append to one
 * shared vector, and the queries scan it without changing it, so their answers cover everything
 * since construction or the last Clear().
 */
#include "support/CapturingLog.h"

#include <algorithm>

namespace platform {

void CapturingLog::Info(std::string_view line) {
    // The view is copied into a string, since the caller's text may be gone by the time a test
    // looks.
    lines_.push_back({Level::Info, std::string(line)});
}

void CapturingLog::Error(std::string_view line) {
    lines_.push_back({Level::Error, std::string(line)});
}

std::vector<std::string> CapturingLog::Texts(Level level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool CapturingLog::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

bool CapturingLog::Contains(Level level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

bool CapturingLog::HasLine(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.text == text; });
}

// Counts lines, not occurrences: a line holding the text twice adds 1.
std::size_t CapturingLog::Count(std::string_view text) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(),
                      [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace platform
