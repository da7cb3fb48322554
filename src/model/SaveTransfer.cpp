/*
 * Moves a whole save out to a JSON file and back in. Export rules out the game's own files and an
 * empty save, builds the full text in memory, and only then writes it through a temporary file.
 * Import reads, parses and checks the document before it touches the store, then takes a backup
 * and replaces the entries. In both directions the steps that can refuse come before the one that
 * overwrites.
 */
#include "model/SaveTransfer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "model/SaveDocument.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"
#include "platform/services/NdjsonAnalytics.h"
#include "platform/services/SpdLog.h"
#include "platform/services/WallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"
#include "scenes/GameCatalogs.h"

namespace {

[[noreturn]] void CannotExport(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(
        fmt::format("cannot export the save to '{}': {}", file.string(), reason));
}

// Reads errno at the moment of the call, so call it before anything else that may set errno.
std::string Errno() {
    return std::system_category().message(errno);
}

// The path with every link and ".." resolved, as far as it exists.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    // An export target often does not exist yet, so only its existing part is resolved and the
    // rest is appended. On an error the path is merely made absolute and tidied, with its links
    // left unresolved.
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path).lexically_normal() : resolved;
}

// Whether `file` names a file the game keeps in its data folder: the save (and its -wal, -shm
// and journal, its damaged copies set aside: every name that starts as the save's does),
// anything in the backups folder, the log, the journals and the settings.
bool IsDataFolderFile(const std::filesystem::path& dataDirectory,
                      const std::filesystem::path& file) {
    // Both paths go through the same resolution, so a detour over ".." or a linked folder compares
    // equal to the direct path.
    const std::filesystem::path folder = Resolved(dataDirectory);
    const std::filesystem::path target = Resolved(file);
    if (target == folder) return true;
    const std::filesystem::path backups = platform::SaveBackups::FolderIn(folder);
    // Compares whole path components, not characters. Running out of the backups path first means
    // the target is that folder or lies below it, while a sibling whose name merely begins the
    // same is not matched.
    const auto [end, unused] =
        std::mismatch(backups.begin(), backups.end(), target.begin(), target.end());
    if (end == backups.end()) return true;
    // The name checks below concern files directly in the folder; apart from the backups, a file
    // in a subfolder is accepted.
    if (target.parent_path() != folder) return false;
    const std::string name = target.filename().string();
    // The stem drops the last extension, so saved-state.db guards every name that begins with
    // "saved-state", including saved-state.db-wal.
    const auto startsAs = [&](const std::filesystem::path& own) {
        return name.starts_with(own.stem().string());
    };
    // "skylift" covers the log (and its rotations) and skylift.ini.
    return startsAs(platform::SqliteStore::FileIn(folder)) ||
           startsAs(platform::SpdLog::FileIn(folder)) ||
           name == platform::NdjsonAnalytics::FileIn(folder).filename() ||
           name == platform::DesktopNotifications::JournalIn(folder).filename() ||
           name == "settings.json";
}

// The same file as the save or one SQLite keeps beside it, through a hard link.
bool IsTheSave(const platform::SqliteStore& store, const std::filesystem::path& file) {
    // Compares the files themselves rather than their paths, since a hard link has a path of its
    // own that resolving cannot trace back. If either file is missing the answer is no match.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code error;
        std::filesystem::path own = store.path();
        own += suffix;
        if (std::filesystem::equivalent(own, file, error)) return true;
    }
    return false;
}

// Writes `text` to a new file beside `file` (mode 0600), syncs it and renames it into place.
void WriteReplacing(const std::filesystem::path& file, std::string_view text) {
    // Made absolute first, because a bare file name has an empty parent path. The temporary file
    // must share the target's folder: rename cannot cross file systems.
    const std::filesystem::path directory = std::filesystem::absolute(file).parent_path();
    std::string temporary = (directory / ("." + file.filename().string() + ".partial-XXXXXX"));
    // mkstemp fills in the X's in place, so the string afterwards holds the real name that the
    // later unlink and rename use.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        CannotExport(file,
                     fmt::format("cannot create a file in '{}': {}", directory.string(), Errno()));
    const auto fail = [&](std::string_view what) {
        // The message is taken before close and unlink, either of which may overwrite errno.
        const std::string reason = fmt::format("{}: {}", what, Errno());
        ::close(fd);
        ::unlink(temporary.c_str());
        CannotExport(file, reason);
    };
    // A write may accept fewer bytes than offered: with 60 of 100 taken, the next round offers the
    // last 40. An interrupted write is simply tried again.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) fail("cannot write");
        written += static_cast<std::size_t>(wrote);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd) != 0) fail("cannot sync");
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        CannotExport(file, "cannot close: " + Errno());
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = Errno();
        ::unlink(temporary.c_str());
        CannotExport(file, reason);
    }
    // The new name lasts once the folder that holds it is synced.
    const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The document is already in place by now, so a folder that cannot be opened does not turn the
    // export into a failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace

void RequireSaveToExport(const std::filesystem::path& dataDirectory) {
    std::error_code error;
    if (!std::filesystem::is_directory(dataDirectory, error)) {
        throw std::runtime_error(fmt::format(
            "no save to export: the data folder '{}' does not exist", dataDirectory.string()));
    }
    const std::filesystem::path save = platform::SqliteStore::FileIn(dataDirectory);
    // Looks at the entry itself without following it, so a link whose target is gone still counts
    // as a save.
    if (!std::filesystem::exists(std::filesystem::symlink_status(save, error))) {
        throw std::runtime_error(fmt::format("no save to export: '{}' has no saved game ('{}')",
                                             dataDirectory.string(), save.string()));
    }
}

std::size_t ExportSave(const platform::SqliteStore& store, const std::filesystem::path& file) {
    const std::filesystem::path dataDirectory = store.path().parent_path();
    // The first test goes by name and covers files that do not exist yet; the second goes by
    // identity and needs the file to exist.
    if (IsDataFolderFile(dataDirectory, file) || IsTheSave(store, file)) {
        CannotExport(file, fmt::format("it is one of the game's own files in '{}'; choose a file "
                                       "of your own",
                                       dataDirectory.string()));
    }
    const platform::SqliteStore::Entries& entries = store.AllEntries();
    if (entries.empty()) {
        CannotExport(file, fmt::format("the save '{}' holds no game", store.path().string()));
    }
    std::string text;
    try {
        // Finished before any file is created, so a value that cannot be exported leaves the
        // target as it was. The catch adds the file's name to a message that knows only the key.
        text = SaveDocument::Export(entries).dump(2) + '\n';
    } catch (const std::runtime_error& error) {
        CannotExport(file, error.what());
    }
    WriteReplacing(file, text);
    return entries.size();
}

ImportResult ImportSave(const std::filesystem::path& file, platform::SqliteStore& store,
                        platform::SaveBackups& backups, const platform::WallClock& clock,
                        platform::Log& log) {
    ImportResult result;
    platform::SqliteStore::Entries entries;
    const std::string text = platform::ReadRegularFile(file, platform::kMaxFileBytes);
    try {
        entries = SaveDocument::Import(SaveDocument::Parse(text), GameCatalogs(), result.warnings);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("cannot import '{}': {}", file.string(), error.what()));
    }
    // Reached only for an accepted document; the warnings of a refused one are not logged.
    for (const std::string& warning : result.warnings) {
        log.Error(fmt::format("import of '{}': {}", file.string(), warning));
    }
    // The backup must come first: if taking it throws, the store has not been changed, and after
    // ReplaceAll the old state would no longer be there to copy.
    result.backup = backups.Take(store, clock.LocalNow());
    store.ReplaceAll(entries);
    result.keys = entries.size();
    log.Info(fmt::format("saved state replaced by the {} keys of '{}'; the save before is in '{}'",
                         result.keys, file.string(), result.backup.string()));
    return result;
}
