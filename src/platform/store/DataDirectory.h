#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where the game keeps its files (the saved-state store, the log, analytics): the --data-dir
// flag when given, else $XDG_DATA_HOME/skylift, else $HOME/.local/share/skylift.
class DataDirectory {
  public:
    // The environment variables the choice depends on (empty = unset).
    struct Environment {
        std::string xdgDataHome;
        std::string home;
        // Reads XDG_DATA_HOME and HOME; with HOME unset or empty, the user's home directory from
        // the password database.
        static Environment FromProcess();
    };

    // The directory, without touching the file system. XDG_DATA_HOME counts only when it is an
    // absolute path (the XDG base-directory rule: a relative one is ignored). A relative flag is
    // taken relative to the current directory. Throws std::runtime_error when there is neither
    // a flag, nor XDG_DATA_HOME, nor a home directory.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& dataDirFlag,
                                        const Environment& environment);

    // Makes sure `directory` exists (creating it and any missing parents with mode 0700) and is a
    // writable directory. Throws std::runtime_error naming the directory and the reason
    // otherwise. An existing directory keeps its mode.
    static void Prepare(const std::filesystem::path& directory);

    // Locate with the process's environment, then Prepare; returns the directory.
    static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& dataDirFlag = std::nullopt);
};

}  // namespace platform
