/*
 * Serves the updater commands check, download, install and download_and_install. A check compares
 * the manifest's release with the running version and registers a newer one as a resource, whose
 * id the page passes to a later download. A download ends in a signature check, after which the
 * bytes are either registered under a second id for install or written over the executable at
 * once. Arguments are validated on the calling thread, while requests and file replacement run in
 * spawned tasks. Those tasks share the configuration and an install mutex through shared pointers
 * and borrow the application's resource table, so the application must outlive them.
 */
#include "facilities/updater/updater_facility.h"

#include <charconv>
#include <optional>

#include "build_settings.h"
#include "facilities/updater/installer.h"
#include "facilities/updater/manifest.h"
#include "facilities/updater/minisign.h"
#include "platform/http/http_client.h"
#include "platform/http/status_text.h"
#include "platform/result.h"
#include "shell/ipc_channel.h"

namespace kelvara::updater {
namespace {

// 512 << 20 is 536870912 bytes, or 512 MiB. The whole download is held in memory, so this also
// bounds the size of that buffer.
constexpr std::size_t kMaxDownloadBytes = std::size_t{512} << 20;
constexpr std::size_t kProgressStep = std::size_t{64} << 10;  // coalesce progress messages

// A release found newer than the running version ("rid" of the check's answer).
struct PendingUpdate {
  Release release;
  std::string current_version;
};

// Downloaded bytes whose signature has been checked; only the check creates one.
struct VerifiedDownload {
  // Install compares this pointer with the update it was given, so the bytes can only be installed
  // together with the very object they were downloaded for.
  std::shared_ptr<PendingUpdate> update;
  std::string bytes;
};

// Optional request headers: a list of [name, value] pairs.
bool read_headers(const Json& args, std::vector<http::Header>& out, std::string& error) {
  // `out` must be empty on entry, because success is judged by comparing its size with the list's.
  // A malformed pair stops the loop early: with three pairs and a bad second one, `out` holds 1
  // entry against 3 and the call fails. A missing or null `headers` and an empty list all succeed
  // with no headers.
  auto it = args.find("headers");
  if (it == args.end() || it->is_null()) return true;
  if (it->is_array()) {
    for (const auto& pair : *it) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) break;
      out.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
    }
    if (out.size() == it->size()) return true;
  }
  error = "invalid `headers`: expected a list of [name, value] pairs";
  return false;
}

// Negative numbers, fractions and strings are refused along with a missing key. The range is
// checked on the 64-bit value, so 4294967296 is refused instead of being cut down to id 0.
std::optional<std::uint32_t> read_rid(const Json& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > UINT32_MAX) return std::nullopt;
  return it->get<std::uint32_t>();
}

std::string server_failure(const std::string& what, const http::Response& response) {
  return what + " failed: the server answered " + http::status_line(response.status);
}

Json describe(std::uint32_t rid, const PendingUpdate& update) {
  const Release& r = update.release;
  return Json{{"rid", rid},
              {"currentVersion", update.current_version},
              {"version", r.version},
              {"date", r.date ? Json(*r.date) : Json()},
              {"body", r.notes ? Json(*r.notes) : Json()},
              {"rawJson", r.raw}};
}

// Downloads and checks the release; every message goes to `channel`, which it ends.
Result<std::string> fetch_verified(const UpdaterConfig& config, const PendingUpdate& update,
                                   const std::vector<http::Header>& headers, std::optional<IpcChannel>& channel) {
  // Each failure return below goes through here, so the channel is ended before the error reaches
  // the caller.
  auto fail = [&](std::string error) {
    if (channel) channel->end();
    return Result<std::string>::fail(std::move(error));
  };
  std::string pubkey_error;
  // The key is parsed before the request, so an unusable key costs no download.
  auto key = parse_minisign_key(config.pubkey, pubkey_error);
  if (!key) return fail(pubkey_error);

  std::string bytes;
  std::size_t unreported = 0;
  bool started = false;
  auto start = [&](std::optional<std::uint64_t> length) {
    started = true;
    if (channel) channel->send({{"event", "Started"}, {"data", {{"contentLength", length ? Json(*length) : Json()}}}});
  };
  // Sends the bytes counted since the last message and resets the count. Chunks of 40000 and 30000
  // bytes make one message of 70000, because only the second brings the count to 65536.
  auto report = [&] {
    if (channel && unreported > 0) channel->send({{"event", "Progress"}, {"data", {{"chunkLength", unreported}}}});
    unreported = 0;
  };

  http::Request request;
  request.url = update.release.url;
  request.headers = headers;
  request.headers.push_back({"Accept", "application/octet-stream"});
  request.timeout = config.download_timeout;
  request.extra_ca_file = config.extra_ca_file;
  bool too_large = false;
  request.on_head = [&](const http::Response& head) {
    std::optional<std::uint64_t> length;
    if (const std::string* text = head.header("Content-Length")) {
      std::uint64_t n = 0;
      // The number must fill the whole header value. For "123abc" the parse stops early, the
      // length stays unknown and the page receives a null `contentLength`.
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
      if (ec == std::errc() && end == text->data() + text->size()) length = n;
    }
    too_large = length && *length > kMaxDownloadBytes;
    start(length);
  };
  request.on_body = [&](std::string_view chunk) {
    // The limit is tested before appending, so the buffer never grows past it even when the server
    // declared no length or a wrong one.
    if (too_large || bytes.size() + chunk.size() > kMaxDownloadBytes) {
      too_large = true;
      return false;
    }
    bytes.append(chunk);
    unreported += chunk.size();
    if (unreported >= kProgressStep) report();
    return true;
  };
  auto response = http::perform(request);
  // Tested ahead of the response, so an oversized download is reported as such whatever result the
  // interrupted request gives.
  if (too_large) return fail("the update is larger than " + std::to_string(kMaxDownloadBytes >> 20) + " MiB");
  if (!response) return fail("downloading the update failed: " + response.error());
  if (response->status < 200 || response->status > 299)
    return fail(server_failure("downloading the update", response.value()));
  // If the head callback never ran, the page still gets Started before Finished, here with length
  // 0.
  if (!started) start(0);
  // Flushes the last bytes that did not fill a progress step, so the chunk lengths add up to the
  // size of the download.
  report();
  // Finished means only that the transfer is complete. The signature is checked afterwards, and
  // the command's own answer tells whether the update was accepted.
  if (channel) channel->send({{"event", "Finished"}});

  if (auto error = verify_minisign(bytes, update.release.signature, *key)) return fail(*error);
  if (channel) channel->end();
  return Result<std::string>::ok(std::move(bytes));
}

}  // namespace

// The two timeouts are not set here and keep the defaults from the declaration.
UpdaterConfig UpdaterConfig::from_build(const AppPaths& paths) {
  UpdaterConfig config;
  config.endpoint = build::kUpdateEndpoint;
  config.pubkey = build::kUpdatePubkey;
  config.extra_ca_file = build::kExtraCaFile;
  config.current_version = build::kVersion;
  config.executable = paths.executable;
  return config;
}

UpdaterFacility::UpdaterFacility(AppHandle& app, UpdaterConfig config)
    : app_(app), config_(std::make_shared<const UpdaterConfig>(std::move(config))) {}

bool UpdaterFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  // Arguments that are not an object are replaced by an empty one, so the handlers can look up
  // keys without testing the type again.
  const Json object = args.is_object() ? args : Json::object();
  if (command == "check")
    check(object, responder);
  else if (command == "download")
    download(object, responder, false);
  else if (command == "download_and_install")
    download(object, responder, true);
  else if (command == "install")
    install(object, responder);
  else
    return false;
  return true;
}

void UpdaterFacility::check(const Json& args, const Responder& responder) {
  std::vector<http::Header> headers;
  std::string error;
  if (!read_headers(args, headers, error)) {
    responder.fail(error);
    return;
  }
  app_.tasks.spawn([config = config_, headers = std::move(headers), responder, &resources = app_.resources] {
    std::string problem;
    const auto current = Version::parse(config->current_version);
    if (!current) return responder.fail("the running version " + config->current_version + " is not valid");
    // The parsed key is discarded. This only makes an unusable key fail at the check, before an
    // update that could not be verified is offered.
    if (!parse_minisign_key(config->pubkey, problem)) return responder.fail(problem);

    http::Request request;
    request.url = config->endpoint;
    request.headers = headers;
    request.headers.push_back({"Accept", "application/json"});
    request.timeout = config->manifest_timeout;
    request.extra_ca_file = config->extra_ca_file;
    auto response = http::perform(request);
    if (!response) return responder.fail("checking for updates failed: " + response.error());
    if (response->status < 200 || response->status > 299)
      return responder.fail(server_failure("checking for updates", response.value()));

    auto release = parse_manifest(response->body, platform_key(), problem);
    if (!release) return responder.fail(problem);
    // Equal and older releases both answer null. With 1.4.0 running, a manifest offering
    // 1.4.0-rc.1 gives null too, since a pre-release ranks below its release.
    if (compare(release->parsed_version, *current) <= 0) return responder.ok(nullptr);

    auto update = std::make_shared<PendingUpdate>(PendingUpdate{std::move(*release), config->current_version});
    const std::uint32_t rid = resources.add(update);
    responder.ok(describe(rid, *update));
  });
}

void UpdaterFacility::download(const Json& args, const Responder& responder, bool install) {
  // The channel is opened before anything is validated, so the failure path below can end it.
  auto channel = IpcChannel::from_arg(args.value("onEvent", Json()), app_.events);
  const auto rid = read_rid(args, "rid");
  std::vector<http::Header> headers;
  std::string error;
  std::shared_ptr<PendingUpdate> update;
  if (rid) update = app_.resources.get<PendingUpdate>(*rid);
  if (!update)
    error = "the update's resource id is invalid";
  else if (args.contains("onEvent") && !channel)
    error = "invalid `onEvent`: expected a channel";
  // Headers are read only while `error` is empty, so the first problem found is the one reported.
  if (!error.empty() || !read_headers(args, headers, error)) {
    if (channel) channel->end();
    responder.fail(error);
    return;
  }
  // The task holds its own reference to the update, so closing the page's id during the download
  // does not free it. It is `mutable` because fetch_verified takes the captured channel by
  // non-const reference.
  app_.tasks.spawn([config = config_, update, headers = std::move(headers), channel, responder, install,
                    install_mutex = install_mutex_, &resources = app_.resources]() mutable {
    auto fetched = fetch_verified(*config, *update, headers, channel);
    if (!fetched) return responder.fail(fetched.error());
    std::string& bytes = fetched.value();
    if (!install) {
      const std::uint32_t bytes_rid =
          resources.add(std::make_shared<VerifiedDownload>(VerifiedDownload{update, std::move(bytes)}));
      return responder.ok(bytes_rid);
    }
    // Locked only once the bytes are verified, so downloads may overlap while replacements of the
    // executable run one at a time.
    std::lock_guard lock(*install_mutex);
    if (auto failed = replace_executable(config->executable, bytes))
      return responder.fail("installing the update failed: " + *failed);
    responder.ok(nullptr);
  });
}

void UpdaterFacility::install(const Json& args, const Responder& responder) {
  const auto update_rid = read_rid(args, "updateRid");
  const auto bytes_rid = read_rid(args, "bytesRid");
  auto update = update_rid ? app_.resources.get<PendingUpdate>(*update_rid) : nullptr;
  auto download = bytes_rid ? app_.resources.get<VerifiedDownload>(*bytes_rid) : nullptr;
  if (!update) return responder.fail("the update's resource id is invalid");
  if (!bytes_rid || !download) return responder.fail("the downloaded update's resource id is invalid");
  // This compares object identity, not version: two checks that find the same release create two
  // updates, and bytes fetched for one are refused for the other.
  if (download->update != update) return responder.fail("the downloaded bytes belong to another update");
  app_.tasks.spawn([config = config_, download, rid = *bytes_rid, install_mutex = install_mutex_, responder,
                    &resources = app_.resources] {
    std::lock_guard lock(*install_mutex);
    if (auto failed = replace_executable(config->executable, download->bytes))
      return responder.fail("installing the update failed: " + *failed);
    // Reached only after a successful replacement. A failed one returns above and leaves the id
    // open, so the page can try again without downloading.
    resources.close(rid);  // the bytes are not needed any more
    responder.ok(nullptr);
  });
}

}  // namespace kelvara::updater
