/*
 * Builds one logger over an optional stderr sink and a file sink, and hands the text given to Info
 * and Error to it at the matching level. The constructor either ends with a logger in place or
 * throws, so the logging methods use the logger without a null check.
 */
#include "platform/services/SpdLog.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <stdexcept>
#include <vector>

#include "platform/services/LogFileSink.h"

namespace platform {

SpdLog::SpdLog(const std::filesystem::path& file) : SpdLog(file, Options{}) {}

SpdLog::SpdLog(const std::filesystem::path& file, Options options) : file_(file) {
    std::vector<spdlog::sink_ptr> sinks;
    if (options.toStderr) {
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    }
    try {
        sinks.push_back(
            std::make_shared<LogFileSink>(file, options.maxFileBytes, options.maxFiles));
    } catch (const std::exception& e) {
        // Whatever standard exception the sink threw, the caller sees one type, with the path and
        // the original reason in its text.
        throw std::runtime_error(
            fmt::format("cannot open the log file {}: {}", file.string(), e.what()));
    }
    // Constructed directly, not through spdlog::create: nothing enters the global registry, so
    // instances never clash by name.
    logger_ = std::make_shared<spdlog::logger>("skylift", sinks.begin(), sinks.end());
    logger_->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    logger_->set_level(spdlog::level::info);
    logger_->flush_on(spdlog::level::info);
}

SpdLog::~SpdLog() {
    if (logger_) {
        logger_->flush();
    }
}

std::filesystem::path SpdLog::FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "skylift.log";
}

void SpdLog::Info(std::string_view line) {
    // The view is taken as a finished message, so braces are not parsed, and its size means no
    // terminating null is needed.
    logger_->log(spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
}

void SpdLog::Error(std::string_view line) {
    logger_->log(spdlog::level::err, spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace platform
