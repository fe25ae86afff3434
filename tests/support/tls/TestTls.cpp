/*
 * Builds a two-level certificate chain in memory, writes it out as PEM files and serves HTTPS with
 * it from a background thread. The authority signs itself, then its key signs the server
 * certificate, so the authority has to be made first. The server reads the files by path in its
 * constructor, which means the certificates object must exist before it. A failed check throws,
 * and the owning pointers release the OpenSSL objects on the way out.
 */
#include "tests/support/tls/TestTls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace balsa::test {
namespace {

constexpr long kValidSeconds = 2 * 24 * 3600;  // long enough for any run, short enough to be useless later

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key newKey() {
  Key key(EVP_EC_gen("P-256"));
  check(key != nullptr, "cannot make a key");
  return key;
}

// The context names both certificates because values such as "hash" and "keyid" are computed from
// them rather than taken literally.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  check(ext != nullptr, "cannot make an extension");
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  // X509_add_ext stores a copy, so this one is freed here, before the check that may throw.
  X509_EXTENSION_free(ext);
  check(added, "cannot add an extension");
}

// A certificate for `key` named `commonName`, signed by `issuer` with `issuerKey` (itself when null).
Cert newCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey) {
  Cert cert(X509_new());
  check(cert != nullptr, "cannot make a certificate");
  X509* x = cert.get();
  // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
  // Starting an hour in the past tolerates a clock that is slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), kValidSeconds);
  X509_set_pubkey(x, key);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  // A self-signed certificate copies its own subject as issuer, so the name must be filled in by
  // now.
  X509* signer = issuer ? issuer : x;
  X509_set_issuer_name(x, X509_get_subject_name(signer));
  // The hash is taken over the public key set above, and "keyid" in a server certificate later
  // copies this value from its issuer.
  addExtension(x, signer, NID_subject_key_identifier, "hash");
  if (!issuer) {
    addExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(x, signer, NID_key_usage, "critical,digitalSignature");
    addExtension(x, signer, NID_ext_key_usage, "serverAuth");
    // A client connecting by IP address matches it against this entry.
    addExtension(x, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(x, signer, NID_authority_key_identifier, "keyid");
  }
  // Signing comes last because the signature covers every field; the call returns the signature's
  // size, or zero on failure.
  check(X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "cannot sign a certificate");
  return cert;
}

template <class Write>
void writePem(const std::filesystem::path& path, Write write) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  check(file != nullptr, "cannot open a PEM file");
  const bool ok = write(file);
  // Closing before the check keeps a throw from leaking the handle.
  std::fclose(file);
  check(ok, "cannot write a PEM file");
}

}  // namespace

TestCertificates::TestCertificates()
    : ca_(dir_ / "ca.pem"), cert_(dir_ / "server.pem"), key_(dir_ / "server-key.pem") {
  const Key caKey = newKey();
  const Cert ca = newCertificate(caKey.get(), "Balsa test authority", 1, nullptr, nullptr);
  const Key serverKey = newKey();
  const Cert server = newCertificate(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get());
  writePem(ca_, [&](std::FILE* f) { return PEM_write_X509(f, ca.get()) == 1; });
  writePem(cert_, [&](std::FILE* f) { return PEM_write_X509(f, server.get()) == 1; });
  writePem(key_, [&](std::FILE* f) {
    // With no cipher given the key is written unencrypted, so loading it needs no passphrase.
    return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
}

TlsServer::TlsServer(const TestCertificates& certificates)
    : server_(certificates.serverCertFile().c_str(), certificates.serverKeyFile().c_str()) {
  if (!server_.is_valid()) throw std::runtime_error("test TLS server: the certificate or key was refused");
  server_.set_keep_alive_max_count(1);
}

void TlsServer::start() {
  // Binding before the thread starts means port_ is already set when url() is called after
  // start().
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop before the accept loop has begun would be lost and the join would hang.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsServer::~TlsServer() {
  // A server that was never started has no thread to join.
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

std::string TlsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace balsa::test
