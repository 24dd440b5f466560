#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "facilities/updater/version.h"
#include "platform/json.h"

namespace kelvara::updater {

// The release manifest served at the update endpoint:
//
//   {
//     "version": "0.3.8",                       semantic version of the release
//     "notes": "What changed",                  optional release notes
//     "pub_date": "2026-05-01T12:00:00Z",       optional publication time (RFC 3339)
//     "platforms": {
//       "linux-x86_64": {
//         "url": "https://…/kelvara",            the new executable itself, over https
//         "signature": "…"                      Base64 of its minisign signature file
//       }
//     }
//   }
//
// Platform keys are "linux-" followed by the machine ("x86_64", "aarch64").
struct Release {
  std::string version;
  Version parsed_version;
  std::optional<std::string> notes;
  std::optional<std::string> date;
  std::string url;
  std::string signature;  // the signature file's text
  Json raw;               // the manifest as read
};

// This build's platform key.
std::string_view platform_key();

// Reads the release for `platform` from the manifest text; sets `error` when the text is
// not a manifest, names no release for the platform or offers a download that is not https.
std::optional<Release> parse_manifest(std::string_view text, std::string_view platform, std::string& error);

}  // namespace kelvara::updater
