/*
 * Tests the request-line parser and the full response builder over an in-memory source. It also
 * checks that the folder source stays inside its root. The pageserve binary is tested end to end
 * by forking it on port 0 and reading the port it announces through a pipe.
 */
#include "pagestore/http.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "map_source.hpp"
#include "pagestore/folder_source.hpp"

namespace quor::pagestore::http {
namespace {

using testing::MapSource;

TEST(ParseRequestLine, AcceptsGetAndHeadOnly) {
  const struct {
    std::string head;
    int status;  // 0: accepted
    std::string path;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: x\r\n", 0, "/"},
      {"HEAD /index.html HTTP/1.0\r\n", 0, "/index.html"},
      {"GET /a.js?v=1#top HTTP/1.1\r\n", 0, "/a.js"},
      {"GET /%69ndex.html HTTP/1.1\r\n", 0, "/%69ndex.html"},
      {"GET http://127.0.0.1:8080/x/y.css HTTP/1.1\r\n", 0, "/x/y.css"},
      {"GET HTTP://localhost HTTP/1.1\r\n", 0, "/"},
      {"GET / HTTP/1.1\n", 0, "/"},
      {"POST / HTTP/1.1\r\n", 405, ""},
      {"DELETE /index.html HTTP/1.1\r\n", 405, ""},
      {"GET / HTTP/2.0\r\n", 505, ""},
      {"GET / FTP/1.0\r\n", 400, ""},
      {"GET /\r\n", 400, ""},
      {"GET  / HTTP/1.1\r\n", 400, ""},
      {"GET index.html HTTP/1.1\r\n", 400, ""},
      {"GET * HTTP/1.1\r\n", 400, ""},
      {"G(T / HTTP/1.1\r\n", 400, ""},
      {"GET /a\x01 HTTP/1.1\r\n", 400, ""},
      {"", 400, ""},
  };
  for (const auto& c : cases) {
    // The result holds either a RequestLine or a Status carrying the error code.
    const auto parsed = parseRequestLine(c.head);
    if (c.status == 0) {
      ASSERT_TRUE(std::holds_alternative<RequestLine>(parsed)) << c.head;
      EXPECT_EQ(std::get<RequestLine>(parsed).path, c.path) << c.head;
    } else {
      ASSERT_TRUE(std::holds_alternative<Status>(parsed)) << c.head;
      EXPECT_EQ(std::get<Status>(parsed).code, c.status) << c.head;
    }
  }
}

TEST(Respond, ServesThroughTheResolution) {
  const MapSource source(
      {{"/index.html", "<!DOCTYPE html><title>t</title>"}, {"/app.js", "let a = 1;"}});
  const std::string get = respond("GET /app.js HTTP/1.1\r\n\r\n", source, nullptr);
  // Content-Length 10 is the byte count of "let a = 1;"; every response carries no-store and
  // close.
  EXPECT_EQ(get,
            "HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\nContent-Length: 10\r\n"
            "Cache-Control: no-store\r\nConnection: close\r\n\r\nlet a = 1;");
  // The missing file falls back to /index.html. Its 31 bytes are counted in Content-Length, but
  // HEAD sends no body after the blank line.
  const std::string head = respond("HEAD /missing.css HTTP/1.1\r\n\r\n", source, nullptr);
  EXPECT_TRUE(head.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n")) << head;
  EXPECT_TRUE(
      head.ends_with("Content-Length: 31\r\nCache-Control: no-store\r\n"
                     "Connection: close\r\n\r\n"))
      << head;
  const std::string post = respond("POST / HTTP/1.1\r\n\r\n", source, nullptr);
  EXPECT_TRUE(post.starts_with("HTTP/1.1 405 Method Not Allowed\r\n")) << post;
  // The 405 lists the accepted methods.
  EXPECT_NE(post.find("Allow: GET, HEAD\r\n"), std::string::npos);
  const MapSource empty({});
  // With an empty source even the index.html fallback misses, so the answer is 404.
  EXPECT_TRUE(respond("GET / HTTP/1.1\r\n\r\n", empty, nullptr).starts_with("HTTP/1.1 404"));
}

// A unique folder under /tmp that is removed recursively on destruction; write() creates any
// missing parent folders first.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/quor-pagestore-XXXXXX";
    // mkdtemp fills in the pattern in place, and path_ copies it before the pattern goes out of
    // scope.
    path_ = ::mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

TEST(FolderSource, ServesFilesBelowTheRootOnly) {
  const TempFolder root;
  root.write("site/index.html", "<p>home</p>");
  root.write("site/assets/a.js", "1;");
  root.write("secret.txt", "secret");
  // A link inside the served root that points at a file outside it.
  std::filesystem::create_symlink(root.path() / "secret.txt", root.path() / "site/link.txt");
  const FolderSource source(root.path() / "site");
  EXPECT_EQ(source.get("/index.html"), toBytes("<p>home</p>"));
  EXPECT_EQ(source.get("/assets/a.js"), toBytes("1;"));
  // These keys cover parent traversal, a symlink escaping the root, a directory, the root itself,
  // an empty key, a missing leading slash, doubled slashes and a dot segment; each must yield
  // nothing.
  for (const std::string_view key :
       {"/../secret.txt", "/assets/../../secret.txt", "/link.txt", "/assets", "/", "", "index.html",
        "//index.html", "/./index.html", "/assets//a.js"}) {
    EXPECT_FALSE(source.get(key)) << key;
  }
}

// The server binary: one line announcing the port, then pages over loopback.
TEST(PageServe, AnnouncesItsPortAndServesTheFolder) {
  const TempFolder root;
  root.write("index.html", "<!DOCTYPE html><title>served</title>");
  root.write("assets/app.js", "export {};");
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child writes stdout into the pipe and execs the server with port 0; _exit(127) runs only
  // if exec fails.
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl(QUOR_PAGESERVE, QUOR_PAGESERVE, "--root", root.path().c_str(), "--port", "0",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  char line[128] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, lines));
  unsigned port = 0;
  // The line must match the announcement exactly for the port to be parsed.
  ASSERT_EQ(std::sscanf(line, "listening on http://127.0.0.1:%u/\n", &port), 1) << line;

  // Connects, sends the request and reads until the server closes its side, so the result is the
  // whole response; a failed connect returns an empty string.
  const auto fetch = [port](const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string response;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
      char buffer[4096];
      ssize_t got;
      while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) response.append(buffer, got);
    }
    ::close(fd);
    return response;
  };
  const std::string script = fetch("GET /assets/app.js HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_TRUE(script.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\n")) << script;
  EXPECT_TRUE(script.ends_with("\r\n\r\nexport {};"));
  // "/" normalizes to index.html.
  const std::string root_ = fetch("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(root_.ends_with("<title>served</title>")) << root_;
  EXPECT_TRUE(fetch("PUT / HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 405"));

  ::kill(child, SIGTERM);
  ::waitpid(child, nullptr, 0);
  // Closing the stream also closes the pipe's read end.
  std::fclose(lines);
}

}  // namespace
}  // namespace quor::pagestore::http
