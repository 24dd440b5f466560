#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/loopback_server.h"

namespace kelvara::testing {

// The food-diary service on loopback. Every request must carry a valid OAuth 1.0a
// HMAC-SHA1 signature, checked with an implementation of its own (not the host's):
// a bad one is answered 401 "invalid signature".
class FatSecretFake {
 public:
  struct Seen {
    std::string method, path, target;  // target: path and raw query
    std::multimap<std::string, std::string> params;
  };
  using Reply = std::function<void(const Seen&, httplib::Response&)>;

  FatSecretFake(std::string consumer_secret, std::string token_secret);

  std::string origin() const { return server_.origin(); }
  void reply(Reply reply);
  std::vector<Seen> requests();
  int bad_signatures();

 private:
  std::string consumer_secret_, token_secret_;
  LoopbackServer server_;
  std::mutex mutex_;
  Reply reply_;
  std::vector<Seen> seen_;
  int bad_signatures_ = 0;
};

}  // namespace kelvara::testing
