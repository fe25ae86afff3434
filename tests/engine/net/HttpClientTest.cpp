/*
 * Runs the HTTP client against real servers on the loopback address, one plain and one with TLS.
 * The plain server listens on its own thread, while the test thread drives the client by polling
 * until a request is done and then reads its error, status and body. Tables cover the outcomes of
 * single requests and the rule that keeps a request on https; separate tests cover concurrent
 * requests, shutdown and scheme parsing. Servers are created before the client that talks to them,
 * so the client is destroyed first.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/tls/TestTls.h"

namespace {

using eng::HttpClient;
using eng::HttpError;
using eng::HttpRequest;
using eng::HttpRequestSettings;

// A server on 127.0.0.1 on a port the system picks; stopped with the fixture.
class LocalServer {
 public:
  // Routes are registered before the listening thread starts, so the handler table does not change
  // while requests are served. Binding happens here and not on the thread, which makes the port
  // known to url() as soon as the constructor returns.
  LocalServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "application/octet-stream");
    });
    // No length announced up front: the cap must hold while bytes arrive.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t, httplib::DataSink& sink) {
                                         const std::string block(1024, 'y');
                                         // Sends 8 blocks of 1024 bytes, 8192 in all, so a cap of
                                         // 1000 is already passed within the first block.
                                         for (int i = 0; i < 8; ++i) sink.write(block.data(), block.size());
                                         sink.done();
                                         return true;
                                       });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Waits at most 150 times 20 ms, about 3 seconds, which is far beyond the 200 ms client
      // timeout. Checking the flag on each turn lets the destructor finish without sitting out the
      // rest.
      for (int i = 0; i < 150 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      res.set_content("late", "text/plain");
    });
    server_.Get("/moved-to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop has begun would be lost and the join would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // Set before stop and join, so that a handler still sleeping in /slow returns soon and does
    // not hold up the join.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  // Atomic because the destroying thread writes it while handler threads read it.
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  int port_ = 0;
};

// Polls as the frame loop would until the request is done; the bound only guards against a hang.
void pump(HttpClient& client, const HttpRequest& request) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
    client.waitForActivity(20);
    client.poll();
  }
}

// A port the system just handed out and took back: nothing listens there.
int unusedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the system to choose a free port; getsockname then reads back which one it was, in
  // network byte order.
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t length = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// One request and everything it should leave behind. A status of 0 means no response status was
// seen, as for a timeout or a refused address, while an oversize answer still reports 200. The
// body is empty in every failing row, even where some bytes had arrived.
struct Case {
  const char* name;
  std::string path;  // appended to the local server's address; a full address when absolute
  HttpRequestSettings settings;
  HttpError error;
  long status;
  std::string body;
};

HttpRequestSettings capped(std::size_t bytes) {
  HttpRequestSettings s;
  s.maxResponseBytes = bytes;
  return s;
}
HttpRequestSettings shortTimeout() {
  HttpRequestSettings s;
  s.timeoutMs = 200;
  return s;
}

class HttpClientCases : public ::testing::TestWithParam<Case> {};

TEST_P(HttpClientCases, FinishesWithTheExpectedOutcome) {
  const Case& c = GetParam();
  LocalServer server;
  HttpClient client;
  const bool absolute = c.path.find("://") != std::string::npos || c.path.empty() || c.path[0] != '/';
  auto request = client.get(absolute ? c.path : server.url(c.path), c.settings);
  int completions = 0;
  request->completed.add([&](eng::AsyncOperation&) { ++completions; });
  pump(client, *request);

  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), c.error) << request->errorMessage();
  EXPECT_EQ(request->succeeded(), c.error == HttpError::None);
  EXPECT_EQ(request->statusCode(), c.status);
  EXPECT_EQ(request->body(), c.body);
  // A message is present exactly when there is an error.
  EXPECT_EQ(request->errorMessage().empty(), c.error == HttpError::None);
  EXPECT_EQ(client.activeCount(), 0u);
  // A refused address can be done before get returns, and so before the listener is added. The
  // count is therefore checked only for requests that go to the server.
  if (!absolute) {
    EXPECT_EQ(completions, 1);
  }
}

// The cap is inclusive: 4096 bytes pass a cap of 4096 and fail one of 1000. The refused redirect
// keeps its 302, since that response did arrive before its target was turned down. The names
// become part of the test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Requests, HttpClientCases,
    ::testing::Values(Case{"Success", "/hello", {}, HttpError::None, 200, "hello"},
                      Case{"NotFound", "/nothing-here", {}, HttpError::HttpStatus, 404, ""},
                      Case{"Timeout", "/slow", shortTimeout(), HttpError::Timeout, 0, ""},
                      Case{"OversizeAnnounced", "/big", capped(1000), HttpError::TooLarge, 200, ""},
                      Case{"OversizeStreamed", "/big-chunked", capped(1000), HttpError::TooLarge, 200, ""},
                      Case{"AtTheCap", "/big", capped(4096), HttpError::None, 200, std::string(4096, 'x')},
                      Case{"RedirectToFileRefused", "/moved-to-file", {}, HttpError::BadUrl, 302, ""},
                      Case{"FileScheme", "file:///etc/passwd", {}, HttpError::BadUrl, 0, ""},
                      Case{"FtpScheme", "ftp://127.0.0.1/x", {}, HttpError::BadUrl, 0, ""},
                      Case{"NoScheme", "127.0.0.1/hello", {}, HttpError::BadUrl, 0, ""},
                      Case{"Empty", "", {}, HttpError::BadUrl, 0, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// No pump here: the refusal has to be complete when get returns, with the offending scheme named
// in the message.
TEST(HttpClientTest, RefusedAddressIsDoneWithoutPolling) {
  HttpClient client;
  auto request = client.get("gopher://127.0.0.1/");
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), HttpError::BadUrl);
  EXPECT_NE(request->errorMessage().find("gopher"), std::string::npos);
}

TEST(HttpClientTest, RefusedConnectionIsANetworkError) {
  const int freePort = unusedPort();
  HttpClient client;
  auto request = client.get("http://127.0.0.1:" + std::to_string(freePort) + "/");
  pump(client, *request);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), HttpError::Network);
  EXPECT_FALSE(request->errorMessage().empty());
}

TEST(HttpClientTest, SeveralRequestsRunSideBySideAndAListenerMayStartAnother) {
  LocalServer server;
  HttpClient client;
  std::shared_ptr<HttpRequest> followUp;
  auto first = client.get(server.url("/hello"));
  auto second = client.get(server.url("/nothing-here"));
  // The listener calls get on the same client while that client is still being driven, so starting
  // a request must be allowed at that point.
  first->completed.add([&](eng::AsyncOperation&) { followUp = client.get(server.url("/hello")); });
  pump(client, *first);
  // The second request may have finished while the first was pumped, in which case this returns at
  // once.
  pump(client, *second);
  // Guards the dereference below, as the pointer stays null if the listener never ran.
  ASSERT_TRUE(followUp);
  pump(client, *followUp);
  EXPECT_TRUE(first->succeeded());
  EXPECT_EQ(second->statusCode(), 404);
  EXPECT_EQ(followUp->body(), "hello");
}

TEST(HttpClientTest, ShutdownCancelsOpenRequests) {
  LocalServer server;
  HttpClient client;
  auto request = client.get(server.url("/slow"));
  // A single poll lets the request start; /slow cannot answer that soon, so it is still open when
  // shutdown is called.
  client.poll();
  client.shutdown();
  // No polling after shutdown: it must finish the request itself, with Cancelled as the error.
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), HttpError::Cancelled);
  EXPECT_EQ(client.activeCount(), 0u);
}

// The scheme comes back in lower case, and as an empty string when there is none or nothing stands
// before the separator.
TEST(HttpClientTest, SchemeIsReadCaseInsensitively) {
  EXPECT_EQ(eng::urlScheme("HTTPS://example.invalid/"), "https");
  EXPECT_EQ(eng::urlScheme("no-scheme"), "");
  EXPECT_EQ(eng::urlScheme("://x"), "");
}

// ---- https ----

// An HTTPS server with a certificate of this run's test authority, beside the plain server above.
class TlsRequests : public ::testing::Test {
 protected:
  // Routes are added before the server starts. The redirect handlers build their target when a
  // request arrives, by which time the ports of both servers are known.
  TlsRequests() : https(certificates) {
    https.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("secure hello", "text/plain");
    });
    https.routes().Get("/to-http", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(plain.url("/hello"));
    });
    https.routes().Get("/to-https", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(https.url("/hello"));
    });
    https.start();
    client.setTrustedCaFile(certificates.caFile());
  }
  std::shared_ptr<HttpRequest> fetch(const std::string& url, bool httpsOnly) {
    HttpRequestSettings settings;
    settings.httpsOnly = httpsOnly;
    auto request = client.get(url, settings);
    pump(client, *request);
    EXPECT_TRUE(request->isDone());
    return request;
  }

  // Declaration order matters: the TLS server is constructed from the certificates, so they must
  // come first. Destruction runs the other way, taking the client down while both servers still
  // exist.
  balsa::test::TestCertificates certificates;
  balsa::test::TlsServer https;
  LocalServer plain;
  HttpClient client;
};

TEST_F(TlsRequests, ATrustedAuthoritysServerAnswers) {
  auto request = fetch(https.url("/hello"), true);
  EXPECT_TRUE(request->succeeded()) << request->errorMessage();
  EXPECT_EQ(request->body(), "secure hello");
}

TEST_F(TlsRequests, AnUntrustedCertificateIsRefused) {
  // Replaces the authority file set by the fixture with an empty path. The server still presents
  // the same certificate, which the client now has no reason to accept.
  client.setTrustedCaFile({});
  auto request = fetch(https.url("/hello"), true);
  EXPECT_EQ(request->error(), HttpError::Network) << "verification stays on";
  EXPECT_EQ(request->body(), "");
}

struct HttpsOnlyCase {
  const char* name;
  // A function and not a string, because the table is built before any server has a port. It takes
  // the base fixture, as the derived one is declared further down; the cast back in the rows is
  // valid because the test passes an HttpsOnly.
  std::string (*url)(TlsRequests&);
  bool httpsOnly;
  HttpError error;
  std::string body;
};

void PrintTo(const HttpsOnlyCase& c, std::ostream* os) { *os << c.name; }

// The two public methods exist because the servers are protected members, which the lambdas in the
// table cannot reach.
class HttpsOnly : public TlsRequests, public ::testing::WithParamInterface<HttpsOnlyCase> {
 public:
  std::string httpsUrl(const std::string& path) { return https.url(path); }
  std::string plainUrl(const std::string& path) { return plain.url(path); }
};

// A plain address gives the same BadUrl whether it was asked for directly or reached through a
// redirect, and the plain server's "hello" must not show up as the body.
TEST_P(HttpsOnly, RefusesPlainHttpAndRedirectsToIt) {
  const HttpsOnlyCase& c = GetParam();
  auto request = fetch(c.url(*this), c.httpsOnly);
  EXPECT_EQ(request->error(), c.error) << request->errorMessage();
  EXPECT_EQ(request->body(), c.body);
}

// The second row repeats the first with the setting off, showing that the setting causes the
// refusal and not the address. The last row shows that redirects as such are still followed when
// they stay on https.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpsOnly,
    ::testing::Values(
        HttpsOnlyCase{"PlainAddress", [](TlsRequests& t) { return static_cast<HttpsOnly&>(t).plainUrl("/hello"); },
                      true, HttpError::BadUrl, ""},
        HttpsOnlyCase{"PlainAddressAllowedWhenNotAsked",
                      [](TlsRequests& t) { return static_cast<HttpsOnly&>(t).plainUrl("/hello"); }, false,
                      HttpError::None, "hello"},
        HttpsOnlyCase{"RedirectToPlain", [](TlsRequests& t) { return static_cast<HttpsOnly&>(t).httpsUrl("/to-http"); },
                      true, HttpError::BadUrl, ""},
        HttpsOnlyCase{"RedirectToHttps",
                      [](TlsRequests& t) { return static_cast<HttpsOnly&>(t).httpsUrl("/to-https"); }, true,
                      HttpError::None, "secure hello"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
