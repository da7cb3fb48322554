#include "platform/store/SaveBackups.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/store/SqliteStore.h"

namespace platform {

SaveBackups::SaveBackups(std::filesystem::path folder, int keep)
    : folder_(std::move(folder)), keep_(std::max(keep, 1)) {}

std::filesystem::path SaveBackups::FolderIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "backups";
}

std::string SaveBackups::FileName(const LocalDateTime& time) {
    return fmt::format("saved-state-{:04}{:02}{:02}-{:02}{:02}{:02}.db", time.year, time.month,
                       time.day, time.hour, time.minute, time.second);
}

std::optional<LocalDateTime> SaveBackups::TimeOf(const std::string& fileName) {
    LocalDateTime time;
    int length = 0;
    if (fileName.size() != FileName(time).size() ||
        std::sscanf(fileName.c_str(), "saved-state-%4d%2d%2d-%2d%2d%2d.db%n", &time.year,
                    &time.month, &time.day, &time.hour, &time.minute, &time.second, &length) != 6 ||
        static_cast<std::size_t>(length) != fileName.size() || !IsValid(time) ||
        FileName(time) != fileName) {
        return std::nullopt;
    }
    return time;
}

std::filesystem::path SaveBackups::Take(SqliteStore& store, const LocalDateTime& now) {
    if (::mkdir(folder_.c_str(), 0700) != 0) {
        const int error = errno;
        std::error_code ignored;
        if (error != EEXIST || !std::filesystem::is_directory(folder_, ignored)) {
            throw std::runtime_error(fmt::format("cannot create the backup folder '{}': {}",
                                                 folder_.string(),
                                                 std::system_category().message(error)));
        }
    }
    const std::filesystem::path file = folder_ / FileName(now);
    store.BackupTo(file);
    const std::vector<Backup> backups = List();
    for (std::size_t i = static_cast<std::size_t>(keep_); i < backups.size(); ++i) {
        std::error_code ignored;
        std::filesystem::remove(backups[i].file, ignored);
    }
    return file;
}

std::vector<SaveBackups::Backup> SaveBackups::List() const {
    std::vector<Backup> backups;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (auto time = TimeOf(entry.path().filename().string())) {
            backups.push_back({entry.path(), *time});
        }
    }
    std::sort(backups.begin(), backups.end(),
              [](const Backup& a, const Backup& b) { return a.time > b.time; });
    return backups;
}

}  // namespace platform
