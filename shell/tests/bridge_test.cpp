/*
 * Tests the command bridge. dispatch turns a command name and parsed arguments into an outcome: a
 * Reply, a Rejection, or an action such as OpenUrl, RevealItem or a lines command.
 * handleBridgeMessage first checks the raw message's shape, its token and the page's address, and
 * only then dispatches. Rejections are compared as whole strings, so any change of wording shows
 * up here.
 */
#include "core/bridge.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/lines_file.hpp"

namespace quor::shell {
namespace {

// The refusal cases derive their near misses from this token: one character longer, one shorter,
// or a different string.
constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kPage = "quor://app/index.html";

// Builds an Invocation from JSON text. If the text fails to parse, the failure is reported and an
// empty Value is used, so the dispatch still runs.
Invocation call(std::string command, std::string_view argsJson, bool bytes = false) {
  auto args = json::parse(argsJson);
  EXPECT_TRUE(args) << argsJson;
  return Invocation{std::move(command), args ? std::move(*args) : json::Value{}, bytes};
}

std::string rejection(const Outcome& outcome) {
  const auto* rejected = std::get_if<Rejection>(&outcome);
  return rejected ? rejected->message : "(not rejected)";
}

std::string replyText(const Outcome& outcome) {
  const auto* reply = std::get_if<Reply>(&outcome);
  return reply && reply->value ? *reply->value : "(no reply)";
}

// The name goes into the greeting byte for byte: an empty name, markup, an escaped newline and
// non-ASCII text all come back as sent, and keys other than "name" are ignored.
TEST(Greet, InsertsTheNameUnchanged) {
  const std::pair<std::string_view, std::string> cases[] = {
      {R"({"name":"abc"})", "Hello, abc! You've been greeted from the native backend."},
      {R"({"name":""})", "Hello, ! You've been greeted from the native backend."},
      {R"({"name":"  <b>&amp;\n"})",
       "Hello,   <b>&amp;\n! You've been greeted from the native backend."},
      {R"({"name":"Žofie 😀","extra":1})",
       "Hello, Žofie 😀! You've been greeted from the native backend."},
  };
  for (const auto& [args, expected] : cases) {
    EXPECT_EQ(replyText(dispatch(call("greet", args))), expected) << args;
  }
}

// Anything that is not an object holding "name" counts as the key missing, and "Name" does not
// match. A value of the wrong type is named by its kind.
TEST(Greet, RejectsArgumentsItCannotRead) {
  const std::string prefix = "invalid args `name` for command `greet`: ";
  const std::pair<std::string_view, std::string> cases[] = {
      {R"({})", "command greet missing required key name"},
      {R"({"Name":"abc"})", "command greet missing required key name"},
      {R"(null)", "command greet missing required key name"},
      {R"(["abc"])", "command greet missing required key name"},
      {R"("abc")", "command greet missing required key name"},
      {R"({"name":5})", "invalid type: integer `5`, expected a string"},
      {R"({"name":-7})", "invalid type: integer `-7`, expected a string"},
      {R"({"name":1.5})", "invalid type: floating point `1.5`, expected a string"},
      {R"({"name":true})", "invalid type: boolean `true`, expected a string"},
      {R"({"name":null})", "invalid type: null, expected a string"},
      {R"({"name":["a"]})", "invalid type: sequence, expected a string"},
      {R"({"name":{"first":"a"}})", "invalid type: map, expected a string"},
  };
  for (const auto& [args, reason] : cases) {
    EXPECT_EQ(rejection(dispatch(call("greet", args))), prefix + reason) << args;
  }
  // With the bytes flag set, the call fails with the bytes-payload message instead of the
  // missing-key one.
  EXPECT_EQ(
      rejection(dispatch(call("greet", "null", true))),
      prefix + "command greet expected a value for key name but the IPC call used a bytes payload");
}

// Command lookup is exact and case-sensitive, with no trimming and no prefix match.
TEST(Dispatch, OnlyExactCommandNamesAreFound) {
  for (const std::string name : {"Greet", "greet2", "GREET", " greet", "greet ", "", "gree", "open",
                                 "Open_url", "plugin:opener|open_url"}) {
    EXPECT_EQ(rejection(dispatch(call(name, R"({"name":"abc"})"))),
              "Command " + name + " not found");
  }
}

// The URL is passed on unchanged, query and fragment included. Any scheme outside http, https,
// mailto and tel is refused by name, and a wrong key counts as the url key missing.
TEST(Dispatch, OpenUrlPassesOnlyAllowedAddresses) {
  const auto opened = dispatch(call("open_url", R"({"url":"https://example.com/a?b#c"})"));
  ASSERT_TRUE(std::holds_alternative<OpenUrl>(opened));
  EXPECT_EQ(std::get<OpenUrl>(opened).url, "https://example.com/a?b#c");
  EXPECT_EQ(rejection(dispatch(call("open_url", R"({"url":"file:///etc/passwd"})"))),
            "Command open_url refused: the scheme `file` is not allowed; only http, https, "
            "mailto and tel URLs are opened");
  EXPECT_EQ(rejection(dispatch(call("open_url", R"({"href":"https://x.org"})"))),
            "invalid args `url` for command `open_url`: command open_url missing required key url");
}

TEST(Dispatch, RevealNeedsAnExistingAbsolutePath) {
  char pattern[] = "/tmp/quor-reveal-XXXXXX";
  const int fd = ::mkstemp(pattern);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const std::string file = pattern;
  const auto revealed = dispatch(call("reveal_item_in_dir", R"({"path":")" + file + R"("})"));
  ASSERT_TRUE(std::holds_alternative<RevealItem>(revealed));
  EXPECT_EQ(std::get<RevealItem>(revealed).path, file);
  std::filesystem::remove(file);
  const std::pair<std::string, std::string> refused[] = {
      {file, "the path does not exist"},
      {"relative/file.txt", "the path is not absolute"},
      {"", "the path is not absolute"},
      {"/tmp\\u0000/x", "the path is invalid"},
  };
  for (const auto& [path, reason] : refused) {
    EXPECT_EQ(rejection(dispatch(call("reveal_item_in_dir", R"({"path":")" + path + R"("})"))),
              "Command reveal_item_in_dir refused: " + reason)
        << path;
  }
}

// Builds the JSON text of a bridge message; extra is placed before the closing brace to add fields
// such as "bytes".
std::string message(std::string_view token, std::string_view command, std::string_view args,
                    std::string_view extra = "") {
  return R"({"token":")" + std::string(token) + R"(","cmd":")" + std::string(command) +
         R"(","args":)" + std::string(args) + std::string(extra) + "}";
}

// The lines commands take only text and flags. A "path" key in the arguments is ignored, neither
// used nor refused, and a missing "as" means false.
TEST(LinesCommands, TakeTheirArgumentsAndNeverAPath) {
  const auto save = dispatch(call("lines_save", R"({"text":"quor-lines 1\n","as":true})"));
  ASSERT_TRUE(std::holds_alternative<LinesSave>(save));
  EXPECT_EQ(std::get<LinesSave>(save).text, "quor-lines 1\n");
  EXPECT_TRUE(std::get<LinesSave>(save).asNew);
  // A path the page names is no argument of any lines command.
  const auto plain = dispatch(call("lines_save", R"({"text":"t","path":"/etc/passwd"})"));
  ASSERT_TRUE(std::holds_alternative<LinesSave>(plain));
  EXPECT_FALSE(std::get<LinesSave>(plain).asNew);
  EXPECT_TRUE(
      std::holds_alternative<LinesOpen>(dispatch(call("lines_open", R"({"path":"/etc"})"))));
  EXPECT_TRUE(std::holds_alternative<LinesAskUnsaved>(dispatch(call("lines_ask_unsaved", "{}"))));
  EXPECT_TRUE(std::holds_alternative<LinesExportPdf>(dispatch(call("lines_export_pdf", "{}"))));

  // When "shown" is absent, it means unchanged; any value other than "opened" or "other" is
  // refused.
  const std::pair<std::string_view, LinesState::Shown> shown[] = {
      {R"({"modified":true})", LinesState::Shown::unchanged},
      {R"({"modified":false,"shown":"opened"})", LinesState::Shown::opened},
      {R"({"modified":false,"shown":"other"})", LinesState::Shown::other},
  };
  for (const auto& [args, expected] : shown) {
    const auto state = dispatch(call("lines_state", args));
    ASSERT_TRUE(std::holds_alternative<LinesState>(state)) << args;
    EXPECT_EQ(std::get<LinesState>(state).shown, expected) << args;
  }

  const std::pair<std::string, std::string_view> refused[] = {
      {"lines_save", R"({})"},
      {"lines_save", R"({"text":1})"},
      {"lines_save", R"({"text":"t","as":"yes"})"},
      {"lines_state", R"({"modified":"no"})"},
      {"lines_state", R"({"modified":false,"shown":"somewhere"})"},
  };
  for (const auto& [command, args] : refused) {
    EXPECT_TRUE(std::holds_alternative<Rejection>(dispatch(call(command, args))))
        << command << args;
  }
  // Text one byte over kMaxLinesFileBytes is refused; only the "larger than 1 MiB" part of the
  // message is checked.
  const std::string tooLarge = R"({"text":")" + std::string(kMaxLinesFileBytes + 1, 'x') + R"("})";
  EXPECT_NE(rejection(dispatch(call("lines_save", tooLarge))).find("larger than 1 MiB"),
            std::string::npos);
}

// The page address may be the bare origin, the origin with a slash, or any path, query and
// fragment under it. A message's "bytes" field reaches dispatch as the bytes flag.
TEST(BridgeMessage, AnswersTheApplicationPage) {
  EXPECT_EQ(
      replyText(handleBridgeMessage(message(kToken, "greet", R"({"name":"abc"})"), kToken, kPage)),
      "Hello, abc! You've been greeted from the native backend.");
  for (const std::string_view page : {"quor://app", "quor://app/", "quor://app/x/y?z#w"}) {
    EXPECT_EQ(
        replyText(handleBridgeMessage(message(kToken, "greet", R"({"name":""})"), kToken, page)),
        "Hello, ! You've been greeted from the native backend.")
        << page;
  }
  EXPECT_EQ(rejection(handleBridgeMessage(message(kToken, "greet", "null", R"(,"bytes":true)"),
                                          kToken, kPage)),
            "invalid args `name` for command `greet`: command greet expected a value for key name "
            "but the IPC call used a bytes payload");
}

// Every case gets the same refusal text. The token may be one character too long or too short,
// empty, missing or not a string. Or the token may be right while the page's scheme, host, port,
// user part or letter case differs from the app origin.
TEST(BridgeMessage, RefusesOtherCallers) {
  const std::string refused = "Command greet refused: the caller is not the application page";
  const std::string args = R"({"name":"abc"})";
  const struct {
    std::string message;
    std::string page;
  } cases[] = {
      {message("wrong", "greet", args), std::string(kPage)},
      {message("", "greet", args), std::string(kPage)},
      {message(std::string(kToken) + "0", "greet", args), std::string(kPage)},
      {message(kToken.substr(1), "greet", args), std::string(kPage)},
      {R"({"cmd":"greet","args":{"name":"abc"}})", std::string(kPage)},
      {R"({"token":5,"cmd":"greet","args":{}})", std::string(kPage)},
      // the right token while the view shows another origin
      {message(kToken, "greet", args), "https://example.com/"},
      {message(kToken, "greet", args), "quor://app.evil.example/"},
      {message(kToken, "greet", args), "quor://application/"},
      {message(kToken, "greet", args), "quor://app:8080/"},
      {message(kToken, "greet", args), "quor://user@app/"},
      {message(kToken, "greet", args), "QUOR://APP/"},
      {message(kToken, "greet", args), "about:blank"},
      {message(kToken, "greet", args), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rejection(handleBridgeMessage(c.message, kToken, c.page)), refused)
        << c.message << " on " << c.page;
  }
}

// Text that is not JSON or not an object, that lacks a string "cmd", or whose "bytes" is not a
// boolean gets the malformed message. The shape is checked before the token, so {"token":"x"} is
// malformed rather than refused.
TEST(BridgeMessage, MalformedMessages) {
  for (const std::string_view text :
       {"", "not json", "[]", "\"greet\"", R"({"token":"x"})", R"({"cmd":5})",
        R"({"token":"0123456789abcdef0123456789abcdef","cmd":"greet","bytes":"yes"})"}) {
    EXPECT_EQ(rejection(handleBridgeMessage(text, kToken, kPage)),
              "the bridge message is malformed")
        << text;
  }
}

}  // namespace
}  // namespace quor::shell
