/*
 * Formats each log message and appends it to the open file, rotating first when the line would
 * pass the size limit. An empty out_ means the file is closed, after a rotation or a failed
 * reopening, and the next line tries to open it. The spdlog base class holds its mutex around
 * sink_it_, so nothing here locks.
 */
#include "platform/services/LogFileSink.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

LogFileSink::LogFileSink(std::filesystem::path file, std::size_t maxFileBytes, std::size_t maxFiles)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes), maxFiles_(maxFiles) {
    out_.emplace(file_);
}

void LogFileSink::sink_it_(const spdlog::details::log_msg& message) {
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    const std::string_view line(formatted.data(), formatted.size());
    // With a limit of 1000, a 60-byte line rotates a file of 950 bytes but not one of 940. An
    // empty file takes a line of any length.
    if (out_ && out_->size() > 0 && out_->size() + line.size() > maxFileBytes_) Rotate();
    if (!out_) {
        try {
            out_.emplace(file_);
        } catch (const std::runtime_error& error) {
            Report(error.what());
            return;
        }
    }
    const int error = out_->Append(line);
    if (error != 0) {
        Report(std::system_category().message(error));
    } else {
        failing_ = false;
    }
}

// skylift.log -> skylift.1.log, the way the older ones are numbered.
std::filesystem::path LogFileSink::Numbered(std::size_t index) const {
    if (index == 0) return file_;
    std::filesystem::path name = file_.parent_path() / file_.stem();
    name += fmt::format(".{}{}", index, file_.extension().string());
    return name;
}

// Renames move a link, never what it points to; a file that cannot move on is written on.
void LogFileSink::Rotate() {
    // Closed first, since an open descriptor would follow the renamed file.
    out_.reset();
    // Goes from the oldest down, so each name is vacated before the next file takes it: with 3
    // files, 2 replaces 3, then 1 becomes 2.
    for (std::size_t i = maxFiles_; i > 0; --i) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(Numbered(i - 1), error))) {
            continue;
        }
        std::filesystem::rename(Numbered(i - 1), Numbered(i), error);
    }
}

void LogFileSink::Report(std::string_view reason) {
    if (failing_) return;
    failing_ = true;
    std::fputs(fmt::format("skylift: cannot write the log '{}': {}; its lines are lost until it "
                           "can be written again\n",
                           file_.string(), reason)
                   .c_str(),
               stderr);
}

}  // namespace platform
