#pragma once

#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/services/LineFile.h"

namespace platform {

// The log's file, skylift.log, moved on to skylift.1.log ... skylift.N.log at a size limit. It
// is a LineFile: never opened through a link, mode 0600, whole lines only. A line the disk
// refuses (full, failing) is lost; stderr hears of it once, not at every line, until a line is
// written again.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    LogFileSink(std::filesystem::path file, std::size_t maxFileBytes, std::size_t maxFiles);

  protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}  // Every line is written as it comes.

  private:
    std::filesystem::path Numbered(std::size_t index) const;
    void Rotate();
    void Report(std::string_view reason);

    std::filesystem::path file_;
    std::size_t maxFileBytes_;
    std::size_t maxFiles_;
    std::optional<LineFile> out_;
    bool failing_ = false;
};

}  // namespace platform
