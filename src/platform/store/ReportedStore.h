#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/StoreInFront.h"

namespace platform {

// The saved-state store with each write told on a pipe a test holds open, so that the test can
// compare the save left by a kill with the values whose writes had returned (nothing else may
// read the save while the game runs). Before each write one line "w KIND KEY VALUE", after the
// call has returned one line "r": KIND is i (VALUE decimal), f (the float's bits, 8 hex
// digits), s (the text's bytes in hex) or d (a deletion, no VALUE); KEY is in hex. A write's
// lines go out whole or not at all as long as they fit the pipe's atomic size. The test keeps
// the pipe open and reads it: a full pipe holds the game, a closed one ends it.
class ReportedStore final : public StoreInFront {
  public:
    // The variable naming the pipe's descriptor; only tests set it.
    static constexpr const char* kPipeVariable = "SKYLIFT_TEST_WRITE_REPORT_FD";

    // The descriptor the variable names, or none when it is not set. Throws std::runtime_error
    // when it names anything but a pipe this process holds open for writing.
    static std::optional<int> PipeFromEnvironment();

    ReportedStore(SavedStateStore& store, int pipe);

  protected:
    void WriteInt(std::string_view key, int value) override;
    void WriteFloat(std::string_view key, float value) override;
    void WriteString(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

  private:
    // Tells the write to come, runs it, tells that it returned.
    template <class Write>
    void Report(std::string_view key, char kind, std::string_view value, Write write);
    void Send(const std::string& text) const;

    int pipe_;
};

}  // namespace platform
