#pragma once

// Lines files (.quor) on disk: reading one with its checks, writing one so that
// a failure never leaves a half-written file, and the texts the window shows
// for them. The page checks the format; here the file is bytes.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quor::shell {

inline constexpr std::size_t kMaxLinesFileBytes = 1024 * 1024;
inline constexpr std::string_view kLinesFileExtension = ".quor";

// A file's text as read, under the name the user sees (the file's name).
struct LinesFileText {
  std::string name;
  std::string text;
};
// Why a file could not be read or written, in words that name the file.
struct FileFailure {
  std::string message;
};

// The name shown for `path`: its last component, as UTF-8 for display.
std::string displayName(const std::filesystem::path& path);

// Checks bytes read from `path`: at most kMaxLinesFileBytes, UTF-8.
std::variant<LinesFileText, FileFailure> checkLinesFileBytes(const std::filesystem::path& path,
                                                             std::string_view bytes);

// Reads `path` (a regular file, never more than the limit plus one byte) and checks it.
std::variant<LinesFileText, FileFailure> readLinesFile(const std::filesystem::path& path);

// The path a save writes for the path the user chose: ".quor" is added when the
// name has no extension.
std::filesystem::path withLinesExtension(const std::filesystem::path& chosen);

// Whether a dropped file is taken as a lines file: its name ends in ".quor".
bool isLinesFileName(const std::filesystem::path& path);

// A temporary file's path beside `target` in the same folder (so a rename is
// atomic), hidden, named after the target and `unique`.
std::filesystem::path temporaryBeside(const std::filesystem::path& target, std::string_view unique);

// What a failed read or write of `path` tells the user, from the system's error number.
std::string readFailure(const std::filesystem::path& path, int error);
std::string writeFailure(const std::filesystem::path& path, int error);

// Writes `bytes` to a temporary file beside `target`, flushes it to disk and
// renames it over `target`; on failure the temporary file is removed and
// `target` is as it was. A symbolic link is followed to the file it names.
std::optional<FileFailure> writeFileAtomically(const std::filesystem::path& target,
                                               std::string_view bytes);

// The reply to the page for an opened file: {"name": ..., "text": ...}.
std::string openedFileReply(const LinesFileText& file);

// The window's title: the product's name, or the file's name with a mark while
// it has unsaved edits.
std::string windowTitle(std::string_view product, const std::optional<std::filesystem::path>& file,
                        bool modified);

}  // namespace quor::shell
