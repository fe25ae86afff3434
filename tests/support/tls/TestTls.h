#pragma once
// TLS for tests: a certificate authority made fresh for each run, a server certificate it signs for
// 127.0.0.1 and localhost, and an HTTPS server on 127.0.0.1 that presents it. Clients trust the
// authority through its PEM file (eng::HttpClient::setTrustedCaFile), so verification stays on and
// nothing is trusted beyond this one run's authority.

#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TempDir.h"

namespace balsa::test {

class TestCertificates {
 public:
  // Writes ca.pem, server.pem and server-key.pem into a fresh temporary folder; throws when OpenSSL
  // cannot make them.
  TestCertificates();

  const std::filesystem::path& caFile() const { return ca_; }
  const std::filesystem::path& serverCertFile() const { return cert_; }
  const std::filesystem::path& serverKeyFile() const { return key_; }

 private:
  TempDir dir_;
  std::filesystem::path ca_, cert_, key_;
};

// An HTTPS server on a port the system picks; routes are added before start() and the server stops
// with the object. One request per connection, so stopping never waits for an idle client.
class TlsServer {
 public:
  explicit TlsServer(const TestCertificates& certificates);
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  httplib::SSLServer& routes() { return server_; }
  void start();
  // "https://127.0.0.1:<port>" + path.
  std::string url(const std::string& path) const;

 private:
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace balsa::test
