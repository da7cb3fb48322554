// The kill soak: the real game taps and sells in a child process and is killed with SIGKILL at
// a random moment (a quarter of the time in its first 50 ms, while the store is created and
// opened), again and again on one data folder. The game tells each saved-state write on a pipe
// (SKYLIFT_TEST_WRITE_REPORT_FD) before it starts and once it has returned; nothing else can
// read the save while the game runs. After every kill the save must open, pass the integrity
// check, keep its files at mode 0600, and hold exactly the last value of every write that had
// returned (the one write cut short by the kill may have landed or not); the next round's game
// starting on it is the restart check.
//
//   skylift_kill_soak --skylift PATH [--count N] [--seed S]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/ReportedStore.h"
#include "platform/store/SaveRepair.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/SqliteValue.h"

namespace {

using platform::SqliteValue;

struct Options {
    std::string skylift;
    int count = 200;
    unsigned seed = 1;
};

// A value as a write left it; none for a deletion.
using Written = std::optional<SqliteValue>;

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        if (std::sscanf(std::string(hex.substr(i, 2)).c_str(), "%2x", &byte) != 1) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// The game's reports read back: every key's value as the last returned write left it, and the
// write under way when the game stopped, if one was.
class ReportedWrites {
  public:
    // Takes what the pipe gave; a line the game had not finished waits for the rest.
    bool Add(std::string_view bytes) {
        partial_ += bytes;
        std::size_t end = 0;
        while ((end = partial_.find('\n')) != std::string::npos) {
            const std::string line = partial_.substr(0, end);
            partial_.erase(0, end + 1);
            if (!Take(line)) {
                error_ = "a report line the soak cannot read: '" + line + "'";
                return false;
            }
        }
        return true;
    }

    // What differs between the save and the returned writes, or empty.
    std::string Compare(const platform::SqliteStore::Entries& save) const {
        std::map<std::string, Written, std::less<>> expected = returned_;
        for (const auto& [key, value] : save) {
            if (!expected.contains(key)) expected[key] = std::nullopt;  // Never written.
        }
        for (const auto& [key, want] : expected) {
            const auto it = save.find(key);
            const Written held = it != save.end() ? Written(it->second) : std::nullopt;
            if (Same(held, want)) continue;
            if (underWay_ && underWay_->first == key && Same(held, underWay_->second)) continue;
            return "key '" + key + "' holds " + Describe(held) +
                   " where the last returned write left " + Describe(want);
        }
        return {};
    }

    // Ends a round: the game is gone, so what it was writing is as the save holds it.
    void Settle(const platform::SqliteStore::Entries& save) {
        if (underWay_) {
            const auto it = save.find(underWay_->first);
            returned_[underWay_->first] = it != save.end() ? Written(it->second) : std::nullopt;
        }
        underWay_.reset();
        partial_.clear();
    }

    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] long writes() const { return writes_; }
    [[nodiscard]] float Float(const std::string& key) const {
        const auto it = returned_.find(key);
        const float* value =
            it != returned_.end() && it->second ? std::get_if<float>(&*it->second) : nullptr;
        return value != nullptr ? *value : 0.0f;
    }

  private:
    static bool Same(const Written& a, const Written& b) {
        if (!a || !b) return !a && !b;
        return platform::SameSqliteValue(*a, *b);
    }

    static std::string Describe(const Written& value) {
        if (!value) return "nothing";
        if (const int* i = std::get_if<int>(&*value)) return "the int " + std::to_string(*i);
        if (const float* f = std::get_if<float>(&*value)) return "the float " + std::to_string(*f);
        if (const std::string* s = std::get_if<std::string>(&*value)) return "'" + *s + "'";
        return "a value no reader can use";
    }

    bool Take(const std::string& line) {
        if (line == "r") {
            if (!underWay_) return false;
            returned_[underWay_->first] = underWay_->second;
            underWay_.reset();
            ++writes_;
            return true;
        }
        // "w KIND KEY [VALUE]"
        if (line.size() < 5 || line.compare(0, 2, "w ") != 0 || line[3] != ' ' || underWay_) {
            return false;
        }
        const char kind = line[2];
        const std::size_t space = line.find(' ', 4);
        const auto key = FromHex(std::string_view(line).substr(4, space - 4));
        if (!key) return false;
        if (kind == 'd') {
            if (space != std::string::npos) return false;
            underWay_.emplace(*key, std::nullopt);
            return true;
        }
        if (space == std::string::npos) return false;
        const std::string value = line.substr(space + 1);
        if (kind == 'i') {
            underWay_.emplace(*key, SqliteValue(std::atoi(value.c_str())));
        } else if (kind == 'f' && value.size() == 8) {
            const auto bits = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 16));
            float number = 0.0f;
            std::memcpy(&number, &bits, sizeof number);
            underWay_.emplace(*key, SqliteValue(number));
        } else if (kind == 's') {
            const auto text = FromHex(value);
            if (!text) return false;
            underWay_.emplace(*key, SqliteValue(*text));
        } else {
            return false;
        }
        return true;
    }

    std::map<std::string, Written, std::less<>> returned_;
    std::optional<std::pair<std::string, Written>> underWay_;
    std::string partial_;
    std::string error_;
    long writes_ = 0;
};

bool ModeIs0600(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) != 0 || (info.st_mode & 0777) == 0600;
}

// Starts the game with the write end of `report` as its report pipe.
pid_t StartGame(const Options& options, const std::filesystem::path& data,
                const std::filesystem::path& script, const int report[2]) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(report[0]);
    ::setenv(platform::ReportedStore::kPipeVariable, std::to_string(report[1]).c_str(), 1);
    const std::string dataDir = data.string();
    const std::string scriptFile = script.string();
    ::execl(options.skylift.c_str(), options.skylift.c_str(), "--data-dir", dataDir.c_str(),
            "--headless", "--seconds", "3600", "--taps-per-second", "20", "--script",
            scriptFile.c_str(), "--ads-fill", "0", static_cast<char*>(nullptr));
    ::_exit(127);
}

// Reads what the pipe holds, waiting up to `waitMs` for the first bytes; false at its end.
bool ReadReports(int pipe, int waitMs, ReportedWrites& reports) {
    pollfd ready{pipe, POLLIN, 0};
    if (::poll(&ready, 1, waitMs) <= 0) return true;
    char bytes[65536];
    const ssize_t got = ::read(pipe, bytes, sizeof bytes);
    if (got <= 0) return false;
    return reports.Add(std::string_view(bytes, static_cast<std::size_t>(got)));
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
    ReportedWrites reports;
    int failures = 0;
    for (int round = 1; round <= options.count && failures == 0; ++round) {
        const int delayMs = random() % 4 == 0 ? early(random) : late(random);
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0) return Fail(round, "pipe failed");
        // The game's end keeps its descriptor across exec; the soak's read end does not.
        ::fcntl(report[1], F_SETFD, 0);
        const pid_t child = StartGame(options, data, script, report);
        if (child < 0) return Fail(round, "fork failed");
        ::close(report[1]);
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        bool open = true;
        for (auto now = std::chrono::steady_clock::now(); open && now < killAt;
             now = std::chrono::steady_clock::now()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(killAt - now).count();
            open = ReadReports(report[0], static_cast<int>(left) + 1, reports);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The game is gone: the rest of its lines are in the pipe, up to its end.
        while (open) open = ReadReports(report[0], 1000, reports);
        ::close(report[0]);
        if (!reports.error().empty()) {
            failures += Fail(round, reports.error());
            break;
        }
        if (!WIFSIGNALED(status)) {
            failures += Fail(round, "the game ended by itself (status " + std::to_string(status) +
                                        "): it did not start on the save the last kill left");
            break;
        }
        if (!std::filesystem::exists(file)) continue;  // Killed before it made the save.
        try {
            const platform::SqliteStore store(file);
            const std::string difference = reports.Compare(store.AllEntries());
            if (!difference.empty()) failures += Fail(round, difference);
            reports.Settle(store.AllEntries());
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
    std::printf(
        "kill soak: %d kills, %s; %ld writes reported, money %.0f, high score %.0f at the end\n",
        options.count, failures == 0 ? "no failure" : "FAILED", reports.writes(),
        static_cast<double>(reports.Float("money")),
        static_cast<double>(reports.Float("highScore")));
    std::error_code ignored;
    if (failures == 0) std::filesystem::remove_all(root, ignored);
    return failures == 0 ? 0 : 1;
}
