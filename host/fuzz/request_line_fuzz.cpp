// A request line as the harness reads it (the page's arguments are parsed the same way), then
// the arguments of the command it names, read as the registry reads them without running it.
#include "commands/registry.h"
#include "fuzz_check.h"
#include "harness/request_line.h"

using namespace kelvara;

namespace {

void check_line(std::string_view line) {
  auto read = harness::read_request_line(line);
  if (const auto* error = std::get_if<std::string>(&read)) {
    FUZZ_CHECK(error->starts_with("harness: "));
    return;
  }
  const auto& request = std::get<harness::Request>(read);
  auto arguments = commands::read_arguments(request.cmd, request.args);
  FUZZ_CHECK(arguments.has_value() == (commands::command_kind(request.cmd) != nullptr));
  if (!arguments) return;
  if (!arguments->is_ok()) {
    const std::string& error = arguments->error();
    FUZZ_CHECK(error.starts_with("invalid args `"));
    FUZZ_CHECK(error.find("` for command `" + request.cmd + "`: ") != std::string::npos);
    return;
  }
  const Json& read_args = arguments->value();
  FUZZ_CHECK(read_args.is_object());
  // What a command receives reads back as itself (records read from arrays become objects).
  auto again = commands::read_arguments(request.cmd, read_args);
  FUZZ_CHECK(again && again->is_ok() && again->value() == read_args);
  // and can be written as text, as every answer is.
  try {
    (void)read_args.dump();
  } catch (const Json::exception&) {
    FUZZ_CHECK(!"the arguments cannot be written as JSON");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::bytes(data, size);
  // The harness reads line by line and skips empty lines.
  while (!input.empty()) {
    const auto end = input.find('\n');
    const auto line = input.substr(0, end);
    if (!line.empty()) check_line(line);
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
