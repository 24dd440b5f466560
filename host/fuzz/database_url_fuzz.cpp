// Database URLs from the page: a URL names a file directly inside the configuration folder, or
// nothing.
#include <filesystem>

#include "facilities/sql/database_url.h"
#include "fuzz_check.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string url(fuzz::bytes(data, size));
  auto name = sql::database_file_name(url);
  if (!name) return 0;
  FUZZ_CHECK(url == "sqlite:" + *name);
  FUZZ_CHECK(!name->empty() && name->find('\0') == std::string::npos);
  const std::filesystem::path config = "/home/user/.config/com.dravin.quorvel";
  const auto path = (config / *name).lexically_normal();
  FUZZ_CHECK(path.parent_path() == config && path.filename() == *name);
  return 0;
}
