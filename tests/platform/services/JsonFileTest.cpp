/*
 * Pins how JSON files and texts are read and refused. The tests write small files into a temporary
 * directory, call the parsing and reading functions on them, and check the result or the wording
 * of the error, which has to name the path or source and the reason. ErrorOf turns a thrown error
 * into text to match, and Nested builds documents of a chosen depth for the nesting limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "platform/services/JsonFile.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Catches std::runtime_error only. A raw nlohmann parse_error does not derive from it, so one that
// leaked out of ParseJsonFile would escape here and fail the test.
std::string ErrorOf(const std::filesystem::path& file) {
    try {
        ParseJsonFile(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(parsed)";
}

TEST(JsonFileTest, ParsesAFile) {
    TempDir dir;
    WriteBytes(dir / "weights.json", R"([{"name": "Dumbbell", "strengthToLift": 1.5}])");
    const auto json = ParseJsonFile(dir / "weights.json");
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json[0]["name"], "Dumbbell");
    EXPECT_EQ(json[0]["strengthToLift"], 1.5);
}

TEST(JsonFileTest, AParseErrorNamesTheFileAndThePosition) {
    TempDir dir;
    const auto file = dir / "bad.json";
    // The stray bracket is the eighth character of the third line: two spaces, three for the
    // quoted key, a colon, a space, then the bracket.
    WriteBytes(file, "{\n  \"a\": 1,\n  \"b\": ]\n}");
    EXPECT_THAT(ErrorOf(file), AllOf(HasSubstr(file.string()), HasSubstr("line 3, column 8")));
}

TEST(JsonFileTest, EmptyMissingAndDirectory) {
    TempDir dir;
    WriteBytes(dir / "empty.json", "");
    EXPECT_THAT(ErrorOf(dir / "empty.json"), HasSubstr((dir / "empty.json").string()));
    EXPECT_THAT(ErrorOf(dir / "missing.json"),
                AllOf(HasSubstr((dir / "missing.json").string()), HasSubstr("No such file")));
    EXPECT_THAT(ErrorOf(dir.path()), AllOf(HasSubstr(dir.path().string()), HasSubstr("directory")));
}

std::string Nested(int levels, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += "0";
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// Printing or walking a deep document would overflow the stack: it is refused while parsing.
TEST(JsonFileTest, NestingIsLimitedToSixtyFourLevels) {
    // 64 opening brackets, the 0 and 64 closing ones make 129 characters. An object level opens
    // with five characters and closes with one, so 64 of them give 320 + 1 + 64 = 385.
    EXPECT_EQ(ParseJsonBounded(Nested(64, "[", "]")).dump().size(), 129u);
    EXPECT_EQ(ParseJsonBounded(Nested(64, "{\"a\":", "}")).dump().size(), 385u);
    EXPECT_THROW(ParseJsonBounded(Nested(65, "[", "]")), std::runtime_error);
    EXPECT_THROW(ParseJsonBounded(Nested(65, "{\"a\":", "}")), std::runtime_error);

    TempDir dir;
    const auto file = dir / "deep.json";
    // Each repeat opens an object and an array, so this is 40000 levels deep.
    WriteBytes(file, Nested(20000, "{\"a\":[", "]}"));
    EXPECT_THAT(ErrorOf(file),
                AllOf(HasSubstr(file.string()), HasSubstr("nested deeper than 64 levels")));
}

// A FIFO nobody writes to would hold the reader forever; a huge file would eat memory.
TEST(JsonFileTest, OnlyARegularFileWithinTheLimitIsRead) {
    TempDir dir;
    WriteBytes(dir / "ten.json", "0123456789");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The limit is inclusive: ten bytes pass with a limit of 10, and the same file is refused
    // below with 9.
    EXPECT_EQ(ReadRegularFile(dir / "ten.json", 10), "0123456789");

    const struct {
        std::filesystem::path path;
        std::size_t maxBytes;
        const char* reason;
    } refused[] = {{dir / "ten.json", 9, "larger than 9 bytes"},
                   {dir / "fifo", 100, "not a regular file"},
                   {dir.path(), 100, "it is a directory"},
                   {dir / "missing", 100, "No such file or directory"}};
    for (const auto& c : refused) {
        try {
            ReadRegularFile(c.path, c.maxBytes);
            // Does not return, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << c.path << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "cannot read '" + c.path.string() + "': " + c.reason);
        }
    }
}

TEST(JsonFileTest, ObjectMembersKeepTheDocumentsOrder) {
    // The repeated "b" keeps its first place but takes its last value, 3. The "b" inside "a" is a
    // separate key and does not count as a repeat.
    const auto members = ParseJsonObjectMembers(R"({"b": 1, "a": {"b": [2]}, "b": 3, "c": "s"})");
    ASSERT_TRUE(members);
    const JsonMembers expected{{"b", 3}, {"a", {{"b", {2}}}}, {"c", "s"}};
    EXPECT_EQ(*members, expected);
    // Valid JSON that is not an object gives no value, while broken JSON throws the library's own
    // parse_error.
    EXPECT_EQ(ParseJsonObjectMembers("[1, 2]"), std::nullopt);
    EXPECT_THROW(ParseJsonObjectMembers("{\"a\": "), nlohmann::json::parse_error);
}

TEST(JsonFileTest, ParseJsonTextNamesTheSource) {
    EXPECT_EQ(ParseJsonText(R"({"x": 2})", "CACHED_CONFIG")["x"], 2);
    try {
        ParseJsonText("{oops", "CACHED_CONFIG");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(std::string(e.what()), AllOf(HasSubstr("CACHED_CONFIG"), HasSubstr("line 1")));
    }
}

}  // namespace
}  // namespace platform
