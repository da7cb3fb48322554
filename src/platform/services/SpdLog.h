#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/services/Log.h"

namespace spdlog {
class logger;
}

namespace platform {

// The debug log: an spdlog logger writing to stderr and to a rotating file. Each line carries the
// local time with milliseconds and the level, e.g. "[2026-12-22 23:20:40.123] [info] text".
// The logger is not registered in spdlog's global registry, so any number of instances may live
// in one process (each test its own). Lines are written as given: "{0}" in a line is not a
// format placeholder here. Every line is written at once, so a crash loses nothing. The file is
// the game's own (LogFileSink): never opened through a link, mode 0600, whole lines only.
class SpdLog final : public Log {
  public:
    struct Options {
        bool toStderr = true;
        std::size_t maxFileBytes = 1024 * 1024;  // 1 MiB a file,
        std::size_t maxFiles = 3;                // then skylift.1.log ... skylift.3.log.
    };

    // Logs to `file` (its directory must exist). Throws std::runtime_error naming the file if it
    // cannot be opened.
    explicit SpdLog(const std::filesystem::path& file);
    SpdLog(const std::filesystem::path& file, Options options);
    ~SpdLog() override;

    SpdLog(const SpdLog&) = delete;
    SpdLog& operator=(const SpdLog&) = delete;

    // The log file of a data directory: <dataDir>/skylift.log.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

    void Info(std::string_view line) override;
    void Error(std::string_view line) override;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace platform
