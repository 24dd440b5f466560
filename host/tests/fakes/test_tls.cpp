/*
 * Generates P-256 keys for a certificate authority and a server, signs the server certificate with
 * the authority's key and writes the results as PEM files. The authority's certificate is built
 * first because the server certificate takes its issuer name and signature from it. The work runs
 * on the first call to test_tls(), and later calls get the same paths.
 */
#include "fakes/test_tls.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace kelvara::testing {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test TLS: ") + what);
}

void add_extension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  check(ext != nullptr, "extension");
  // X509_add_ext stores a copy, so the extension made here still has to be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A null issuer gives a self-signed certificate: it is its own signer, and key signs it.
Cert make_cert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuer_key, long serial, bool ca) {
  Cert cert(X509_new());
  // Version numbers count from zero, so 2 means X.509 v3, which extensions require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Starting an hour in the past keeps the certificate valid for a clock that runs slightly
  // behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
  X509* signer = issuer ? issuer : cert.get();
  // The subject must be filled in by now, since a self-signed certificate copies its issuer name
  // from it.
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  if (ca) {
    add_extension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    add_extension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_extension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    // A client that connects by address looks for an IP entry here, not for a DNS name.
    add_extension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    add_extension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
  }
  // Signing comes last because the signature covers every field and extension set above.
  check(X509_sign(cert.get(), issuer_key ? issuer_key : key, EVP_sha256()) > 0, "sign");
  return cert;
}

// Writes the certificate if cert is not null, otherwise the key, unencrypted because no cipher is
// given. The file is closed before the result is checked, so a failed write does not leave it
// open.
void write_pem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "w");
  check(f != nullptr, "open");
  bool ok =
      cert ? PEM_write_X509(f, cert) == 1 : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  check(ok, "write");
}

TestTls make() {
  Key ca_key(EVP_EC_gen("P-256"));
  Key leaf_key(EVP_EC_gen("P-256"));
  check(ca_key && leaf_key, "key");
  Cert ca = make_cert(ca_key.get(), "Loopback test CA", nullptr, nullptr, 1, true);
  Cert leaf = make_cert(leaf_key.get(), "127.0.0.1", ca.get(), ca_key.get(), 2, false);
  // The process id keeps test processes that run at the same time out of each other's files.
  auto dir = std::filesystem::path(::testing::TempDir()) / ("tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  TestTls tls{(dir / "ca.pem").string(), (dir / "server.pem").string(), (dir / "server.key").string()};
  write_pem(tls.ca_file, ca.get(), nullptr);
  write_pem(tls.cert_file, leaf.get(), nullptr);
  write_pem(tls.key_file, nullptr, leaf_key.get());
  return tls;
}

}  // namespace

const TestTls& test_tls() {
  // A local static is initialized once even with several threads; if make() throws, the next call
  // tries again.
  static const TestTls tls = make();
  return tls;
}

}  // namespace kelvara::testing
