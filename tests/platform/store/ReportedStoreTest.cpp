// Each write told on a test's pipe: one line before the write, one once it has returned.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/store/ReportedStore.h"
#include "support/MemoryStore.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A pipe whose read end never blocks.
struct Pipe {
    // The flags apply to both ends: O_NONBLOCK lets Drain stop at an empty pipe, and makes a write
    // to a full one fail instead of hang.
    Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0); }
    ~Pipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    // Takes out all that is waiting, so a later call returns only what was written since. While
    // the write end is open, read returns -1 on an empty pipe, which ends the loop.
    std::string Drain() const {
        std::string text;
        char bytes[4096];
        ssize_t got = 0;
        while ((got = ::read(fds[0], bytes, sizeof bytes)) > 0) text.append(bytes, got);
        return text;
    }
    int fds[2] = {-1, -1};
};

// The store under the report, which looks at the pipe while each write runs.
class PeekingStore final : public SavedStateStore {
  public:
    explicit PeekingStore(std::function<void()> peek) : peek_(std::move(peek)) {}
    int GetInt(std::string_view key, int value) const override { return store.GetInt(key, value); }
    float GetFloat(std::string_view key, float value) const override {
        return store.GetFloat(key, value);
    }
    std::string GetString(std::string_view key, std::string_view value) const override {
        return store.GetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return store.HasKey(key); }
    MemoryStore store;

  protected:
    // As in the other writes, the peek comes before the value is stored, so it sees the pipe as it
    // stands when the write reaches this store.
    void WriteInt(std::string_view key, int value) override {
        peek_();
        store.SetInt(key, value);
    }
    void WriteFloat(std::string_view key, float value) override {
        peek_();
        store.SetFloat(key, value);
    }
    void WriteString(std::string_view key, std::string_view value) override {
        peek_();
        store.SetString(key, value);
    }
    void Delete(std::string_view key) override {
        peek_();
        store.DeleteKey(key);
    }

  private:
    std::function<void()> peek_;
};

TEST(ReportedStoreTest, EachWriteIsToldBeforeItStartsAndOnceItHasReturned) {
    Pipe pipe;
    std::string duringWrite;
    // Draining here empties the pipe in the middle of the write, so duringWrite gets the w line
    // and the drain after the write finds the r line by itself.
    PeekingStore inner([&] { duringWrite = pipe.Drain(); });
    ReportedStore store(inner, pipe.fds[1]);
    const struct {
        std::function<void()> write;
        const char* line;
    } cases[] = {
        {[&] { store.SetInt("level", -3); }, "w i 6c6576656c -3\n"},
        {[&] { store.SetFloat("money", 2.5f); }, "w f 6d6f6e6579 40200000\n"},
        {[&] { store.SetFloat("money", -0.0f); }, "w f 6d6f6e6579 80000000\n"},
        {[&] { store.SetFloat("m", std::nanf("")); }, "w f 6d 7fc00000\n"},
        {[&] { store.SetString("a b", "x\ny"); }, "w s 612062 780a79\n"},
        {[&] { store.SetString("e", ""); }, "w s 65 \n"},
        {[&] { store.DeleteKey("level"); }, "w d 6c6576656c\n"},
    };
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(duringWrite, c.line);
        EXPECT_EQ(pipe.Drain(), "r\n") << c.line;
    }
    // Reads go to the store below and tell nothing.
    EXPECT_EQ(store.GetFloat("money", 1.0f), -0.0f);
    EXPECT_EQ(store.GetString("a b"), "x\ny");
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level", 7), 7);
    EXPECT_EQ(pipe.Drain(), "");
}

// Only a pipe held open for writing is taken; anything else the variable names is refused by
// name, so the game never writes its reports into a file it did not mean.
TEST(ReportedStoreTest, TheVariableMustNameAPipeOpenForWriting) {
    // The destructor clears the variable even when an exception ends the test early, so later
    // tests don't inherit it.
    struct Unset {
        ~Unset() { ::unsetenv(ReportedStore::kPipeVariable); }
    } unset;
    ::unsetenv(ReportedStore::kPipeVariable);
    EXPECT_EQ(ReportedStore::PipeFromEnvironment(), std::nullopt);

    Pipe pipe;
    ::setenv(ReportedStore::kPipeVariable, std::to_string(pipe.fds[1]).c_str(), 1);
    EXPECT_EQ(ReportedStore::PipeFromEnvironment(), pipe.fds[1]);

    services_test::TempDir dir;
    const int file = ::open((dir / "f").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Duplicating and closing gives a number that was valid a moment ago and now names no open
    // descriptor.
    const int closed = ::dup(pipe.fds[1]);
    ::close(closed);
    // The read end is a pipe but not writable, and the file is writable but no pipe. 1x begins
    // with a valid number, so a parser that stopped at the first non-digit would take it as
    // descriptor 1.
    for (const std::string& value : {std::to_string(pipe.fds[0]), std::to_string(file),
                                     std::to_string(closed), std::string("1x"), std::string("")}) {
        ::setenv(ReportedStore::kPipeVariable, value.c_str(), 1);
        try {
            (void)ReportedStore::PipeFromEnvironment();
            ADD_FAILURE() << "'" << value << "' taken";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), AllOf(HasSubstr(ReportedStore::kPipeVariable),
                                        HasSubstr("'" + value + "'"), HasSubstr("no pipe")));
        }
    }
    ::close(file);
}

}  // namespace
}  // namespace platform
