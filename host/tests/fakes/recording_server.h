/*
 * Stores a copy of each request it handles and answers with a replaceable function. Construction
 * registers one handler for five methods and starts the server, so url() is usable at once. The
 * handler appends the request and copies the reply under the mutex, then calls that copy unlocked.
 * Readers get copies too, so a test can inspect them while more requests arrive.
 */
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/loopback_server.h"

namespace kelvara::testing {

// What a fake saw of one request.
struct SeenRequest {
  std::string method, path, body;
  httplib::Headers headers;
  httplib::Params params;  // query pairs, decoded

  bool has(const std::string& name) const { return headers.find(name) != headers.end(); }
  // A missing header and an empty one both give an empty string; has() tells them apart. When a
  // name is repeated, one value is returned.
  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
  }
  std::string param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? "" : it->second;
  }
};

// A loopback server that records every request (any method, any path) and answers
// through `reply`, which tests may replace before sending.
class RecordingServer {
 public:
  using Reply = std::function<void(const httplib::Request&, httplib::Response&)>;

  RecordingServer() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      Reply current;
      {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.method, req.path, req.body, req.headers, req.params});
        current = reply_;
      }
      current(req, res);
    };
    auto& s = http.server();
    s.Get("/.*", handler);
    s.Post("/.*", handler);
    s.Put("/.*", handler);
    s.Patch("/.*", handler);
    s.Delete("/.*", handler);
    http.start();
  }

  void reply(Reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  std::vector<SeenRequest> requests() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  SeenRequest last() {
    std::lock_guard lock(mutex_);
    // back() is undefined on an empty vector, so a blank record is returned before the first
    // request.
    return seen_.empty() ? SeenRequest{} : seen_.back();
  }
  std::string url(const std::string& path) const { return http.url(path); }

  LoopbackServer http;

 private:
  std::mutex mutex_;
  std::vector<SeenRequest> seen_;
  Reply reply_ = [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); };
};

}  // namespace kelvara::testing
