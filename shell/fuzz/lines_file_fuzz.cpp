// A lines file's bytes (from anyone): the reader's checks, and the reply that
// carries an accepted file to the page, which must read back as the same text.
// The command line's FILE goes through the argument reader too.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/args.hpp"
#include "core/json.hpp"
#include "core/lines_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = quor::shell::checkLinesFileBytes("fuzz.quor", bytes);
  if (const auto* file = std::get_if<quor::shell::LinesFileText>(&read)) {
    const auto reply = quor::shell::json::parse(quor::shell::openedFileReply(*file));
    if (!reply) std::abort();
    const auto* text = reply->find("text");
    if (!text || std::get<std::string>(text->data) != bytes) std::abort();
  }
  // Split at newlines into arguments.
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    args.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  (void)quor::shell::readArguments(args);
  return 0;
}
