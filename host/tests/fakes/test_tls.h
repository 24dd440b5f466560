#pragma once

#include <string>

namespace kelvara::testing {

// A throw-away certificate authority and a server certificate it signed for the
// address 127.0.0.1 (no host names), written as PEM files into a fresh folder.
struct TestTls {
  std::string ca_file;
  std::string cert_file;
  std::string key_file;
};

// Made once per test process.
const TestTls& test_tls();

}  // namespace kelvara::testing
