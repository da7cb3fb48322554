// The kill soak: the real game taps and sells in a child process and is killed with SIGKILL at
// a random moment (a quarter of the time in its first 50 ms, while the store is created and
// opened), again and again on one data folder, while this process reads the save along. After
// every kill the save must open, pass the integrity check, keep its files at mode 0600, and
// hold at least the money and high score this reader saw before the kill; the next round's
// game starting on it is the restart check.
//
//   skylift_kill_soak --skylift PATH [--count N] [--seed S]

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SaveRepair.h"
#include "platform/store/SqliteStore.h"

namespace {

struct Options {
    std::string skylift;
    int count = 200;
    unsigned seed = 1;
};

// A read-only connection kept open beside the game, as another process reading the save.
class Reader {
  public:
    explicit Reader(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
        if (db_ != nullptr) sqlite3_busy_timeout(db_, 1000);
    }
    ~Reader() { sqlite3_close_v2(db_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The float under `key`, or -1 when it cannot be read now.
    double Float(const char* key) const {
        if (db_ == nullptr) return -1.0;
        sqlite3_stmt* statement = nullptr;
        double value = -1.0;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM saved_state WHERE key = ?1", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_double(statement, 0);
        }
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

bool ModeIs0600(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) != 0 || (info.st_mode & 0777) == 0600;
}

pid_t StartGame(const Options& options, const std::filesystem::path& data,
                const std::filesystem::path& script) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    const std::string dataDir = data.string();
    const std::string scriptFile = script.string();
    ::execl(options.skylift.c_str(), options.skylift.c_str(), "--data-dir", dataDir.c_str(),
            "--headless", "--seconds", "3600", "--taps-per-second", "20", "--script",
            scriptFile.c_str(), "--ads-fill", "0", static_cast<char*>(nullptr));
    ::_exit(127);
}

int Fail(int round, const std::string& what) {
    std::fprintf(stderr, "kill soak: round %d: %s\n", round, what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--skylift") options.skylift = argv[i + 1];
        if (flag == "--count") options.count = std::atoi(argv[i + 1]);
        if (flag == "--seed") options.seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    }
    if (options.skylift.empty() || options.count < 1) {
        std::fputs("usage: skylift_kill_soak --skylift PATH [--count N] [--seed S]\n", stderr);
        return 2;
    }

    std::string pattern = (std::filesystem::temp_directory_path() / "skylift-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return Fail(0, "mkdtemp failed");
    const std::filesystem::path root = pattern;
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directory(data);
    const std::filesystem::path script = root / "sell.script";
    {
        std::ofstream out(script);
        for (int second = 4; second < 3600; second += 2) out << "at " << second << " tap 114 620\n";
    }
    const auto file = platform::SqliteStore::FileIn(data);
    // A copy of its own, so a rebuild while it runs does not swap the game under it.
    const std::filesystem::path game = root / "skylift";
    std::error_code copyError;
    std::filesystem::copy_file(options.skylift, game, copyError);
    if (copyError) return Fail(0, "cannot copy " + options.skylift + ": " + copyError.message());
    options.skylift = game.string();

    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> early(0, 50);
    std::uniform_int_distribution<int> late(50, 400);
    double moneySeen = 0.0;
    double highScoreSeen = 0.0;
    int failures = 0;
    for (int round = 1; round <= options.count && failures == 0; ++round) {
        const int delayMs = random() % 4 == 0 ? early(random) : late(random);
        const pid_t child = StartGame(options, data, script);
        if (child < 0) return Fail(round, "fork failed");
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        {
            std::unique_ptr<Reader> reader;
            while (std::chrono::steady_clock::now() < killAt) {
                if (!reader && std::filesystem::exists(file))
                    reader = std::make_unique<Reader>(file);
                if (reader) {
                    moneySeen = std::max(moneySeen, reader->Float("money"));
                    highScoreSeen = std::max(highScoreSeen, reader->Float("highScore"));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            failures += Fail(round, "the game ended by itself (status " + std::to_string(status) +
                                        "): it did not start on the save the last kill left");
            break;
        }
        if (!std::filesystem::exists(file)) continue;  // Killed before it made the save.
        try {
            platform::SqliteStore store(file);
            if (store.GetFloat("money") < moneySeen) {
                failures += Fail(round, "money read back before the kill was lost");
            }
            if (store.GetFloat("highScore") < highScoreSeen) {
                failures += Fail(round, "a high score read back before the kill was lost");
            }
        } catch (const std::exception& e) {
            failures += Fail(round, std::string("the save does not open: ") + e.what());
        }
        if (!platform::PassesIntegrityCheck(file)) {
            failures += Fail(round, "the save fails the integrity check");
        }
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (!ModeIs0600(file.string() + suffix)) {
                failures += Fail(round, std::string("saved-state.db") + suffix + " is not 0600");
            }
        }
    }
    std::printf("kill soak: %d kills, %s; money %.0f, high score %.0f read along\n", options.count,
                failures == 0 ? "no failure" : "FAILED", moneySeen, highScoreSeen);
    std::error_code ignored;
    if (failures == 0) std::filesystem::remove_all(root, ignored);
    return failures == 0 ? 0 : 1;
}
