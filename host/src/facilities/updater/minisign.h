#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvara::updater {

// A minisign Ed25519 public key: its 8-byte key id and the 32-byte key.
struct MinisignKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

// Reads a public key given as Base64 of the two-line public-key block (comment line,
// then the key line), as the build setting holds it; a bare key line is taken too.
// Answers nothing and sets `error` when the text is not such a key.
std::optional<MinisignKey> parse_minisign_key(std::string_view text, std::string& error);

// Checks `signature_file` (the four-line text of a signature file) over `data` with `key`:
// the algorithm ("ED": Ed25519 over the BLAKE2b-512 hash of the data; "Ed": over the
// data itself), the key id, the signature and the signature of the trusted comment.
// Answers nothing when all hold, else the reason.
std::optional<std::string> verify_minisign(std::string_view data, std::string_view signature_file,
                                           const MinisignKey& key);

}  // namespace kelvara::updater
