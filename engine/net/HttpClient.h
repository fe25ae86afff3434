#pragma once
// HTTP GET on one libcurl multi handle, driven without blocking from the engine's event poll, so
// every request finishes on the main thread. TLS peers and host names are always verified; only
// http and https are spoken (redirects included).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class HttpClient : public EngineSystem {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. A refused address comes back already finished with BadUrl.
  std::shared_ptr<HttpRequest> get(const std::string& url, const HttpRequestSettings& settings = {});

  // Trusts the authorities in this PEM file instead of the system's, for the requests started after
  // the call; empty goes back to the system's. Peers and host names are verified either way. Tests
  // use it to trust the authority of their local HTTPS server; the game never sets it.
  void setTrustedCaFile(std::filesystem::path file) { trustedCaFile_ = std::move(file); }
  const std::filesystem::path& trustedCaFile() const { return trustedCaFile_; }

  // Advances transfers and finishes the ones that ended. Never blocks.
  void poll();
  // Sleeps until a transfer has activity or `maxWaitMs` passed; for headless tools and tests.
  void waitForActivity(int maxWaitMs);
  std::size_t activeCount() const { return transfers_.size(); }

  void pollEvents() override { poll(); }
  // Finishes every open request as Cancelled.
  void shutdown() override;

  struct Transfer;  // one easy handle and its request; defined in the source

 private:
  void finishTransfer(Transfer& transfer, int curlCode);

  void* multi_ = nullptr;  // CURLM*, kept opaque so libcurl stays out of this header
  std::filesystem::path trustedCaFile_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// Lower-case scheme of `url` ("https"), empty when it has none.
std::string urlScheme(const std::string& url);

}  // namespace eng
