/*
 * Tells the reader of a pipe about every write to the store behind. Each write method builds its
 * value as text and passes it to Report, which sends a "w" line, makes the write and then sends
 * "r". A "w" without its "r" therefore marks a write that was begun but not seen to return. Keys
 * and strings go as hex, so spaces and line breaks in them cannot upset the lines.
 */
#include "platform/store/ReportedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/BitCast.h"

namespace platform {

namespace {

std::string Hex(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Made unsigned first: a negative char would shift to a negative index. 'A' is 0x41 and
        // gives "41".
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

// Whether `fd` is a pipe this process may write.
bool IsWritablePipe(int fd) {
    struct stat info {};
    // This also fails for a descriptor that is not open, so a stale number is caught here.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) != O_RDONLY && ::fstat(fd, &info) == 0 &&
           S_ISFIFO(info.st_mode);
}

}  // namespace

// An unset variable means no reporting, but one that is set and unusable throws, so a mistyped
// number does not silently turn the reports off.
std::optional<int> ReportedStore::PipeFromEnvironment() {
    const char* text = std::getenv(kPipeVariable);
    if (text == nullptr) return std::nullopt;
    const std::string_view value(text);
    int fd = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fd);
    // The whole text must be the number: "5x" is refused, and so is an empty value.
    if (error != std::errc() || end != value.data() + value.size() || fd < 0 ||
        !IsWritablePipe(fd)) {
        throw std::runtime_error(std::string(kPipeVariable) + " is '" + std::string(value) +
                                 "', which names no pipe this process holds open for writing");
    }
    return fd;
}

ReportedStore::ReportedStore(SavedStateStore& store, int pipe) : StoreInFront(store), pipe_(pipe) {}

void ReportedStore::WriteInt(std::string_view key, int value) {
    Report(key, 'i', std::to_string(value), [&] { behind().SetInt(key, value); });
}

void ReportedStore::WriteFloat(std::string_view key, float value) {
    char bits[9];
    const auto end = std::to_chars(bits, bits + 8, BitCast<std::uint32_t>(value), 16).ptr;
    std::string digits(bits, end);
    // Pads to a fixed eight digits, so the bit pattern 1 is sent as "00000001".
    digits.insert(0, 8 - digits.size(), '0');
    Report(key, 'f', digits, [&] { behind().SetFloat(key, value); });
}

void ReportedStore::WriteString(std::string_view key, std::string_view value) {
    Report(key, 's', Hex(value), [&] { behind().SetString(key, value); });
}

void ReportedStore::Delete(std::string_view key) {
    Report(key, 'd', {}, [&] { behind().DeleteKey(key); });
}

// WriteInt of 7 under the key "hp" sends "w i 6870 7" and, once the store returns, "r"; a deletion
// sends just "w d 6870". If the write throws, no "r" follows.
template <class Write>
void ReportedStore::Report(std::string_view key, char kind, std::string_view value, Write write) {
    std::string line = "w ";
    line += kind;
    line += ' ';
    line += Hex(key);
    if (kind != 'd') {
        line += ' ';
        line += value;
    }
    line += '\n';
    Send(line);
    write();
    Send("r\n");
}

// One write call per line, so a line is never split with another; a failed one is given up:
// the test that reads the lines tells a missing one.
void ReportedStore::Send(const std::string& text) const {
    ssize_t written = 0;
    do {
        written = ::write(pipe_, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
}

}  // namespace platform
