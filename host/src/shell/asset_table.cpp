/*
 * Finds embedded files by request path, unpacks them and names their MIME types. A request is
 * decoded, then tried under several names, each by binary search; the entry found tells the caller
 * how large a buffer to bring for decompression. The table merely views its entries and blob, so
 * both must outlive it.
 */
#include "shell/asset_table.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ascii.h"

namespace kelvara {
namespace {

// Lowers the characters of `s` alone, so `suffix` must be lower case already: "LOGO.PNG" matches
// ".png".
bool ends_with_ci(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), s.end() - suffix.size(),
                    [](char a, char b) { return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b))); });
}

}  // namespace

const AssetEntry* AssetTable::find(std::string_view path) const {
  // The search needs entries in ascending byte order of their paths. It gives the first path not
  // less than the wanted one, which may be a different path, hence the equality test after it.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                             [](const AssetEntry& e, std::string_view p) { return std::string_view(e.path) < p; });
  if (it == entries_.end() || std::string_view(it->path) != path) return nullptr;
  return &*it;
}

const AssetEntry* AssetTable::resolve(std::string_view request_path) const {
  // Decoded once, before the suffixes are added: "/a%20b" is tried as "/a b", "/a b.html" and "/a
  // b/index.html".
  const std::string path = percent_decode(request_path);
  for (const std::string& candidate : {path, path + ".html", path + "/index.html"})
    if (const AssetEntry* entry = find(candidate)) return entry;
  // An unknown image or script path ends here too, so the returned entry's path, not the requested
  // one, tells what the bytes are.
  return find("/index.html");
}

bool AssetTable::decompress(const AssetEntry& entry, std::span<unsigned char> out) const {
  if (out.size() != entry.size) return false;
  auto in = stored(entry);
  // Goes in as the room available and comes back as the bytes written, so a stream that is too
  // short is caught by the last comparison.
  std::size_t decoded = out.size();
  // A stream that would decode to more than `size` bytes fails here as well.
  if (BrotliDecoderDecompress(in.size(), in.data(), &decoded, out.data()) != BROTLI_DECODER_RESULT_SUCCESS)
    return false;
  return decoded == entry.size;
}

std::string_view asset_mime_type(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".png", "image/png"},
      {".webp", "image/webp"},
      {".svg", "image/svg+xml"},
  }};
  for (const auto& [extension, type] : kTypes)
    if (ends_with_ci(path, extension)) return type;
  return "application/octet-stream";
}

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "100%" is kept. Decoded output is not read again:
    // "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = ascii_hex_value(text[i + 1]);
      int low = ascii_hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace kelvara
