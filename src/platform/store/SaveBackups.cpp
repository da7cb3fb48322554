/*
 * Keeps numbered copies of the save in one folder and decides which of them stay. Taking a backup
 * lists the folder, picks the next sequence, writes a partial copy, makes room and renames the
 * copy into place. Listing goes by file name, file type and save mark, and orders by sequence.
 * Both share a cache from path to stamp and sequence, which lets a listing skip opening files it
 * has already read. Clearing leftovers deletes partial files, so it must not run while a backup is
 * being written.
 */
#include "platform/store/SaveBackups.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/store/BackupSequence.h"
#include "platform/store/SaveFileCheck.h"
#include "platform/store/SqliteStore.h"

namespace platform {
namespace {

// Comes after the whole name, ".db" included, so TimeOf rejects a partial copy and List never
// offers one.
constexpr std::string_view kPartial = ".partial";

std::filesystem::path PartialOf(const std::filesystem::path& file) {
    return file.string() + std::string(kPartial);
}

// lstat looks at the entry itself, so a link to a regular file does not count as one.
bool IsRegularFile(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

// At least 1, because Take computes keep_ - 1 as an unsigned number: a keep of 0 would wrap to a
// huge index and nothing would ever be removed.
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
    // %n is not counted among the 6 fields and is reached only once ".db" has matched; otherwise
    // length stays 0 and the size comparison fails. %4d and %2d also accept blanks and signs, so
    // the name is formatted again from the parsed time and must come out identical.
    if (fileName.size() != FileName(time).size() ||
        std::sscanf(fileName.c_str(), "saved-state-%4d%2d%2d-%2d%2d%2d.db%n", &time.year,
                    &time.month, &time.day, &time.hour, &time.minute, &time.second, &length) != 6 ||
        static_cast<std::size_t>(length) != fileName.size() || !IsValid(time) ||
        FileName(time) != fileName) {
        return std::nullopt;
    }
    return time;
}

bool SaveBackups::IsRealFolder() const {
    struct stat status {};
    return ::lstat(folder_.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void SaveBackups::MakeFolder() const {
    // mkdir also fails when the folder is already there, which is fine if it is a real one; its
    // existing mode is then left alone.
    if (::mkdir(folder_.c_str(), 0700) == 0 || IsRealFolder()) return;
    const int error = errno;
    struct stat status {};
    if (::lstat(folder_.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        throw std::runtime_error(fmt::format(
            "the backup folder '{}' is a symbolic link; backups are kept only in a real folder",
            folder_.string()));
    }
    throw std::runtime_error(fmt::format("cannot create the backup folder '{}': {}",
                                         folder_.string(), std::system_category().message(error)));
}

std::filesystem::path SaveBackups::Take(SqliteStore& store, const LocalDateTime& now) {
    MakeFolder();
    std::vector<Backup> others = List();
    // Taken before the backup of the same second is dropped from the list, so a replacement still
    // gets a higher sequence than the file it replaces.
    const std::int64_t sequence = others.empty() ? 1 : others.front().sequence + 1;
    const std::filesystem::path file = folder_ / FileName(now);
    const std::filesystem::path partial = PartialOf(file);
    // Comes before any deletion: if this throws, the older backups are all still there.
    store.BackupTo(partial, sequence);

    // A backup of the same second is replaced by the rename; of the others, room is made first.
    std::erase_if(others, [&](const Backup& backup) { return backup.file == file; });
    // The list is newest first, so the tail is the oldest. With keep_ 3 and four others, indexes 2
    // and 3 are removed; the two left and the new one make three.
    for (std::size_t i = static_cast<std::size_t>(keep_) - 1; i < others.size(); ++i) {
        ::unlink(others[i].file.c_str());
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw std::runtime_error(fmt::format("cannot back up the saved state to '{}': {}",
                                             file.string(), error.message()));
    }
    // Stamped after the rename, since a rename may update the change time; an earlier stamp might
    // not match at the next List, and the file would be opened again.
    if (struct stat status{}; ::lstat(file.c_str(), &status) == 0) {
        known_[file] = {StampOf(status), sequence};
    }
    return file;
}

SaveBackups::FileStamp SaveBackups::StampOf(const struct stat& status) {
    // Seconds are widened to 64 bits before they are multiplied: 2 s and 5 ns become 2000000005.
    return {.device = static_cast<std::uint64_t>(status.st_dev),
            .inode = static_cast<std::uint64_t>(status.st_ino),
            .size = static_cast<std::int64_t>(status.st_size),
            .changedNs = static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 +
                         status.st_ctim.tv_nsec,
            .modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                          status.st_mtim.tv_nsec};
}

std::vector<SaveBackups::Backup> SaveBackups::List() const {
    std::vector<Backup> backups;
    if (!IsRealFolder()) return backups;
    std::map<std::filesystem::path, KnownSequence> seen;
    std::error_code error;
    // A folder that cannot be opened yields an end iterator here, and so an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const auto time = TimeOf(entry.path().filename().string());
        struct stat status {};
        if (!time || ::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        // A file known by its stamp is one of ours already: it is not opened at all.
        const FileStamp stamp = StampOf(status);
        const auto known = known_.find(entry.path());
        const bool same = known != known_.end() && known->second.stamp == stamp;
        if (!same && !CarriesSaveMark(entry.path())) continue;
        const std::int64_t sequence =
            same ? known->second.sequence : BackupSequence::Read(entry.path());
        seen[entry.path()] = {stamp, sequence};
        backups.push_back({entry.path(), *time, sequence});
    }
    // Replacing the whole cache drops the entries of files that are gone, so it cannot outgrow the
    // folder.
    known_ = std::move(seen);
    // The time in the name only settles ties between equal sequences.
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        return a.sequence != b.sequence ? a.sequence > b.sequence : a.time > b.time;
    });
    return backups;
}

void SaveBackups::RemoveLeftovers() const {
    if (!IsRealFolder()) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        // A cut-short copy, and the journal SQLite kept beside it while writing.
        const std::string name = entry.path().filename().string();
        for (const std::string_view journal : {"", "-journal", "-wal", "-shm"}) {
            const std::string suffix = std::string(kPartial) + std::string(journal);
            // What is left after cutting the suffix must be a full backup name:
            // "saved-state-20261224-054233.db.partial-wal" qualifies, "notes.partial" does not.
            // The save mark is not read here, so name and file type alone decide.
            if (name.ends_with(suffix) && TimeOf(name.substr(0, name.size() - suffix.size())) &&
                IsRegularFile(entry.path())) {
                ::unlink(entry.path().c_str());
            }
        }
    }
}

}  // namespace platform
