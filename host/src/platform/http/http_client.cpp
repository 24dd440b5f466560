/*
 * Performs one HTTP exchange with libcurl, following redirects itself so that each new address
 * passes its checks before it is requested. perform validates the request, then loops: run_hop
 * sends one request on a new curl handle, the callbacks fill that hop's Transfer, and perform
 * turns the outcome into an answer, an error or the next hop. One deadline covers all hops, and
 * the list of texts to redact grows with each of them. The callbacks run inside curl_easy_perform
 * and leave flags in Transfer that tell perform why they ended it.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "build_settings.h"
#include "platform/duration_text.h"

namespace kelvara::http {
namespace {

constexpr int kMaxRedirects = 10;

// Global setup has to come before the first handle and run once, even when several threads call
// perform at the same time.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool is_token_char(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool valid_header_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), is_token_char);
}

// A line break would end the header and start another. The length 3 is given because the NUL would
// otherwise end the literal.
bool valid_header_value(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;

// The parts of an address that decide its origin and what may be redacted from errors.
struct UrlParts {
  std::string scheme, host, port, query, user;
};

// Splits an address with libcurl's parser and lower-cases scheme and host so that they can be
// compared directly. Gives nothing for a space or control character, for text the parser refuses
// and for an empty host.
std::optional<UrlParts> parse_url(std::string_view url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  UrlHandle handle(curl_url());
  if (!handle) return std::nullopt;
  std::string text(url);
  // The flag lets schemes that libcurl cannot transfer through, so that policy_allows refuses them
  // instead of the parser.
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  auto part = [&](CURLUPart which, unsigned flags) -> std::string {
    char* out = nullptr;
    if (curl_url_get(handle.get(), which, &out, flags) != CURLUE_OK || !out) return {};
    // The text was allocated by libcurl: copy it, then release it with curl_free. A part the
    // address lacks comes out empty.
    std::string value(out);
    curl_free(out);
    return value;
  };
  // The default port is filled in, so an https address without a port and one with port 443 count
  // as the same origin.
  UrlParts parts{part(CURLUPART_SCHEME, 0), part(CURLUPART_HOST, 0), part(CURLUPART_PORT, CURLU_DEFAULT_PORT),
                 part(CURLUPART_QUERY, 0), part(CURLUPART_USER, 0)};
  std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(), lower);
  std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(), lower);
  if (parts.host.empty()) return std::nullopt;
  return parts;
}

bool loopback_host(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

bool policy_allows(const UrlParts& parts) {
  return parts.scheme == "https" || (parts.scheme == "http" && loopback_host(parts.host));
}

bool same_origin(const UrlParts& a, const UrlParts& b) {
  return a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

// Decides which headers survive a change of origin. It lists those to keep, so an unknown header,
// such as one holding an API key, is dropped.
bool travels_across_origins(std::string_view name) {
  for (std::string_view safe : {"Accept", "Accept-Language", "Content-Type", "User-Agent"})
    if (iequals(name, safe)) return true;
  return false;
}

// Removes texts that must not reach an error message (credentials, query strings).
std::string redact(std::string text, const std::vector<std::string>& secrets) {
  for (const auto& secret : secrets) {
    if (secret.size() < 6) continue;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
      text.replace(at, secret.size(), "[redacted]");
  }
  return text;
}

// The current step of the redirect chain. perform starts it as a copy of the request and changes
// only the copy, so the caller's request stays as it was; `parts` must always describe `url`.
struct Hop {
  std::string method;
  std::string url;
  UrlParts parts;
  std::vector<Header> headers;
  std::optional<std::string> body;
};

// What run_hop and the callbacks share for one hop. libcurl holds its address during the transfer,
// so it must not move until curl_easy_perform returns.
struct Transfer {
  using Clock = std::chrono::steady_clock;
  CURL* curl = nullptr;
  std::optional<std::chrono::milliseconds> idle_timeout;
  Clock::time_point last_activity = Clock::now();
  curl_off_t seen_bytes = 0;  // sent and received, as the progress callback last counted
  bool idle = false;
  const std::function<bool(std::string_view)>* on_body = nullptr;
  const std::function<void(const Response&)>* on_head = nullptr;
  Response response;
  int streaming = -1;  // decided at the first body bytes: 1 hand over, 0 collect
  bool stopped_by_receiver = false;
  bool head_complete = false;  // the blank line after the current answer's headers arrived
};

// Ends the transfer once nothing has moved for the idle time.
int on_progress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto* t = static_cast<Transfer*>(user);
  const auto now = Transfer::Clock::now();
  // Any change in the sum counts as activity. With an idle time of 10 s, bytes seen at second 3
  // allow silence until second 13.
  if (received + sent != t->seen_bytes) {
    t->seen_bytes = received + sent;
    t->last_activity = now;
    return 0;
  }
  if (!t->idle_timeout || now - t->last_activity < *t->idle_timeout) return 0;
  t->idle = true;
  return 1;  // ends the transfer with CURLE_ABORTED_BY_CALLBACK
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  t->last_activity = Transfer::Clock::now();
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    t->response.headers.clear();  // a new answer head (after 1xx)
    t->head_complete = false;
  } else if (line.empty()) {
    t->head_complete = true;
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    t->response.headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
  }
  return size * count;
}

// The first chunk fixes the route for the whole body: a 2xx answer with a receiver is handed over,
// any other is collected, so the body of an error or redirect never reaches on_body.
size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  t->last_activity = Transfer::Clock::now();
  std::string_view chunk(data, size * count);
  if (t->streaming < 0) {
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    t->streaming = (*t->on_body && status >= 200 && status <= 299) ? 1 : 0;
    if (t->streaming == 1 && *t->on_head) {
      // run_hop sets the status after the transfer, too late for on_head, so it is set here as
      // well.
      t->response.status = static_cast<int>(status);
      (*t->on_head)(t->response);
    }
  }
  if (t->streaming == 0) {
    t->response.body.append(chunk);
    return chunk.size();
  }
  if (!(*t->on_body)(chunk)) {
    t->stopped_by_receiver = true;
    return 0;  // ends the transfer with CURLE_WRITE_ERROR
  }
  return chunk.size();
}

// libcurl calls this with the SSL context before the handshake. Loading into the context's store
// adds to the certificates already there; a file that cannot be loaded ends the transfer.
CURLcode add_extra_ca(CURL*, void* ssl_ctx, void* user) {
  const auto* file = static_cast<const std::string*>(user);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(ssl_ctx));
  if (!store || X509_STORE_load_file(store, file->c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
  return CURLE_OK;
}

struct HopResult {
  CURLcode code = CURLE_OK;
  std::string detail;
  Transfer transfer;
  std::string redirect_url;
};

void run_hop(const Hop& hop, const Request& request, const std::string& ca_file, std::chrono::milliseconds remaining,
             HopResult& out) {
  CurlHandle handle(curl_easy_init());
  if (!handle) {
    out.code = CURLE_FAILED_INIT;
    return;
  }
  CURL* c = handle.get();
  out.transfer.curl = c;
  out.transfer.on_body = &request.on_body;
  out.transfer.on_head = &request.on_head;
  out.transfer.idle_timeout = request.idle_timeout;
  std::array<char, CURL_ERROR_SIZE> error{};

  const bool sends_body = hop.body.has_value() || hop.method == "POST" || hop.method == "PUT" || hop.method == "PATCH";
  HeaderList list;
  bool has_content_type = false;
  auto append = [&](const std::string& line) {
    // curl_slist_append returns the head of the list, which after the first line is the same
    // pointer. Ownership is let go before reset, which would otherwise free the very list it is
    // about to hold.
    curl_slist* next = curl_slist_append(list.get(), line.c_str());
    if (next) {
      (void)list.release();
      list.reset(next);
    }
  };
  for (const auto& h : hop.headers) {
    if (iequals(h.name, "Content-Type")) has_content_type = true;
    // "Name:" would remove a header in libcurl; "Name;" sends it with an empty value.
    append(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
  }
  if (sends_body && !has_content_type) append("Content-Type:");  // no invented form type
  // Stops libcurl from adding "Expect: 100-continue", which can delay a body while it waits for
  // the server's consent.
  append("Expect:");

  curl_easy_setopt(c, CURLOPT_URL, hop.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // perform follows redirects instead, because it must check the target and may have to remove
  // headers first.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Loopback requests go direct even when the environment names a proxy.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_file.empty()) {
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, add_extra_ca);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &ca_file);
  }
  // libcurl would read 0 as no time limit, hence at least 1 ms.
  long ms = static_cast<long>(std::max<std::chrono::milliseconds::rep>(1, remaining.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error.data());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &out.transfer);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &out.transfer);
  if (request.idle_timeout) {
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &out.transfer);
    // libcurl calls the progress function only when this is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  }

  // CURLOPT_POSTFIELDS keeps the pointer without copying, so the bytes must live until the
  // transfer ends; the static string serves requests without a body.
  static const std::string empty;
  const std::string& payload = hop.body ? *hop.body : empty;
  if (hop.method == "POST") {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
  } else if (hop.method == "GET" && !sends_body) {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  } else {
    // Changes only the verb: with the fields set below, PUT, PATCH and a GET with a body run as a
    // POST transfer under their own name, while a DELETE without a body runs as a GET transfer.
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, hop.method.c_str());
  }
  if (sends_body) {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, payload.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
  }

  out.code = curl_easy_perform(c);
  out.detail = error.data();
  // Read even after a failure, so that perform can keep an answer whose body broke off.
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  out.transfer.response.status = static_cast<int>(status);
  if (out.code != CURLE_OK) return;
  char* location = nullptr;
  // libcurl has already resolved a relative Location against the request's address, so perform
  // gets an absolute one.
  if (curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) out.redirect_url = location;
}

bool is_redirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// The pointer refers into `headers`, so it is good only while the response lives and that list is
// unchanged; null when no header matches.
const std::string* Response::header(std::string_view name) const {
  for (const auto& h : headers)
    if (iequals(h.name, name)) return &h.value;
  return nullptr;
}

bool allowed_url(std::string_view url) {
  auto parts = parse_url(url);
  return parts && policy_allows(*parts);
}

Result<Response> perform(const Request& request) {
  init_curl_once();
  const auto deadline = std::chrono::steady_clock::now() + request.timeout;

  static constexpr std::array<std::string_view, 5> kMethods{"GET", "POST", "PUT", "PATCH", "DELETE"};
  if (std::find(kMethods.begin(), kMethods.end(), request.method) == kMethods.end())
    return Result<Response>::fail("Unsupported HTTP method");
  for (const auto& h : request.headers) {
    if (!valid_header_name(h.name)) return Result<Response>::fail("Invalid HTTP header name");
    if (!valid_header_value(h.value))
      return Result<Response>::fail("Invalid value for HTTP header " + h.name +
                                    ": line breaks and NUL characters are not allowed");
  }

  auto parts = parse_url(request.url);
  if (!parts) return Result<Response>::fail("Invalid address");
  if (!policy_allows(*parts)) return Result<Response>::fail("Only https addresses are allowed");

  std::vector<std::string> secrets;
  secrets.reserve(request.headers.size());
  for (const auto& h : request.headers) secrets.push_back(h.value);
  const std::string ca_file = request.extra_ca_file.empty() ? build::kExtraCaFile : request.extra_ca_file;

  Hop hop{request.method, request.url, *parts, request.headers, request.body};
  for (int redirects = 0;; ++redirects) {
    // Added before the hop runs, so that redact can look for them if it fails; the texts of
    // earlier hops stay in the list.
    secrets.push_back(hop.parts.query);
    secrets.push_back(hop.parts.user);
    // What is left of the one limit: of 30 s, a first hop that took 12 s leaves 18 s. Less than 1
    // ms is cut to 0 and counts as timed out.
    auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (remaining.count() <= 0)
      return Result<Response>::fail("Request timed out after " + describe_duration(request.timeout));

    HopResult result;
    run_hop(hop, request, ca_file, remaining, result);
    if (result.code != CURLE_OK) {
      // The flags are asked before the error code, since libcurl reports only that a callback
      // ended the transfer, not why.
      if (result.transfer.stopped_by_receiver) return Result<Response>::fail("Transfer stopped by the receiver");
      std::string text = result.transfer.idle ? "Request timed out: nothing sent or received for " +
                                                    describe_duration(request.idle_timeout.value_or(request.timeout))
                         : result.code == CURLE_OPERATION_TIMEDOUT
                             ? "Request timed out after " + describe_duration(request.timeout)
                             : redact(result.detail.empty() ? curl_easy_strerror(result.code) : result.detail, secrets);
      Response& partial = result.transfer.response;
      // A redirect is not a final answer, so a failure in its body stays an error.
      if (request.keep_answer_on_body_error && result.transfer.head_complete && partial.status > 0 &&
          !is_redirect(partial.status)) {
        partial.body_error = std::move(text);
        return Result<Response>::ok(std::move(partial));
      }
      return Result<Response>::fail(std::move(text));
    }

    Response& response = result.transfer.response;
    if (!is_redirect(response.status) || result.redirect_url.empty()) return Result<Response>::ok(std::move(response));
    // `redirects` counts those already followed: the tenth is still followed, so up to 11 requests
    // go out, and the eleventh redirect fails.
    if (redirects == kMaxRedirects)
      return Result<Response>::fail("Too many redirects (more than " + std::to_string(kMaxRedirects) + ")");

    auto next = parse_url(result.redirect_url);
    if (!next) return Result<Response>::fail("Redirect to an invalid address");
    if (!policy_allows(*next)) return Result<Response>::fail("Redirect to an address that is not https");
    // policy_allows alone would let https lead to http on a loopback host.
    if (hop.parts.scheme == "https" && next->scheme != "https")
      return Result<Response>::fail("Redirect from https to http is not allowed");
    // Compared with the previous hop, and removed for good: a later redirect back to the first
    // origin does not restore them.
    if (!same_origin(hop.parts, *next))
      std::erase_if(hop.headers, [](const Header& h) { return !travels_across_origins(h.name); });
    // 303 turns every method into GET, 301 and 302 only POST; a PUT answered with 302, and
    // anything answered with 307 or 308, keeps its method and body.
    const bool becomes_get =
        response.status == 303 || ((response.status == 301 || response.status == 302) && hop.method == "POST");
    if (becomes_get) {
      hop.method = "GET";
      hop.body.reset();
    }
    hop.url = result.redirect_url;
    hop.parts = *next;
  }
}

}  // namespace kelvara::http
