/*
 * Logs the operations on all files in one list and replays a prefix of it to rebuild what a cut
 * leaves behind. The hooks append to the log and let the real operation go on. Rebuild first sorts
 * the prefix into a history per file, then plays each kept history into a string and writes that
 * out. It leaves the log alone, so one recorded run can be cut at many points.
 */
#include "support/PowerCutDisk.h"

#include <fstream>
#include <map>

int PowerCutDisk::BeforeWrite(const std::string& path, const void* data, int amount,
                              sqlite3_int64 offset) {
    // The bytes are copied because the buffer belongs to the caller and may be reused after the
    // call.
    operations_.push_back(
        {Kind::Write, path, offset,
         std::string(static_cast<const char*>(data), static_cast<std::size_t>(amount))});
    return SQLITE_OK;
}

int PowerCutDisk::BeforeTruncate(const std::string& path, sqlite3_int64 size) {
    operations_.push_back({Kind::Truncate, path, size, {}});
    return SQLITE_OK;
}

int PowerCutDisk::BeforeSync(const std::string& path) {
    operations_.push_back({Kind::Sync, path, 0, {}});
    return SQLITE_OK;
}

void PowerCutDisk::Deleted(const std::string& path) {
    operations_.push_back({Kind::Delete, path, 0, {}});
}

void PowerCutDisk::Rebuild(std::size_t cut, bool dropUnsynced,
                           const std::filesystem::path& folder) const {
    // Per file: its operations since it was last deleted, and how many of them a sync covers.
    struct History {
        std::vector<const Operation*> operations;
        std::size_t synced = 0;
        bool exists = true;
    };
    std::map<std::string, History> files;
    for (std::size_t i = 0; i < cut && i < operations_.size(); ++i) {
        const Operation& op = operations_[i];
        History& history = files[op.path];
        switch (op.kind) {
            case Kind::Delete:
                // A file created again under the same path starts from nothing, with no synced
                // operations. The deletion itself holds at once, even when unsynced work is
                // dropped.
                history = {{}, 0, false};
                break;
            case Kind::Sync:
                // A sync covers what came before it: write, write, sync, write leaves 2 of 3
                // operations synced.
                history.synced = history.operations.size();
                break;
            default:
                history.exists = true;
                history.operations.push_back(&op);
        }
    }
    for (const auto& [path, history] : files) {
        if (!history.exists) continue;
        std::string content;
        // A file that exists but was never synced is still written out, as an empty file.
        const std::size_t kept = dropUnsynced ? history.synced : history.operations.size();
        for (std::size_t i = 0; i < kept; ++i) {
            const Operation& op = *history.operations[i];
            const auto offset = static_cast<std::size_t>(op.offset);
            if (op.kind == Kind::Truncate) {
                content.resize(offset);
            } else {
                // A write past the end fills the gap with zero bytes: 4 bytes at offset 8 of an
                // empty file make it 12 long.
                if (content.size() < offset + op.data.size())
                    content.resize(offset + op.data.size());
                content.replace(offset, op.data.size(), op.data);
            }
        }
        std::ofstream(folder / std::filesystem::path(path).filename(), std::ios::binary) << content;
    }
}
