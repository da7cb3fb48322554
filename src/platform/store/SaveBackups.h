#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/WallClock.h"

struct stat;

namespace platform {

class SqliteStore;

// The rolling backups of the save: whole copies of the saved state in a folder of their own,
// named saved-state-YYYYMMDD-HHMMSS.db after the local time they were taken, of which the
// newest `keep` are kept. Which is newest is told by the sequence each backup keeps inside
// (BackupSequence), not by the time in its name, so a clock that was once ahead or behind
// neither rotates new backups out nor has an old one restored.
//
// Only a real folder holds backups (the data folder itself may lie under a link, its backups
// folder may not), and a backup is a regular file of that name carrying this game's
// application id: links and anyone else's files in the folder are never listed nor deleted.
class SaveBackups {
  public:
    struct Backup {
        std::filesystem::path file;
        LocalDateTime time;
        std::int64_t sequence = 0;
    };

    SaveBackups(std::filesystem::path folder, int keep);

    // <dataDir>/backups.
    static std::filesystem::path FolderIn(const std::filesystem::path& dataDirectory);
    // "saved-state-20261224-054233.db"; nullopt for a name that is not a backup's.
    static std::string FileName(const LocalDateTime& time);
    static std::optional<LocalDateTime> TimeOf(const std::string& fileName);

    // Backs the committed state up under the time (a backup of the same second is replaced)
    // with the next sequence: written under a temporary name, then all but the newest
    // `keep` - 1 others are removed and the new one is renamed into place, so the folder never
    // holds more than `keep`. Creates the folder (mode 0700) when absent. Throws
    // std::runtime_error naming the file or folder and the reason.
    std::filesystem::path Take(SqliteStore& store, const LocalDateTime& now);
    // The backups in the folder, newest first; none when it is not a real folder.
    [[nodiscard]] std::vector<Backup> List() const;
    // Removes the temporary files of backups cut short (a kill during one).
    void RemoveLeftovers() const;

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  private:
    // Which file a sequence was read from: its device, inode, size, change and write times. A
    // backup is never written after it is renamed into place, so a file with the same stamp holds
    // the same sequence and is not opened again; a start and its backups read each file once.
    struct FileStamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t changedNs = 0;
        std::int64_t modifiedNs = 0;  // the web's files keep no change time of their own
        bool operator==(const FileStamp&) const = default;
    };
    struct KnownSequence {
        FileStamp stamp;
        std::int64_t sequence = 0;
    };

    static FileStamp StampOf(const struct stat& status);
    void MakeFolder() const;
    [[nodiscard]] bool IsRealFolder() const;

    std::filesystem::path folder_;
    int keep_;
    mutable std::map<std::filesystem::path, KnownSequence> known_;
};

}  // namespace platform
