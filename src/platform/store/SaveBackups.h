#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/WallClock.h"

namespace platform {

class SqliteStore;

// The rolling backups of the save: whole copies of the saved state in a folder of their own,
// named saved-state-YYYYMMDD-HHMMSS.db after the local time they were taken, of which the
// newest `keep` are kept.
class SaveBackups {
  public:
    struct Backup {
        std::filesystem::path file;
        LocalDateTime time;
    };

    SaveBackups(std::filesystem::path folder, int keep);

    // <dataDir>/backups.
    static std::filesystem::path FolderIn(const std::filesystem::path& dataDirectory);
    // "saved-state-20261224-054233.db"; nullopt for a name that is not a backup's.
    static std::string FileName(const LocalDateTime& time);
    static std::optional<LocalDateTime> TimeOf(const std::string& fileName);

    // Backs the committed state up under the time (a backup of the same second is replaced),
    // then removes all but the newest `keep`. Creates the folder (mode 0700) when absent.
    // Throws std::runtime_error naming the file and the reason.
    std::filesystem::path Take(SqliteStore& store, const LocalDateTime& now);
    // The backups in the folder, newest first.
    std::vector<Backup> List() const;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    int keep_;
};

}  // namespace platform
