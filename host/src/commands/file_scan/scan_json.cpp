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

// A node whose children are written by `child(w, node)`.
template <class Child>
void write_node(Writer& w, const ScanTreeNode& n, Child&& child) {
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
      child(w, n.children[i]);
    }
    w.put(']');
  }
  w.put('}');
}

void write_subtree(Writer& w, const ScanTreeNode& n) { write_node(w, n, write_subtree); }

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
template <class Child>
void write_compact_node(Writer& w, const ScanTreeNode& n, Child&& child) {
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
    child(w, n.children[i]);
    for (std::size_t d = 0; d < own.size(); ++d) own[d] -= n.children[i].dest[d].extra;
  }
  w.put(']');
  if (std::any_of(own.begin(), own.end(), [](auto e) { return e != 0; }))
    for (auto e : own) w.put(','), w.number(e);
  w.put(']');
}

void write_compact_subtree(Writer& w, const ScanTreeNode& n) { write_compact_node(w, n, write_compact_subtree); }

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

// The top of a tree cut into subtrees (units) for several threads to work on side by side;
// `split` holds the nodes above them.
struct TreeCut {
  std::vector<const ScanTreeNode*> units;
  std::unordered_map<const ScanTreeNode*, std::size_t> unit_index;
  std::unordered_set<const ScanTreeNode*> split;
};

unsigned work_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

TreeCut cut_tree(const ScanTreeNode& root, unsigned threads) {
  TreeCut cut;
  std::deque<const ScanTreeNode*> frontier{&root};
  while (!frontier.empty() && cut.units.size() + frontier.size() < std::size_t{16} * threads) {
    const ScanTreeNode* n = frontier.front();
    frontier.pop_front();
    if (n->children.empty()) {
      cut.units.push_back(n);
      continue;
    }
    cut.split.insert(n);
    for (const auto& c : n->children) frontier.push_back(&c);
  }
  cut.units.insert(cut.units.end(), frontier.begin(), frontier.end());
  for (std::size_t i = 0; i < cut.units.size(); ++i) cut.unit_index.emplace(cut.units[i], i);
  return cut;
}

// Runs `work(i)` for every unit index, on up to `threads` threads.
template <class Work>
void for_each_unit(std::size_t count, unsigned threads, Work work) {
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  std::vector<std::jthread> helpers;
  for (unsigned t = 1; t < threads && t < count; ++t) helpers.emplace_back(run);
  run();
}

// Builds the tree's value with several threads: the units are built side by side and then put
// in their places.
Json tree_value(const ScanTreeNode& root) {
  const unsigned threads = work_threads();
  const TreeCut cut = cut_tree(root, threads);
  std::vector<Json> values(cut.units.size());
  for_each_unit(cut.units.size(), threads, [&](std::size_t i) { values[i] = subtree_value(*cut.units[i]); });
  auto place = [&](auto& self, const ScanTreeNode& n) -> Json {
    if (!cut.split.contains(&n)) return std::move(values[cut.unit_index.at(&n)]);
    return node_value(n, [&](const ScanTreeNode& c) { return self(self, c); });
  };
  return place(place, root);
}

template <class WriteRoot>
void write_result(Writer& w, const FileScanResult& r, WriteRoot&& write_root) {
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

// The result's text written with several threads: each unit of the tree into a text of its
// own (reserved from `bound`), the rest around them, then all put together into one buffer
// with `room` bytes to spare. `node(w, n, child)` writes one node with `child` for its
// children; `subtree(w, n)` writes a whole subtree.
template <class Node, class Subtree, class Bound>
std::string result_text(const FileScanResult& r, std::size_t room, Node node, Subtree subtree, Bound bound) {
  std::string frame;
  Writer w(frame);
  if (!r.root) {
    frame.reserve(1024 + room);
    write_result(w, r, subtree);
    return frame;
  }
  const unsigned threads = work_threads();
  const TreeCut cut = cut_tree(*r.root, threads);
  std::vector<std::string> texts(cut.units.size());
  for_each_unit(cut.units.size(), threads, [&](std::size_t i) {
    texts[i].reserve(bound(*cut.units[i]));
    Writer unit(texts[i]);
    subtree(unit, *cut.units[i]);
  });

  std::vector<std::pair<std::size_t, std::size_t>> holes;  // (offset in the frame, unit)
  auto place = [&](auto& self, Writer& pw, const ScanTreeNode& n) -> void {
    if (!cut.split.contains(&n)) {
      holes.emplace_back(frame.size(), cut.unit_index.at(&n));
      return;
    }
    node(pw, n, [&](Writer& cw, const ScanTreeNode& c) { self(self, cw, c); });
  };
  write_result(w, r, [&](Writer& rw, const ScanTreeNode& root) { place(place, rw, root); });

  std::size_t total = frame.size();
  for (const auto& t : texts) total += t.size();
  std::string out;
  out.reserve(total + room);
  std::size_t at = 0;
  for (auto [offset, unit] : holes) {
    out.append(frame, at, offset - at);
    out += texts[unit];
    std::string().swap(texts[unit]);
    at = offset;
  }
  out.append(frame, at);
  return out;
}

}  // namespace

std::string scan_result_json(const FileScanResult& r, std::size_t room) {
  return result_text(
      r, room, [](Writer& w, const ScanTreeNode& n, auto&& child) { write_node(w, n, child); }, write_subtree,
      tree_text_bound);
}

std::string scan_result_compact_json(const FileScanResult& r, std::size_t room) {
  // The compact tree is well under half the full one.
  return result_text(
      r, room, [](Writer& w, const ScanTreeNode& n, auto&& child) { write_compact_node(w, n, child); },
      write_compact_subtree, [](const ScanTreeNode& n) { return tree_text_bound(n) / 2; });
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
