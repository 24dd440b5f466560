/*
 * Runs the Google sign-in command from end to end on loopback. The command hands a consent address
 * to a scripted browser, waits on its own listener for the redirect and trades the code for an ID
 * token at a fake token endpoint. The browser's part runs on a separate thread, because the
 * command blocks until the redirect has come or a limit has passed. The fake checks the token
 * request against the authorization it recorded, so that record must exist first. A test that
 * reads the browser's pages has to call finish() before it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <thread>

#include "commands/command_records.h"
#include "commands/google_oauth/google_oauth_command.h"
#include "fakes/loopback_server.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/http/form_encoding.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackServer;
using Query = std::map<std::string, std::string>;

// Returns the decoded query of an address, or an empty map if there is none. emplace keeps the
// first value of a repeated name.
Query query_of(const std::string& url) {
  Query q;
  auto at = url.find('?');
  if (at == std::string::npos) return q;
  for (auto& [k, v] : http::form_decode(url.substr(at + 1))) q.emplace(k, v);
  return q;
}

// Sends raw bytes to 127.0.0.1:port and reads the answer until the peer closes.
std::string raw_exchange(int port, const std::string& bytes, std::chrono::milliseconds hold = 0ms) {
  // A plain socket can send requests that no HTTP client would produce and returns the answer byte
  // for byte.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  // A refused connection comes back as a marker text, so a test can expect that the listener is
  // gone.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return "<no connection>";
  }
  // Staying silent on an open connection lets a test outlast the listener's limit for receiving a
  // request.
  std::this_thread::sleep_for(hold);
  // Without MSG_NOSIGNAL, a peer that has already closed could raise SIGPIPE and end the whole
  // test process.
  if (!bytes.empty()) ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  std::string answer;
  char buffer[4096];
  // recv returns 0 when the peer closes and a negative value on failure. Both end the loop, so a
  // connection closed without an answer gives an empty string.
  for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return answer;
}

std::string get(const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

// The default browser: records the address it is asked to open and plays the person's part
// on a thread of its own.
class ScriptedBrowser : public UrlOpener {
 public:
  using Script = std::function<void(const std::string& consent_url, ScriptedBrowser& self)>;
  // With a failure text, open_url answers that error and the script is never run.
  explicit ScriptedBrowser(Script script, std::optional<std::string> failure = std::nullopt)
      : script_(std::move(script)), failure_(std::move(failure)) {}
  // A std::thread that is still joinable when destroyed ends the process, so the join has to
  // happen even when a test stops early.
  ~ScriptedBrowser() override { finish(); }
  // Waits until the person's part has played out.
  void finish() {
    // joinable() is false if no thread was started or it was joined before, so calling this again
    // does nothing.
    if (thread_.joinable()) thread_.join();
  }
  // Records the address even when it is about to fail, so a test can still learn the port. The
  // script gets its own copy, as it runs on after this call returns. A browser serves one
  // successful call: assigning to thread_ while it is joinable would end the process.
  std::optional<std::string> open_url(const std::string& url) override {
    opened.push_back(url);
    if (failure_) return failure_;
    thread_ = std::thread([this, url] { script_(url, *this); });
    return std::nullopt;
  }
  void keep(const std::string& answer) {
    std::lock_guard lock(mutex);
    pages.push_back(answer);
  }

  std::vector<std::string> opened;
  std::mutex mutex;
  std::vector<std::string> pages;  // the listener's answers, in order

 private:
  Script script_;
  std::optional<std::string> failure_;
  std::thread thread_;
};

// stoi stops at the slash after the port, so the path needs no cutting. at() throws if the address
// has no redirect_uri.
int redirect_port(const std::string& consent_url) {
  std::string redirect = query_of(consent_url).at("redirect_uri");
  return std::stoi(redirect.substr(std::string("http://127.0.0.1:").size()));
}

// Google's authorization and token endpoints on loopback. The token endpoint checks the
// code, the PKCE verifier against the challenge and the redirect address.
struct FakeGoogle {
  LoopbackServer server;
  // Taken by the handlers, which run on the server's threads, and by a test that fills in the
  // authorization itself.
  std::mutex mutex;
  Query authorization;  // the last authorization request's query
  Query token_form;     // the last token request's form
  // Used once the form has passed the checks; a bad form gets a 400 whatever is set here.
  int token_status = 200;
  std::string token_body;  // empty: a signed-looking id_token

  FakeGoogle() {
    server.server().Get("/o/oauth2/v2/auth", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      authorization = query_of(req.target);
      // Stands for a person who agrees at once: the state goes back as it came, together with the
      // one code the token endpoint accepts.
      res.set_redirect(authorization["redirect_uri"] + "?state=" + authorization["state"] + "&code=auth-code-1", 302);
    });
    server.server().Post("/token", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      token_form.clear();
      for (const auto& [k, v] : http::form_decode(req.body)) token_form.emplace(k, v);
      // With S256 the challenge is the base64url text of the verifier's SHA-256. Computing it
      // again from the form shows that both steps belong to the same sign-in.
      bool pkce =
          crypto::base64url_encode(crypto::sha256(token_form["code_verifier"])) == authorization["code_challenge"];
      bool valid = pkce && token_form["redirect_uri"] == authorization["redirect_uri"] &&
                   token_form["grant_type"] == "authorization_code" && token_form["code"] == "auth-code-1" &&
                   req.get_header_value("Content-Type") == "application/x-www-form-urlencoded";
      if (!valid) {
        res.status = 400;
        return res.set_content(R"({"error":"invalid_grant","error_description":"Bad Request"})", "application/json");
      }
      res.status = token_status;
      res.set_content(
          token_body.empty() ? R"({"id_token":"eyJhbGciOi.eyJzdWIiOiIxIn0.sig","expires_in":3599})" : token_body,
          "application/json");
    });
    server.start();
  }
  // The first limit is for the redirect to arrive, the second for a connected browser to send its
  // request.
  commands::GoogleOAuthSettings settings(commands::RedirectWaitLimits wait = {10s, 2s}) {
    return {server.url("/o/oauth2/v2/auth"), server.url("/token"), wait, 2s};
  }
};

Json input(const std::string& client_id, Json secret = nullptr) {
  return commands::read_record({{"clientId", client_id}, {"clientSecret", secret}}, commands::kGoogleOAuthCommandInput);
}

const std::string kClientId = "123-abc.apps.googleusercontent.com";

// The browser follows the consent page's redirect back to the listener, asking for its
// page icon first.
void consent_and_return(const std::string& url, ScriptedBrowser& self) {
  auto at = url.find("/o/oauth2");
  httplib::Client google(url.substr(0, at));
  google.set_url_encode(false);  // a browser sends the address as it is
  auto consent = google.Get(url.substr(at).c_str());
  // Without an answer nothing is sent to the listener, so the sign-in would end at its time limit.
  if (!consent) return;
  std::string location = consent->get_header_value("Location");
  int port = redirect_port(url);
  // A request for another path must get a 404 and leave the listener waiting, or the real callback
  // after it would find nobody.
  self.keep(raw_exchange(port, get("/favicon.ico")));
  // Only the path and query belong in the request line, so the scheme, host and port are cut off
  // the Location.
  self.keep(raw_exchange(port, get(location.substr(location.find("/oauth/google/callback")))));
}

struct GoogleSignIn : ::testing::Test {
  TaskRuntime tasks;
  FakeGoogle google;
};

TEST_F(GoogleSignIn, CompletesWithPkceAndReturnsTheIdToken) {
  ScriptedBrowser browser(consent_and_return);
  // Id and secret are passed with blanks around them; the checks below expect both trimmed.
  Outcome o =
      commands::start_google_oauth(tasks, &browser, input("  " + kClientId + " ", " s3cret "), google.settings());
  ASSERT_TRUE(o.is_ok()) << o.error();
  EXPECT_EQ(o.value(), (Json{{"idToken", "eyJhbGciOi.eyJzdWIiOiIxIn0.sig"}}));

  ASSERT_EQ(browser.opened.size(), 1u);
  Query auth = google.authorization;
  EXPECT_EQ(auth["client_id"], kClientId);
  EXPECT_EQ(auth["redirect_uri"],
            "http://127.0.0.1:" + std::to_string(redirect_port(browser.opened[0])) + "/oauth/google/callback");
  EXPECT_EQ(auth["response_type"], "code");
  EXPECT_EQ(auth["scope"], "openid email profile");
  EXPECT_EQ(auth["state"].size(), 43u);
  // A SHA-256 digest has 32 bytes, which base64url without padding writes in 43 characters.
  EXPECT_EQ(auth["code_challenge"].size(), 43u);
  EXPECT_EQ(auth["code_challenge_method"], "S256");
  EXPECT_EQ(auth["prompt"], "select_account");
  // Checked on the raw address, because the decoded query no longer shows that the blanks were
  // written as "+".
  EXPECT_NE(browser.opened[0].find("scope=openid+email+profile"), std::string::npos);
  // PKCE allows a verifier of 43 to 128 characters.
  EXPECT_EQ(google.token_form["code_verifier"].size(), 64u);
  EXPECT_EQ(google.token_form["client_id"], kClientId);
  EXPECT_EQ(google.token_form["client_secret"], "s3cret");

  // The command may return before the browser's thread has kept the last page, so the thread is
  // joined before the pages are read.
  browser.finish();
  ASSERT_EQ(browser.pages.size(), 2u);
  EXPECT_TRUE(browser.pages[0].starts_with("HTTP/1.1 404 Not Found\r\n"));
  EXPECT_NE(browser.pages[0].find("Pagina non trovata."), std::string::npos);
  const std::string& done = browser.pages[1];
  EXPECT_TRUE(done.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "));
  EXPECT_NE(done.find("\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n"), std::string::npos);
  EXPECT_NE(done.find("Accesso completato. Puoi chiudere questa finestra e tornare in Kelvara."), std::string::npos);
  std::size_t length_at = done.find("Content-Length: ") + 16;
  std::size_t body_at = done.find("\r\n\r\n") + 4;
  EXPECT_EQ(std::stoul(done.substr(length_at)), done.size() - body_at);

  // Two sign-ins use two listeners, and a blank secret sends none.
  ScriptedBrowser second(consent_and_return);
  ASSERT_TRUE(commands::start_google_oauth(tasks, &second, input(kClientId, "   "), google.settings()).is_ok());
  EXPECT_NE(redirect_port(second.opened[0]), redirect_port(browser.opened[0]));
  // The form is cleared at each token request, so the first sign-in's secret cannot linger here.
  // count() is used because operator[] would add the name.
  EXPECT_EQ(google.token_form.count("client_secret"), 0u);
}

TEST_F(GoogleSignIn, TheRedirectDecides) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& state)> request;
    const char* error;        // nullptr: signed in
    const char* page_status;  // nullptr: no page written
  };
  // The state is checked before anything else: access_denied without a state reports the invalid
  // state and not a cancelled sign-in. With the right state, an error wins over a code sent beside
  // it, and its page is still a 200.
  const Case cases[] = {
      {"code", [](auto& s) { return get("/oauth/google/callback?state=" + s + "&code=auth-code-1"); }, nullptr,
       "200 OK"},
      {"encoded state",
       [](auto& s) {
         // Writes the first character as a percent escape, for example "A" as %41, so the listener
         // must decode before it compares. The buffer holds those three characters and the
         // terminator.
         char hex[4];
         std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(s[0]));
         return get("/oauth/google/callback?code=auth-code-1&state=" + std::string(hex) + s.substr(1));
       },
       nullptr, "200 OK"},
      {"state mismatch", [](auto&) { return get("/oauth/google/callback?state=forged&code=auth-code-1"); },
       "GOOGLE_INVALID_STATE", "400 Bad Request"},
      {"error without state", [](auto&) { return get("/oauth/google/callback?error=access_denied"); },
       "GOOGLE_INVALID_STATE", "400 Bad Request"},
      {"cancelled", [](auto& s) { return get("/oauth/google/callback?state=" + s + "&error=access_denied&code=x"); },
       "GOOGLE_AUTH_CANCELLED", "200 OK"},
      {"no code", [](auto& s) { return get("/oauth/google/callback?state=" + s); },
       "Google non ha restituito il codice di accesso.", nullptr},
      {"one word", [](auto&) { return std::string("GARBAGE\r\n\r\n"); }, "Risposta Google non valida.", nullptr},
      {"nothing but a line break", [](auto&) { return std::string("\r\n"); }, "Risposta Google non valida.", nullptr},
      {"target that is no address", [](auto&) { return get(":99999/oauth/google/callback"); },
       "Callback Google non valido.", nullptr},
  };
  for (const auto& c : cases) {
    // The consent step is skipped: the fake learns the request from the consent address.
    ScriptedBrowser browser([&c, this](const std::string& url, ScriptedBrowser& self) {
      {
        std::lock_guard lock(google.mutex);
        // Recorded before the callback is sent, so the token endpoint has a challenge and a
        // redirect address to check against.
        google.authorization = query_of(url);
      }
      self.keep(raw_exchange(redirect_port(url), c.request(query_of(url).at("state"))));
    });
    Outcome o = commands::start_google_oauth(tasks, &browser, input(kClientId), google.settings());
    if (!c.error) {
      EXPECT_TRUE(o.is_ok()) << c.name << ": " << o.error();
    } else {
      ASSERT_FALSE(o.is_ok()) << c.name;
      EXPECT_EQ(o.error(), c.error) << c.name;
    }
    browser.finish();
    // Each script sends one request and keeps the answer even if it is empty, so a missing page
    // still counts as an entry.
    ASSERT_EQ(browser.pages.size(), 1u);
    if (c.page_status)
      EXPECT_TRUE(browser.pages[0].starts_with(std::string("HTTP/1.1 ") + c.page_status + "\r\n")) << c.name;
    else
      EXPECT_EQ(browser.pages[0], "") << c.name;
  }
}

TEST_F(GoogleSignIn, TimeLimits) {
  // This browser opens the page and never comes back, so the limit of 300 ms for the redirect ends
  // the wait.
  ScriptedBrowser absent([](const std::string&, ScriptedBrowser&) {});
  Outcome timeout = commands::start_google_oauth(tasks, &absent, input(kClientId), google.settings({300ms, 2s}));
  ASSERT_FALSE(timeout.is_ok());
  EXPECT_EQ(timeout.error(), "GOOGLE_AUTH_TIMEOUT");

  // This one connects but says nothing for 600 ms, which passes the request limit of 200 ms long
  // before the 10 seconds for the redirect.
  ScriptedBrowser idle(
      [](const std::string& url, ScriptedBrowser& self) { self.keep(raw_exchange(redirect_port(url), "", 600ms)); });
  Outcome silent = commands::start_google_oauth(tasks, &idle, input(kClientId), google.settings({10s, 200ms}));
  ASSERT_FALSE(silent.is_ok());
  EXPECT_EQ(silent.error(), "No request from the browser within 200 ms");
}

TEST_F(GoogleSignIn, ChecksTheClientAndTheOpener) {
  // Blank ids, an id with another ending and the ending without anything before it are all
  // refused, before a browser is opened.
  for (const char* id : {"", "   ", "123-abc.example.com", "apps.googleusercontent.com"}) {
    ScriptedBrowser browser(consent_and_return);
    Outcome o = commands::start_google_oauth(tasks, &browser, input(id), google.settings());
    ASSERT_FALSE(o.is_ok());
    EXPECT_EQ(o.error(), "GOOGLE_CLIENT_NOT_CONFIGURED") << id;
    EXPECT_TRUE(browser.opened.empty());
  }
  ScriptedBrowser broken(consent_and_return, "No handler for https addresses");
  Outcome o = commands::start_google_oauth(tasks, &broken, input(kClientId), google.settings());
  ASSERT_FALSE(o.is_ok());
  EXPECT_EQ(o.error(), "No handler for https addresses");
  // The listener was closed with the failure.
  EXPECT_EQ(raw_exchange(redirect_port(broken.opened[0]), get("/")), "<no connection>");
}

TEST_F(GoogleSignIn, TokenAnswers) {
  struct Case {
    int status;
    const char* body;
    const char* error;
  };
  // On an error status the description is preferred to the error code, and the bare status stands
  // in when there is neither. On a 200, a missing or blank token is told apart from an answer that
  // cannot be read, such as HTML or a number in place of text.
  const Case cases[] = {
      {400, R"({"error":"invalid_grant"})", "invalid_grant"},
      {401, R"({"error":"invalid_client","error_description":"The OAuth client was not found."})",
       "The OAuth client was not found."},
      {500, "{}", "Google OAuth HTTP 500"},
      {200, R"({"access_token":"a"})", "Google non ha restituito un ID token."},
      {200, R"({"id_token":"  "})", "Google non ha restituito un ID token."},
      {200, "<html>", "Risposta token Google non valida."},
      {200, R"({"id_token":42})", "Risposta token Google non valida."},
  };
  for (const auto& c : cases) {
    // Set before the command runs. The browser gives a full consent in each row, so the form
    // passes the fake's checks and the answer set here is the one returned.
    google.token_status = c.status;
    google.token_body = c.body;
    ScriptedBrowser browser(consent_and_return);
    Outcome o = commands::start_google_oauth(tasks, &browser, input(kClientId), google.settings());
    ASSERT_FALSE(o.is_ok()) << c.body;
    EXPECT_EQ(o.error(), c.error);
  }
}

}  // namespace
}  // namespace kelvara
