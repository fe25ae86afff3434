/*
 * Downloads over HTTP by handing curl easy handles to one shared multi handle. A request starts in
 * get, which checks the scheme, configures the handle and queues a Transfer; data moves only while
 * poll runs, with writeBody filling the request's buffer. When curl reports an end, finishTransfer
 * releases the handle, turns curl's result and the HTTP status into one HttpError and completes
 * the request. waitForActivity only sleeps, so poll must follow it.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace eng {

// curl keeps raw pointers to this struct while the transfer runs, so it lives behind a unique_ptr
// and its address stays put when transfers_ grows. It has no destructor that frees `easy`; whoever
// ends the transfer must do that.
struct HttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::size_t maxBytes = 0;
  bool httpsOnly = false;
  bool tooLarge = false;
};

namespace {

// curl_global_init has to run before other curl calls, and several clients may be built, so the
// flag lets just the first one run it.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl calls this for each piece of the body. A body that exactly fills the cap passes: with
// maxBytes 100 and 90 bytes stored, 10 more are appended but 11 abort the transfer. The tooLarge
// flag is what later tells this abort from an ordinary write error.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<HttpClient::Transfer*>(user);
  const size_t bytes = size * count;
  std::string& body = transfer.request->bodyBuffer();
  if (body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // aborts the transfer with a write error
  }
  body.append(data, bytes);
  return bytes;
}

bool allowedScheme(const std::string& scheme, bool httpsOnly) {
  return scheme == "https" || (!httpsOnly && scheme == "http");
}

}  // namespace

std::string urlScheme(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

HttpClient::HttpClient() {
  initCurlOnce();
  multi_ = curl_multi_init();
}

// The easy handles must leave the multi handle before it is cleaned up, hence shutdown first.
HttpClient::~HttpClient() {
  shutdown();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, const HttpRequestSettings& settings) {
  auto request = std::make_shared<HttpRequest>(url);
  const std::string scheme = urlScheme(url);
  if (!allowedScheme(scheme, settings.httpsOnly)) {
    const std::string allowed = settings.httpsOnly ? "only https" : "only http and https";
    request->complete(HttpError::BadUrl,
                      scheme.empty() ? "address has no scheme: '" + url + "'"
                                     : "scheme not allowed: '" + scheme + "' (" + allowed + ")",
                      0);
    return request;
  }
  // Without a multi handle nothing could ever drive the transfer, so the request fails here as
  // Network.
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    request->complete(HttpError::Network, "could not create a transfer", 0);
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->easy = easy;
  transfer->maxBytes = settings.maxResponseBytes;
  transfer->httpsOnly = settings.httpsOnly;

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  const char* protocols = settings.httpsOnly ? "https" : "http,https";
  // The scheme check above sees just the first address; these two options make curl apply the same
  // limit to redirect targets.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // libcurl copies the text, so the path may change after the request starts.
  if (!trustedCaFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCaFile_.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.timeoutMs);
  // Keeps curl from using signals for timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Lets curl refuse early when the server announces a size over the cap; writeBody catches bodies
  // whose length was not announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // poll gets the Transfer back from the easy handle through this pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

  // On failure the Transfer is not yet in transfers_, so the easy handle is freed by hand here.
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->complete(HttpError::Network, "could not start the transfer", 0);
    return request;
  }
  transfers_.push_back(std::move(transfer));
  return request;
}

void HttpClient::poll() {
  if (!multi_ || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  // finishTransfer removes the handle, which invalidates msg, so the private pointer and the
  // result are both read before the call.
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    finishTransfer(*static_cast<Transfer*>(priv), static_cast<int>(msg->data.result));
  }
}

void HttpClient::waitForActivity(int maxWaitMs) {
  if (!multi_ || transfers_.empty()) return;
  int fds = 0;
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, maxWaitMs, &fds);
}

// `transfer` is destroyed by the erase below, so everything needed afterwards is copied out first.
void HttpClient::finishTransfer(Transfer& transfer, int curlCode) {
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;

  // Detach before finishing: a `completed` listener may start a new request.
  std::shared_ptr<HttpRequest> request = transfer.request;
  const bool tooLarge = transfer.tooLarge;
  const bool httpsOnly = transfer.httpsOnly;
  const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& t) { return t.get() == &transfer; });
  if (it != transfers_.end()) transfers_.erase(it);

  const auto code = static_cast<CURLcode>(curlCode);
  HttpError error = HttpError::None;
  std::string message;
  // Checked first because an abort from writeBody reaches this point as a write error and would
  // otherwise count as Network.
  if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    error = HttpError::TooLarge;
    message = "response larger than the allowed size";
    // Drops the partial body; the other failures leave what was received in place.
    request->bodyBuffer().clear();
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    error = HttpError::Timeout;
    message = "request timed out";
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    error = HttpError::BadUrl;
    message = httpsOnly ? "scheme not allowed (only https)" : "scheme not allowed (only http and https)";
  } else if (code != CURLE_OK) {
    error = HttpError::Network;
    // The status counts only when curl itself succeeded: 204 leaves the error at None, 304 becomes
    // HttpStatus.
    message = curl_easy_strerror(code);
  } else if (status < 200 || status > 299) {
    error = HttpError::HttpStatus;
    message = "HTTP status " + std::to_string(status);
  }
  if (error != HttpError::None) log::debug("[http] GET " + request->url() + ": " + message);
  request->complete(error, std::move(message), status);
}

void HttpClient::shutdown() {
  while (!transfers_.empty()) {
    std::unique_ptr<Transfer> transfer = std::move(transfers_.back());
    // The entry leaves the list before complete runs, so listeners see a consistent transfers_.
    transfers_.pop_back();
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    transfer->request->complete(HttpError::Cancelled, "cancelled", 0);
  }
}

}  // namespace eng
