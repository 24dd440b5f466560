/*
 * Finds the machine's id in a list of candidate files and derives this application's own
 * identifier from it. Reading accepts the first file whose content passes the format check; the
 * derivation relies on that check and converts the hex digits without testing them again. The
 * default candidates sit in one process-wide list, which the override replaces.
 */
#include "platform/machine_id.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/ascii.h"
#include "platform/unicode_space.h"
#include "platform/uuid.h"

namespace kelvara {
namespace {

// The application's fixed id for deriving its machine identifier (random, never changes).
constexpr std::array<unsigned char, 16> kAppId{0x6b, 0x3e, 0x91, 0x0c, 0xd4, 0x57, 0x4a, 0x2f,
                                               0xb8, 0x15, 0xe2, 0x7d, 0x90, 0xc6, 0x3a, 0x41};

// 32 hex digits, lower-cased; empty when the text is not a machine id.
std::string parse_machine_id(const std::string& content) {
  // Trimming comes before the length test, otherwise the newline that ends such a file would make
  // 33 characters and be refused.
  std::string text = trim_unicode_space(content);
  if (text.size() != 32) return {};
  for (char& c : text) {
    if (ascii_hex_value(c) < 0) return {};
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  }
  if (text.find_first_not_of('0') == std::string::npos) return {};  // all zero: not initialised
  return text;
}

}  // namespace

namespace {
std::vector<std::filesystem::path>& machine_id_paths() {
  static std::vector<std::filesystem::path> paths{"/etc/machine-id", "/var/lib/dbus/machine-id"};
  return paths;
}
}  // namespace

std::span<const std::filesystem::path> default_machine_id_paths() { return machine_id_paths(); }

// Spans handed out earlier still view this vector with its old length, so callers must fetch the
// list again after this call.
void use_machine_id_file(const std::filesystem::path& file) { machine_id_paths() = {file}; }

std::variant<std::string, std::string> read_machine_id(std::span<const std::filesystem::path> candidates) {
  bool read_any = false;
  for (const auto& path : candidates) {
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) continue;
    // Set before parsing, so an empty or malformed file leads to "not found" and not to "unable to
    // read".
    read_any = true;
    std::string id = parse_machine_id(content.str());
    // Both alternatives are strings, so just the index tells them apart: 0 is an id, 1 an error
    // text.
    if (!id.empty()) return std::variant<std::string, std::string>(std::in_place_index<0>, id);
  }
  return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                read_any ? "Machine id not found" : "Unable to read the machine id");
}

std::string app_specific_machine_id(std::string_view machine_id_hex) {
  std::array<unsigned char, 16> key{};
  // Two digits make one byte: "a3" becomes 10 << 4 | 3, which is 0xa3. A text shorter than 32
  // digits leaves the rest of the key zero.
  for (std::size_t i = 0; i < key.size() && 2 * i + 1 < machine_id_hex.size(); ++i)
    key[i] = static_cast<unsigned char>(ascii_hex_value(machine_id_hex[2 * i]) << 4 |
                                        ascii_hex_value(machine_id_hex[2 * i + 1]));
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int mac_length = 0;
  // The machine id is the key and the application id the message. Changing either, or swapping
  // them, would give every machine a new identifier.
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), kAppId.data(), kAppId.size(), mac.data(), &mac_length);
  std::array<unsigned char, 16> id{};
  // SHA-256 yields 32 bytes and the first 16 are kept; the UUID's version and variant then
  // overwrite 6 of those 128 bits.
  std::copy_n(mac.begin(), id.size(), id.begin());
  return uuid_v4_text(id);
}

}  // namespace kelvara
