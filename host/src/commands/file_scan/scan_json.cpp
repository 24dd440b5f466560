#include "commands/file_scan/scan_json.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <deque>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/json_writer.h"

namespace kelvara::commands {
namespace {

// The scan's writer: JSON text with a field that may be absent written as null.
class Writer : public JsonWriter {
 public:
  using JsonWriter::JsonWriter;

  template <class T, class F>
  void optional(const std::optional<T>& value, F&& write) {
    if (value)
      write(*value);
    else
      null();
  }
};

void write_status(Writer& w, const ScanDestinationStatus& s) {
  w.raw(R"({"present":)"), w.number(s.present);
  w.raw(R"(,"missing":)"), w.number(s.missing);
  w.raw(R"(,"outdated":)"), w.number(s.outdated);
  w.raw(R"(,"extra":)"), w.number(s.extra);
  if (s.size) w.raw(R"(,"size":)"), w.number(*s.size);
  if (s.modified) w.raw(R"(,"modified":)"), w.number(*s.modified);
  w.put('}');
}

void write_node(Writer& w, const ScanTreeNode& n) {
  w.raw(R"({"name":)"), w.string(n.name);
  w.raw(R"(,"path":)"), w.string(n.path);
  w.raw(R"(,"isDir":)"), w.boolean(n.is_dir);
  w.raw(R"(,"size":)"), w.number(n.size);
  w.raw(R"(,"modified":)"), w.optional(n.modified, [&](auto v) { w.number(v); });
  w.raw(R"(,"fileCount":)"), w.number(n.file_count);
  w.raw(R"(,"dest":[)");
  for (std::size_t i = 0; i < n.dest.size(); ++i) {
    if (i) w.put(',');
    write_status(w, n.dest[i]);
  }
  w.put(']');
  if (!n.children.empty()) {
    w.raw(R"(,"children":[)");
    for (std::size_t i = 0; i < n.children.size(); ++i) {
      if (i) w.put(',');
      write_node(w, n.children[i]);
    }
    w.put(']');
  }
  w.put('}');
}

// A bound on the tree's text, so that the answer is written into one allocation instead of
// being copied each time the text outgrows its buffer.
std::size_t tree_text_bound(const ScanTreeNode& root) {
  // Keys, punctuation and 20-digit numbers of one node and of one status; names and paths
  // are counted at six bytes a byte (the longest escape).
  constexpr std::size_t kNode = 160, kStatus = 150;
  std::size_t bound = 0;
  std::vector<const ScanTreeNode*> stack{&root};
  while (!stack.empty()) {
    const ScanTreeNode* n = stack.back();
    stack.pop_back();
    bound += kNode + 6 * (n->name.size() + n->path.size()) + kStatus * n->dest.size();
    for (const auto& c : n->children) stack.push_back(&c);
  }
  return bound;
}

// The compact node: a file as [name, size, modified, copy...] with each copy 0 (none there)
// or [size, modified]; a folder as [name, [children...]] followed, when any is not 0, by its
// own extra count for each destination (before the children's are added).
void write_compact_node(Writer& w, const ScanTreeNode& n) {
  w.put('['), w.string(n.name), w.put(',');
  if (!n.is_dir) {
    w.number(n.size), w.put(',');
    w.optional(n.modified, [&](auto v) { w.number(v); });
    for (const auto& s : n.dest) {
      w.put(',');
      if (s.size && s.modified)
        w.put('['), w.number(*s.size), w.put(','), w.number(*s.modified), w.put(']');
      else
        w.put('0');
    }
    w.put(']');
    return;
  }
  w.put('[');
  std::vector<std::uint64_t> own;
  own.reserve(n.dest.size());
  for (const auto& s : n.dest) own.push_back(s.extra);
  for (std::size_t i = 0; i < n.children.size(); ++i) {
    if (i) w.put(',');
    write_compact_node(w, n.children[i]);
    for (std::size_t d = 0; d < own.size(); ++d) own[d] -= n.children[i].dest[d].extra;
  }
  w.put(']');
  if (std::any_of(own.begin(), own.end(), [](auto e) { return e != 0; }))
    for (auto e : own) w.put(','), w.number(e);
  w.put(']');
}

void write_summary(Writer& w, const ScanDestinationSummary& s) {
  w.put('{');
  w.key("backupId"), w.string(s.backup_id), w.put(',');
  w.key("path"), w.string(s.path), w.put(',');
  w.key("reachable"), w.boolean(s.reachable), w.put(',');
  w.key("error"), w.optional(s.error, [&](const auto& v) { w.string(v); }), w.put(',');
  w.key("fileCount"), w.number(s.file_count), w.put(',');
  w.key("latestModified"), w.optional(s.latest_modified, [&](auto v) { w.number(v); });
  w.put('}');
}

Json status_value(const ScanDestinationStatus& s) {
  Json j(Json::value_t::object);
  auto& o = j.get_ref<Json::object_t&>();
  o.emplace("present", s.present);
  o.emplace("missing", s.missing);
  o.emplace("outdated", s.outdated);
  o.emplace("extra", s.extra);
  if (s.size) o.emplace("size", *s.size);
  if (s.modified) o.emplace("modified", *s.modified);
  return j;
}

template <class T>
Json optional_value(const std::optional<T>& v) {
  return v ? Json(*v) : Json(nullptr);
}

// The node without its children.
Json node_fields(const ScanTreeNode& n) {
  Json j(Json::value_t::object);
  auto& o = j.get_ref<Json::object_t&>();
  o.emplace("name", n.name);
  o.emplace("path", n.path);
  o.emplace("isDir", n.is_dir);
  o.emplace("size", n.size);
  o.emplace("modified", optional_value(n.modified));
  o.emplace("fileCount", n.file_count);
  Json dest(Json::value_t::array);
  auto& a = dest.get_ref<Json::array_t&>();
  a.reserve(n.dest.size());
  for (const auto& s : n.dest) a.push_back(status_value(s));
  o.emplace("dest", std::move(dest));
  return j;
}

template <class ChildValue>
Json node_value(const ScanTreeNode& n, ChildValue&& child_value) {
  Json j = node_fields(n);
  if (!n.children.empty()) {
    Json children(Json::value_t::array);
    auto& a = children.get_ref<Json::array_t&>();
    a.reserve(n.children.size());
    for (const auto& c : n.children) a.push_back(child_value(c));
    j.get_ref<Json::object_t&>().emplace("children", std::move(children));
  }
  return j;
}

Json subtree_value(const ScanTreeNode& n) {
  return node_value(n, [](const ScanTreeNode& c) { return subtree_value(c); });
}

// Builds the tree's value with several threads: the top of the tree is cut into subtrees,
// which are built side by side and then put in their places.
Json tree_value(const ScanTreeNode& root) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::unordered_map<const ScanTreeNode*, std::size_t> unit_index;
  std::vector<const ScanTreeNode*> units;
  std::deque<const ScanTreeNode*> frontier{&root};
  std::unordered_set<const ScanTreeNode*> split;
  while (!frontier.empty() && units.size() + frontier.size() < std::size_t{16} * threads) {
    const ScanTreeNode* n = frontier.front();
    frontier.pop_front();
    if (n->children.empty()) {
      units.push_back(n);
      continue;
    }
    split.insert(n);
    for (const auto& c : n->children) frontier.push_back(&c);
  }
  units.insert(units.end(), frontier.begin(), frontier.end());
  for (std::size_t i = 0; i < units.size(); ++i) unit_index.emplace(units[i], i);

  std::vector<Json> values(units.size());
  std::atomic<std::size_t> next{0};
  auto build = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < units.size();) values[i] = subtree_value(*units[i]);
  };
  {
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads && t < units.size(); ++t) helpers.emplace_back(build);
    build();
  }
  auto place = [&](auto& self, const ScanTreeNode& n) -> Json {
    if (!split.contains(&n)) return std::move(values[unit_index.at(&n)]);
    return node_value(n, [&](const ScanTreeNode& c) { return self(self, c); });
  };
  return place(place, root);
}

void write_result(Writer& w, const FileScanResult& r, void (*write_root)(Writer&, const ScanTreeNode&)) {
  w.put('{');
  w.key("folderId"), w.string(r.folder_id), w.put(',');
  w.key("sourcePath"), w.string(r.source_path), w.put(',');
  w.key("scannedAt"), w.number(r.scanned_at), w.put(',');
  w.key("durationMs"), w.number(r.duration_ms), w.put(',');
  w.key("sourceReachable"), w.boolean(r.source_reachable), w.put(',');
  w.key("sourceError"), w.optional(r.source_error, [&](const auto& v) { w.string(v); }), w.put(',');
  w.key("skipped"), w.number(r.skipped), w.put(',');
  w.key("destinations"), w.put('[');
  for (std::size_t i = 0; i < r.destinations.size(); ++i) {
    if (i) w.put(',');
    write_summary(w, r.destinations[i]);
  }
  w.put(']'), w.put(',');
  w.key("root");
  if (r.root)
    write_root(w, *r.root);
  else
    w.null();
  w.put('}');
}

}  // namespace

std::string scan_result_json(const FileScanResult& r, std::size_t room) {
  std::string out;
  out.reserve(1024 + room + (r.root ? tree_text_bound(*r.root) : 0));
  Writer w(out);
  write_result(w, r, write_node);
  return out;
}

std::string scan_result_compact_json(const FileScanResult& r, std::size_t room) {
  std::string out;
  // The compact tree is well under half the full one.
  out.reserve(1024 + room + (r.root ? tree_text_bound(*r.root) / 2 : 0));
  Writer w(out);
  write_result(w, r, write_compact_node);
  return out;
}

Json scan_result_value(const FileScanResult& r) {
  Json destinations = Json::array();
  for (const auto& s : r.destinations)
    destinations.push_back({{"backupId", s.backup_id},
                            {"path", s.path},
                            {"reachable", s.reachable},
                            {"error", optional_value(s.error)},
                            {"fileCount", s.file_count},
                            {"latestModified", optional_value(s.latest_modified)}});
  return {{"folderId", r.folder_id},
          {"sourcePath", r.source_path},
          {"scannedAt", r.scanned_at},
          {"durationMs", r.duration_ms},
          {"sourceReachable", r.source_reachable},
          {"sourceError", optional_value(r.source_error)},
          {"skipped", r.skipped},
          {"destinations", std::move(destinations)},
          {"root", r.root ? tree_value(*r.root) : Json(nullptr)}};
}

}  // namespace kelvara::commands
