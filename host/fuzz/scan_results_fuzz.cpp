// Stored scan results. The bytes are read twice: as a stored file's content, which the store
// loads only as the JSON of that folder's result; and as the description of a scan result,
// whose stored form must load back as exactly the value the scan answered.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <limits>

#include "commands/file_scan/scan_json.h"
#include "commands/file_scan/scan_store.h"
#include "fuzz_check.h"
#include "platform/utf8_lossy.h"

using namespace kelvara;
using namespace kelvara::commands;

namespace {

constexpr const char* kFolderId = "3f1c-ab_9";

// Names as the scan makes them: valid UTF-8.
std::string name(FuzzedDataProvider& in) { return utf8_lossy(in.ConsumeRandomLengthString(24)); }

// A number that is often at the edge of its type.
template <class T>
T number(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return std::numeric_limits<T>::max();
    case 1:
      return std::numeric_limits<T>::min();
    case 2:
      return in.ConsumeIntegral<T>();
    default:
      return static_cast<T>(in.ConsumeIntegral<std::uint8_t>());
  }
}

ScanDestinationStatus status(FuzzedDataProvider& in) {
  ScanDestinationStatus s;
  s.present = number<std::uint64_t>(in);
  s.missing = number<std::uint64_t>(in);
  s.outdated = number<std::uint64_t>(in);
  s.extra = number<std::uint64_t>(in);
  if (in.ConsumeBool()) s.size = number<std::uint64_t>(in);
  if (in.ConsumeBool()) s.modified = number<std::int64_t>(in);
  return s;
}

// A tree of folders as a scan finds it: each node costs little input, so deep trees are within
// reach, but no path grows past what the system can name.
ScanTreeNode tree(FuzzedDataProvider& in, const std::string& source_path, std::size_t destinations) {
  ScanTreeNode root;
  root.name = source_path;
  std::vector<ScanTreeNode*> open{&root};
  while (!open.empty()) {
    ScanTreeNode& n = *open.back();
    open.pop_back();
    const auto shape = in.ConsumeIntegral<std::uint8_t>();
    n.is_dir = (shape & 4) != 0;
    n.size = (shape & 8) != 0 ? number<std::uint64_t>(in) : shape;
    if ((shape & 16) != 0) n.modified = number<std::int64_t>(in);
    n.file_count = shape >> 5;
    for (std::size_t d = 0; d < destinations; ++d) n.dest.push_back(status(in));
    for (int c = shape & 3; c > 0; --c) {
      ScanTreeNode child;
      child.name = name(in);
      if (child.name.empty()) child.name = "d";
      child.path = n.path.empty() ? child.name : n.path + "/" + child.name;
      if (source_path.size() + 1 + child.path.size() >= PATH_MAX) break;
      n.children.push_back(std::move(child));
    }
    for (auto& child : n.children) open.push_back(&child);
  }
  return root;
}

FileScanResult scan_result(FuzzedDataProvider& in) {
  FileScanResult r;
  r.folder_id = kFolderId;
  r.source_path = name(in);
  r.scanned_at = number<std::int64_t>(in);
  r.duration_ms = number<std::uint64_t>(in);
  r.source_reachable = in.ConsumeBool();
  if (in.ConsumeBool()) r.source_error = name(in);
  r.skipped = number<std::uint64_t>(in);
  const auto destinations = in.ConsumeIntegralInRange<std::size_t>(0, 3);
  for (std::size_t d = 0; d < destinations; ++d) {
    ScanDestinationSummary s;
    s.backup_id = name(in);
    s.path = name(in);
    s.reachable = in.ConsumeBool();
    if (in.ConsumeBool()) s.error = name(in);
    s.file_count = number<std::uint64_t>(in);
    if (in.ConsumeBool()) s.latest_modified = number<std::int64_t>(in);
    r.destinations.push_back(std::move(s));
  }
  if (in.ConsumeBool()) r.root = tree(in, r.source_path, destinations);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content = fuzz::bytes(data, size);
  if (auto stored = stored_scan_result_text(kFolderId, content)) {
    Json value;
    try {
      value = Json::parse(*stored);
    } catch (const Json::exception&) {
      FUZZ_CHECK(!"an accepted result is not one JSON value");
    }
    if (value.is_object() && value.contains("folderId") && value["folderId"].is_string())
      FUZZ_CHECK(value["folderId"] == kFolderId);
  }

  FuzzedDataProvider in(data, size);
  const FileScanResult result = scan_result(in);
  const std::string written = scan_result_json(result);
  auto loaded = stored_scan_result_text(result.folder_id, written);
  FUZZ_CHECK(loaded.has_value());
  FUZZ_CHECK(Json::parse(*loaded) == scan_result_value(result));
  FUZZ_CHECK(!stored_scan_result_text("another-folder", written));
  return 0;
}
