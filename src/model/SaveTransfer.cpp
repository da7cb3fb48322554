#include "model/SaveTransfer.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "model/SaveDocument.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"
#include "platform/services/WallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteStore.h"
#include "scenes/GameCatalogs.h"

std::size_t ExportSave(const platform::SqliteStore& store, const std::filesystem::path& file) {
    const nlohmann::ordered_json document = SaveDocument::Export(store.AllEntries());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << document.dump(2) << '\n';
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write '{}'", file.string()));
    return store.AllEntries().size();
}

ImportResult ImportSave(const std::filesystem::path& file, platform::SqliteStore& store,
                        platform::SaveBackups& backups, const platform::WallClock& clock,
                        platform::Log& log) {
    ImportResult result;
    platform::SqliteStore::Entries entries;
    try {
        entries =
            SaveDocument::Import(platform::ParseJsonFile(file), GameCatalogs(), result.warnings);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("cannot import '{}': {}", file.string(), error.what()));
    }
    for (const std::string& warning : result.warnings) {
        log.Error(fmt::format("import of '{}': {}", file.string(), warning));
    }
    result.backup = backups.Take(store, clock.LocalNow());
    store.ReplaceAll(entries);
    result.keys = entries.size();
    log.Info(fmt::format("saved state replaced by the {} keys of '{}'; the save before is in '{}'",
                         result.keys, file.string(), result.backup.string()));
    return result;
}
