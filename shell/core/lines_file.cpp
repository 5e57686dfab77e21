/*
 * Reads and writes lines files and builds the texts the window and page show for them.
 * readLinesFile opens and checks that the path is a regular file, then reads in 64 KiB chunks
 * until end or past the limit, and hands the bytes to checkLinesFileBytes. writeFileAtomically
 * writes a hidden temporary file beside the target, flushes it and renames it over the target.
 * Every failure becomes a FileFailure whose message goes through readFailure or writeFailure, so
 * it names the file by displayName in curly quotes.
 */
#include "core/lines_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "pagestore/file_descriptor.hpp"
#include "pagestore/utf8.hpp"

namespace quor::shell {
namespace {

using quor::pagestore::FileDescriptor;

std::string quoted(const std::filesystem::path& path) {
  return "\u201c" + displayName(path) + "\u201d";
}

std::string cannotOpen(const std::filesystem::path& path, std::string_view reason) {
  return "quor cannot open " + quoted(path) + ": " + std::string(reason) + ".";
}

std::string cannotSave(const std::filesystem::path& path, std::string_view reason) {
  return "quor could not save " + quoted(path) + ": " + std::string(reason) + ".";
}

void appendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
      out += escape.data();
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

}  // namespace

// Only the last component is used, so messages and titles never show the folder.
std::string displayName(const std::filesystem::path& path) {
  return pagestore::lossyUtf8(path.filename().string());
}

// The checks run in order: size, then UTF-8, then NUL. An oversized file is reported as too large
// even when it is also not UTF-8. NUL is valid UTF-8, so it needs its own check.
std::variant<LinesFileText, FileFailure> checkLinesFileBytes(const std::filesystem::path& path,
                                                             std::string_view bytes) {
  if (bytes.size() > kMaxLinesFileBytes) {
    return FileFailure{cannotOpen(path, "it is larger than 1 MiB")};
  }
  if (!pagestore::isValidUtf8(bytes)) return FileFailure{cannotOpen(path, "it is not UTF-8 text")};
  if (bytes.find('\0') != std::string_view::npos) {
    return FileFailure{cannotOpen(path, "it holds a NUL character, so it is not text")};
  }
  return LinesFileText{displayName(path), std::string(bytes)};
}

// Unlisted error numbers fall back to the system's own wording from strerror.
std::string readFailure(const std::filesystem::path& path, int error) {
  switch (error) {
    case ENOENT:
      return cannotOpen(path, "there is no such file");
    case EACCES:
    case EPERM:
      return cannotOpen(path, "it may not be read");
    case EISDIR:
      return cannotOpen(path, "it is a folder");
    default:
      return cannotOpen(path, std::strerror(error));
  }
}

std::string writeFailure(const std::filesystem::path& path, int error) {
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
      return cannotSave(path, "the folder cannot be written to");
    case ENOSPC:
    case EDQUOT:
      return cannotSave(path, "the disk is full");
    case ENOENT:
    case ENOTDIR:
      return cannotSave(path, "the folder does not exist");
    default:
      return cannotSave(path, std::strerror(error));
  }
}

std::variant<LinesFileText, FileFailure> readLinesFile(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting on something like a FIFO with no writer, and the
  // S_ISREG check below then rejects it. O_NOCTTY keeps a terminal from becoming the controlling
  // one.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return FileFailure{readFailure(path, errno)};
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return FileFailure{readFailure(path, errno)};
  // A folder gets the same wording as when the open itself fails with EISDIR.
  if (S_ISDIR(status.st_mode)) return FileFailure{readFailure(path, EISDIR)};
  if (!S_ISREG(status.st_mode)) return FileFailure{cannotOpen(path, "it is not a file")};
  std::string bytes;
  std::array<char, 64 * 1024> buffer{};
  // One byte beyond the limit tells a file that is too large, whatever its size says.
  while (bytes.size() <= kMaxLinesFileBytes) {
    // The loop stops after the first chunk that takes the total past the limit, so at most one 64
    // KiB buffer beyond kMaxLinesFileBytes is held. A read interrupted by a signal (EINTR) is
    // retried.
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileFailure{readFailure(path, errno)};
    }
    if (got == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
  return checkLinesFileBytes(path, bytes);
}

std::filesystem::path withLinesExtension(const std::filesystem::path& chosen) {
  // "notes.txt" is kept as chosen; "notes" becomes "notes.quor".
  if (chosen.has_extension()) return chosen;
  std::filesystem::path named = chosen;
  named += std::string(kLinesFileExtension);
  return named;
}

bool isLinesFileName(const std::filesystem::path& path) {
  // The comparison is case-sensitive, so "x.QUOR" is not taken.
  return path.extension() == kLinesFileExtension && path.stem() != "";
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target,
                                      std::string_view unique) {
  // For target /a/notes.quor and unique 42 this gives /a/.notes.quor.saving-42.
  return target.parent_path() /
         ("." + target.filename().string() + ".saving-" + std::string(unique));
}

std::optional<FileFailure> writeFileAtomically(const std::filesystem::path& chosen,
                                               std::string_view bytes) {
  std::error_code error;
  // Writing through a link replaces the file it names, not the link.
  std::filesystem::path target = chosen;
  // If the link cannot be resolved, target stays the link path itself, and the rename replaces the
  // link.
  if (std::filesystem::is_symlink(chosen, error)) {
    const auto resolved = std::filesystem::weakly_canonical(chosen, error);
    if (!error) target = resolved;
  }
  // The new file keeps the permissions of the one it replaces.
  mode_t mode = 0666;
  struct stat existing {};
  // When nothing exists at the target yet, stat fails and the file is created with 0666 less the
  // umask. An existing target that is not a regular file is refused.
  if (::stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return FileFailure{cannotSave(chosen, "it is not a file")};
    mode = existing.st_mode & 07777;
  }
  std::random_device random;
  std::filesystem::path temporary;
  int fd = -1;
  // Up to 16 random names are tried. O_EXCL fails with EEXIST on a clash, and any other error ends
  // the save at once. O_NOFOLLOW refuses a link already standing at the temporary name.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = temporaryBeside(target, std::to_string(random()));
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0 && errno != EEXIST) return FileFailure{writeFailure(chosen, errno)};
  }
  if (fd < 0) return FileFailure{writeFailure(chosen, EEXIST)};
  FileDescriptor file(fd);
  // Closes before unlinking, so no open descriptor is left on the removed temporary file.
  const auto fail = [&](int number) {
    file.close();
    ::unlink(temporary.c_str());
    return FileFailure{writeFailure(chosen, number)};
  };
  // The umask applies at creation; an existing file's permissions are kept exactly.
  if (existing.st_mode != 0) (void)::fchmod(file.get(), mode);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    written += static_cast<std::size_t>(put);
  }
  // The flush comes before the rename, so the name never points at contents not yet on disk.
  if (::fsync(file.get()) != 0) return fail(errno);
  // The nonzero result of close is passed on as the error number.
  if (const int closed = file.close(); closed != 0) {
    ::unlink(temporary.c_str());
    return FileFailure{writeFailure(chosen, closed)};
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    // errno is saved first because unlink may overwrite it. Messages name `chosen`, the path the
    // user picked, not the resolved target.
    const int number = errno;
    ::unlink(temporary.c_str());
    return FileFailure{writeFailure(chosen, number)};
  }
  return std::nullopt;
}

std::string openedFileReply(const LinesFileText& file) {
  // A name a"b gives {"name":"a\"b","text":...}.
  std::string out = "{\"name\":";
  appendJsonString(out, file.name);
  out += ",\"text\":";
  appendJsonString(out, file.text);
  out += "}";
  return out;
}

std::string windowTitle(std::string_view product, const std::optional<std::filesystem::path>& file,
                        bool modified) {
  if (!file) return std::string(product);
  // A modified notes.quor gives "• notes.quor — " followed by the product name; with no file only
  // the product name is shown.
  return (modified ? "\u2022 " : "") + displayName(*file) + " \u2014 " + std::string(product);
}

}  // namespace quor::shell
