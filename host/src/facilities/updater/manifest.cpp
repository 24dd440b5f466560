/*
 * Reads an update manifest and picks out the release for one platform. parse_manifest checks the
 * fields in turn and stops at the first that is missing or malformed, with `error` saying which.
 * It takes the signature out of its Base64 wrapping but does not verify it.
 */
#include "facilities/updater/manifest.h"

#include <cctype>

#include "platform/crypto/base64.h"
#include "platform/json_parse.h"

namespace kelvara::updater {
namespace {

// A field of another type counts as missing, so a numeric `notes` is dropped without an error.
std::optional<std::string> text_field(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool is_https(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

}  // namespace

std::string_view platform_key() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
  return "linux-unknown";
#endif
}

std::optional<Release> parse_manifest(std::string_view text, std::string_view platform, std::string& error) {
  auto parsed_text = try_parse_json(text);
  if (!parsed_text || !parsed_text->is_object()) {
    error = "the update manifest is not a JSON object";
    return std::nullopt;
  }
  Json& raw = *parsed_text;
  Release release;
  auto version = text_field(raw, "version");
  auto parsed = version ? Version::parse(*version) : std::nullopt;
  if (!parsed) {
    error = "the update manifest has no valid `version`";
    return std::nullopt;
  }
  // "v0.3.8" is kept as "0.3.8".
  release.version = version->starts_with('v') ? version->substr(1) : *version;
  release.parsed_version = *parsed;
  release.notes = text_field(raw, "notes");
  release.date = text_field(raw, "pub_date");

  auto platforms = raw.find("platforms");
  // The key is looked up before it is indexed, because operator[] on a mutable object would insert
  // a missing key.
  if (platforms == raw.end() || !platforms->is_object() || !platforms->contains(platform) ||
      !(*platforms)[std::string(platform)].is_object()) {
    error = "the update manifest has no release for " + std::string(platform);
    return std::nullopt;
  }
  // Refers into `raw`, so `raw` may be moved only after the fields have been copied out.
  const Json& entry = (*platforms)[std::string(platform)];
  auto url = text_field(entry, "url");
  auto signature = text_field(entry, "signature");
  if (!url || !signature) {
    error = "the update manifest's " + std::string(platform) + " release needs `url` and `signature`";
    return std::nullopt;
  }
  if (!is_https(*url)) {
    error = "the update download address must use https";
    return std::nullopt;
  }
  // Removes the outer Base64 only; the signature lines inside the text remain encoded.
  auto decoded = crypto::base64_decode(*signature);
  if (!decoded) {
    error = "the update signature is not Base64";
    return std::nullopt;
  }
  release.url = *url;
  release.signature = *decoded;
  release.raw = std::move(raw);
  return release;
}

}  // namespace kelvara::updater
