#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

// One embedded file: its site path and where its Brotli stream lies in the blob.
struct AssetEntry {
  const char* path;  // from the site root, beginning with "/"
  std::uint64_t offset;
  std::uint64_t stored_size;  // bytes of the Brotli stream
  std::uint64_t size;         // bytes once decompressed
};

// The read-only table of embedded assets: entries sorted by path over one blob of
// concatenated Brotli streams. Streams are decompressed on each request.
class AssetTable {
 public:
  AssetTable(std::span<const AssetEntry> entries, const unsigned char* blob) : entries_(entries), blob_(blob) {}

  // The entry stored under exactly `path`, or nullptr.
  const AssetEntry* find(std::string_view path) const;
  // The entry that answers a request for `request_path` (percent-encoded, as it
  // arrives): the path itself, then with ".html", then with "/index.html", then
  // "/index.html". nullptr only when the table has no page at all.
  const AssetEntry* resolve(std::string_view request_path) const;

  std::span<const AssetEntry> entries() const { return entries_; }
  std::span<const unsigned char> stored(const AssetEntry& entry) const {
    return {blob_ + entry.offset, static_cast<std::size_t>(entry.stored_size)};
  }
  // Decompresses the entry into `out`, which must hold exactly `entry.size` bytes.
  // Returns false when the stream does not decode to exactly that many bytes.
  bool decompress(const AssetEntry& entry, std::span<unsigned char> out) const;

 private:
  std::span<const AssetEntry> entries_;
  const unsigned char* blob_;
};

// The MIME type served for a path, chosen by its extension.
std::string_view asset_mime_type(std::string_view path);

// Decodes %XX escapes; a malformed escape is kept as it is.
std::string percent_decode(std::string_view text);

// The application's embedded assets (linked in from the generated table).
const AssetTable& embedded_assets();

}  // namespace kelvara
