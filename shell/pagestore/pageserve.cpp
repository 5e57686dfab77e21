// quor-pageserve: serves the page over loopback HTTP/1.1 through the same
// request resolution and type rules as the program's app-private origin.
//
//   quor-pageserve [--root DIR] [--port N] [--verbose]
//
// Without --root it serves the store compiled into it; with --root it reads
// the files of DIR on every request (development: no relink after a page build).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "pagestore/file_descriptor.hpp"
#include "pagestore/folder_source.hpp"
#include "pagestore/http.hpp"
#include "pagestore/page_store.hpp"

namespace {

using quor::pagestore::DiagnosticLevel;
using quor::pagestore::FileDescriptor;

// The limit is checked before each read, so the buffered head can pass it by up to one 4096-byte
// read before the 431 is sent.
constexpr std::size_t kMaxHead = 16 * 1024;
// A connection accepted while this many are open is closed without any response.
constexpr int kMaxConnections = 64;

// Serializes diagnostic lines from concurrent connection threads so that they do not interleave on
// stderr.
std::mutex logMutex;
// The accept loop increments this and each detached connection thread decrements it when it
// finishes.
std::atomic<int> openConnections{0};

// send may write only part of the data, so this loops over the rest. It retries on EINTR and gives
// up silently on an error or a zero write. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
void sendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// Serves one request per connection. It reads until the end of the head, hands the whole head to
// respond(), writes the single response and then shuts down its side.
void serveConnection(int fd, const quor::pagestore::PageSource& source, bool verbose) {
  const FileDescriptor connection(fd);
  const timeval timeout{10, 0};  // an idle client must not hold its thread forever
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  std::string head;
  char buffer[4096];
  // A bare "\n\n" also ends the head, matching request lines that end in "\n" alone.
  while (head.find("\r\n\r\n") == std::string::npos && head.find("\n\n") == std::string::npos) {
    if (head.size() > kMaxHead) {
      sendAll(fd,
              "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
              "Connection: close\r\n\r\n");
      return;
    }
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the peer closed, and a negative result is an error or the receive timeout; either
    // way the connection is dropped without a response.
    if (got <= 0) return;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  // Debug messages are printed only with --verbose; errors are always printed.
  const auto diagnostics = [verbose](DiagnosticLevel level, std::string_view message) {
    if (level == DiagnosticLevel::Debug && !verbose) return;
    const std::lock_guard lock(logMutex);
    std::cerr << "quor-pageserve: " << (level == DiagnosticLevel::Debug ? "debug: " : "error: ")
              << message << '\n';
  };
  // After the response, the write side is shut down so that a client reading until end of stream
  // gets the whole response.
  sendAll(fd, quor::pagestore::http::respond(head, source, diagnostics));
  ::shutdown(fd, SHUT_WR);
}

int usage(std::string_view problem) {
  std::cerr << "quor-pageserve: " << problem
            << "\nusage: quor-pageserve [--root DIR] [--port N] [--verbose]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> root;
  long port = 0;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A trailing "--root" or "--port" with no value fails the i + 1 < argc check and is reported
    // as an unknown argument.
    if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      errno = 0;
      port = std::strtol(argv[++i], &end, 10);
      // This rejects overflow (errno), trailing characters such as "80x", an empty value and
      // anything outside 0..65535. Port 0 lets the kernel choose a free port.
      if (errno != 0 || *end != '\0' || end == argv[i] || port < 0 || port > 65535) {
        return usage("the port must be a number from 0 to 65535");
      }
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return usage("unknown argument " + std::string(arg));
    }
  }

  std::unique_ptr<quor::pagestore::PageSource> source;
  try {
    if (root) {
      source = std::make_unique<quor::pagestore::FolderSource>(*root);
    } else {
      source = std::make_unique<quor::pagestore::PageStore>();
    }
  } catch (const std::exception& error) {
    // Reached when building the folder source throws, for example for a folder it cannot serve;
    // the message names that folder.
    std::cerr << "quor-pageserve: cannot serve " << *root << ": " << error.what() << '\n';
    return 1;
  }

  const FileDescriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (listener.get() < 0) {
    std::cerr << "quor-pageserve: socket: " << std::strerror(errno) << '\n';
    return 1;
  }
  const int yes = 1;
  ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
  if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), 64) != 0) {
    std::cerr << "quor-pageserve: cannot listen on 127.0.0.1:" << port << ": "
              << std::strerror(errno) << '\n';
    return 1;
  }
  // Reads back the bound address so that the printed port is the real one when 0 was requested.
  socklen_t length = sizeof address;
  ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length);
  // std::endl flushes, so a parent reading this line through a pipe sees it immediately.
  std::cout << "listening on http://127.0.0.1:" << ntohs(address.sin_port) << "/" << std::endl;

  for (;;) {
    const int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE) {  // out of descriptors: let connections finish
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      std::cerr << "quor-pageserve: accept: " << std::strerror(errno) << std::endl;
      // _Exit skips exit handlers and static destructors while detached threads may still be using
      // the source.
      std::_Exit(1);  // connection threads may still be reading the source
    }
    // Only this loop increments the counter, so the check and the increment cannot race with
    // another increment.
    if (openConnections.load() >= kMaxConnections) {
      ::close(fd);
      continue;
    }
    ++openConnections;
    // The source is captured by reference; it lives in main, whose loop ends only through _Exit.
    std::thread([fd, &source, verbose] {
      serveConnection(fd, *source, verbose);
      --openConnections;
    }).detach();
  }
}
