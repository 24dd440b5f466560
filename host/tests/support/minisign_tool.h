#pragma once

#include <glib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kelvara::testing {

// Runs a program without a shell; answers its exit status and fills `output`.
inline int run_program(const std::vector<std::string>& argv, std::string* output = nullptr) {
  std::vector<gchar*> args;
  for (const auto& a : argv) args.push_back(const_cast<gchar*>(a.c_str()));
  args.push_back(nullptr);
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = -1;
  GError* error = nullptr;
  const bool ran =
      g_spawn_sync(nullptr, args.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status, &error);
  if (output) *output = std::string(out ? out : "") + (err ? err : "");
  g_free(out);
  g_free(err);
  if (!ran) {
    if (output) *output = error->message;
    g_error_free(error);
    return -1;
  }
  return g_spawn_check_wait_status(status, nullptr) ? 0 : 1;
}

// A throw-away minisign key pair made with Debian's minisign (no password).
class MinisignKeyPair {
 public:
  MinisignKeyPair() {
    std::string out;
    if (run_program({"minisign", "-G", "-W", "-p", pub_.string(), "-s", sec_.string()}, &out) != 0)
      throw std::runtime_error("minisign -G failed: " + out);
  }
  // The public key as the build setting holds it: Base64 of the two-line block.
  std::string pubkey_setting() const {
    const std::string block = read_file(pub_);
    gchar* b64 = g_base64_encode(reinterpret_cast<const guchar*>(block.data()), block.size());
    std::string s(b64);
    g_free(b64);
    return s;
  }
  // The signature file's text for `file` (prehashed unless `legacy`).
  std::string sign(const std::filesystem::path& file, bool legacy = false,
                   const std::string& trusted_comment = "timestamp:0\tfile:kelvara") const {
    const std::filesystem::path sig = file.string() + ".minisig";
    std::vector<std::string> argv{"minisign",    "-S", "-s",         sec_.string(), "-m",
                                  file.string(), "-x", sig.string(), "-t",          trusted_comment};
    if (legacy) argv.push_back("-l");
    std::string out;
    if (run_program(argv, &out) != 0) throw std::runtime_error("minisign -S failed: " + out);
    return read_file(sig);
  }

 private:
  TempDir dir_;
  std::filesystem::path pub_ = dir_ / "key.pub";
  std::filesystem::path sec_ = dir_ / "key.sec";
};

}  // namespace kelvara::testing
