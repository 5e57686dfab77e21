// Lines files on disk: reading with its checks, atomic writing, and the texts
// the window shows.
#include "core/lines_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/json.hpp"

namespace quor::shell {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test an empty folder of its own under the system temp directory. The
// process id and the test's name are part of the folder name, so separate processes and separate
// tests do not share a folder.
class LinesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("quor-lines-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing the folder first clears anything left by an earlier run that stopped before
    // TearDown, so every test starts from an empty folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    // Owner permissions are added back before removal so that a folder with a narrowed mode can
    // still be emptied. The error_code overloads keep cleanup from throwing when something is
    // already gone.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }
  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    // Binary mode writes the bytes exactly as given, with no newline translation. The temporary
    // stream is flushed and closed at the end of the statement, before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // Streaming the whole rdbuf copies every byte of the file into the string.
    out << in.rdbuf();
    return out.str();
  }
  // The files in the folder, apart from `except`.
  std::vector<std::string> others(const std::string& except) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      // Names are compared as bare filenames, so a temporary file left beside the target would
      // appear in the result.
      if (entry.path().filename() != except) names.push_back(entry.path().filename().string());
    }
    return names;
  }
  fs::path folder_;
};

// The result keeps only the file's own name, without its folder. The text must come back byte for
// byte, including its non-ASCII bytes.
TEST_F(LinesFileTest, ReadsATextFile) {
  const auto path = write("a.quor", "quor-lines 1\ntitle: \xc3\xa9\n");
  const auto read = readLinesFile(path);
  ASSERT_TRUE(std::holds_alternative<LinesFileText>(read));
  EXPECT_EQ(std::get<LinesFileText>(read).name, "a.quor");
  EXPECT_EQ(std::get<LinesFileText>(read).text, "quor-lines 1\ntitle: \xc3\xa9\n");
}

// Each failure message must carry both the file name and the reason. The last check makes the size
// limit inclusive: a file of exactly kMaxLinesFileBytes is accepted, and one more byte is refused.
TEST_F(LinesFileTest, RefusesWhatIsNoTextFileNamingTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"latin1.quor", "quor-lines 1\ntitle: \xe9\n", "it is not UTF-8 text"},
      {"cut.quor", "quor-lines 1\ntitle: \xc3", "it is not UTF-8 text"},
      {"nul.quor", std::string("quor-lines 1\ntitle: a\0b\n", 23), "NUL"},
      {"big.quor", std::string(kMaxLinesFileBytes + 1, 'x'), "larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    const auto read = readLinesFile(write(c.name, c.bytes));
    ASSERT_TRUE(std::holds_alternative<FileFailure>(read)) << c.name;
    const std::string& message = std::get<FileFailure>(read).message;
    EXPECT_NE(message.find(c.name), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
  const auto exact = readLinesFile(write("exact.quor", std::string(kMaxLinesFileBytes, 'x')));
  EXPECT_TRUE(std::holds_alternative<LinesFileText>(exact));
}

// The missing path, the fixture folder and /dev/zero each fail with their own wording. /dev/zero
// exists and can be opened for reading, so only a check of its file type tells it apart from a
// regular file.
TEST_F(LinesFileTest, RefusesMissingFilesFoldersAndDevices) {
  const std::pair<fs::path, const char*> cases[] = {
      {folder_ / "missing.quor", "no such file"},
      {folder_, "it is a folder"},
      {"/dev/zero", "it is not a file"},
  };
  for (const auto& [path, reason] : cases) {
    const auto read = readLinesFile(path);
    ASSERT_TRUE(std::holds_alternative<FileFailure>(read)) << path;
    EXPECT_NE(std::get<FileFailure>(read).message.find(reason), std::string::npos)
        << std::get<FileFailure>(read).message;
  }
}

// writeFileAtomically returns nothing on success and a failure otherwise. The second write checks
// that the replaced file keeps mode 0640, and others() then shows that no temporary file stayed
// beside the target.
TEST_F(LinesFileTest, WritesAtomicallyAndLeavesNoTemporaryFile) {
  const fs::path target = folder_ / "lines.quor";
  EXPECT_FALSE(writeFileAtomically(target, "first\n"));
  EXPECT_EQ(contents(target), "first\n");
  ::chmod(target.c_str(), 0640);
  EXPECT_FALSE(writeFileAtomically(target, "second\n"));
  EXPECT_EQ(contents(target), "second\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(others("lines.quor").empty());
}

// Writing through a symlink must change the file the link names and leave the link in place,
// rather than turning the link into a regular file.
TEST_F(LinesFileTest, WritesThroughALinkToTheFileItNames) {
  const fs::path real = write("real.quor", "old\n");
  const fs::path link = folder_ / "link.quor";
  fs::create_symlink(real, link);
  EXPECT_FALSE(writeFileAtomically(link, "new\n"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(real), "new\n");
}

// The first case is a missing parent folder, reported with the bare name in curly quotes. The
// second is a target that is itself a folder, which must fail and stay a folder.
TEST_F(LinesFileTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  const fs::path missing = folder_ / "no-such-folder" / "x.quor";
  const auto failure = writeFileAtomically(missing, "text");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->message.find("\u201cx.quor\u201d"), std::string::npos) << failure->message;
  EXPECT_NE(failure->message.find("the folder does not exist"), std::string::npos);

  const fs::path aFolder = folder_ / "a-folder.quor";
  fs::create_directory(aFolder);
  ASSERT_TRUE(writeFileAtomically(aFolder, "text"));
  EXPECT_TRUE(fs::is_directory(aFolder));

  // What a full disk and a read-only folder say (the tests run as root, which no folder refuses).
  EXPECT_EQ(writeFailure("x.quor", ENOSPC),
            "quor could not save \u201cx.quor\u201d: the disk is full.");
  // writeFailure builds the message from a bare name and an errno value alone, so wording for
  // errors that cannot be provoked here is still pinned.
  EXPECT_EQ(writeFailure("x.quor", EROFS),
            "quor could not save \u201cx.quor\u201d: the folder cannot be written to.");
}

// A folder no one may write to, not even root: /sys refuses new files.
TEST_F(LinesFileTest, AFolderThatRefusesWritesIsNamedInTheMessage) {
  const fs::path target = "/sys/quor-lines-test.quor";
  if (!fs::is_directory("/sys")) GTEST_SKIP() << "no /sys here";
  const auto denied = writeFileAtomically(target, "text");
  // If the write went through, the stray file is removed and the test is skipped rather than
  // failed, because the outcome depends on the host.
  if (!denied) {
    fs::remove(target);
    GTEST_SKIP() << "/sys takes new files here";
  }
  EXPECT_EQ(
      denied->message,
      "quor could not save \u201cquor-lines-test.quor\u201d: the folder cannot be written to.");
  // A refused write must leave nothing at the target path.
  EXPECT_FALSE(fs::exists(target));
}

// withLinesExtension adds .quor only when the name has no extension at all: a .txt name is left
// alone.
TEST(LinesFileNames, ExtensionsTemporaryFilesAndTitles) {
  EXPECT_EQ(withLinesExtension("/home/u/lines"), fs::path("/home/u/lines.quor"));
  EXPECT_EQ(withLinesExtension("/home/u/lines.quor"), fs::path("/home/u/lines.quor"));
  EXPECT_EQ(withLinesExtension("/home/u/lines.txt"), fs::path("/home/u/lines.txt"));
  // temporaryBeside returns a hidden name in the target's own folder: a dot, the file name,
  // ".saving-" and the given tag.
  EXPECT_EQ(temporaryBeside("/home/u/a.quor", "7"), fs::path("/home/u/.a.quor.saving-7"));
  EXPECT_TRUE(isLinesFileName("/x/a.quor"));
  // isLinesFileName needs a non-empty stem and .quor as the last extension. A bare ".quor" and a
  // name with a later extension both fail.
  EXPECT_FALSE(isLinesFileName("/x/.quor"));
  EXPECT_FALSE(isLinesFileName("/x/a.quor.txt"));
  EXPECT_FALSE(isLinesFileName("/x/a.QUOR.png"));
  // Without a path, the title is the program name alone, even when the flag is true. With a path,
  // it is "name — program", and the bullet prefix appears only when the third argument is true.
  EXPECT_EQ(windowTitle("quor", std::nullopt, true), "quor");
  EXPECT_EQ(windowTitle("quor", fs::path("/h/a.quor"), false), "a.quor \u2014 quor");
  EXPECT_EQ(windowTitle("quor", fs::path("/h/a.quor"), true), "\u2022 a.quor \u2014 quor");
}

// The text holds quotes, a backslash, a tab, a control byte and non-ASCII bytes, and the name
// holds quotes. The reply parses back equal only if openedFileReply escapes each of them.
TEST(LinesFileReply, IsJsonThatReadsBackTheSameText) {
  const std::string text = std::string("quor-lines 1\ntitle: \"q\" \\ \t\x01 \xc3\xa9\n");
  const auto reply = openedFileReply({"a \"b\".quor", text});
  const auto parsed = json::parse(reply);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(std::get<std::string>(parsed->find("text")->data), text);
  EXPECT_EQ(std::get<std::string>(parsed->find("name")->data), "a \"b\".quor");
}

}  // namespace
}  // namespace quor::shell
