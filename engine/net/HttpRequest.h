#pragma once
// One HTTP GET in flight or finished. Created by HttpClient; finished on the main thread inside the
// client's poll, so `completed` listeners and routines awaiting it run there too.

#include <cstddef>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace eng {

struct HttpRequestSettings {
  // Whole transfer, connection included, in milliseconds of real time.
  long timeoutMs = 15000;
  // Bodies larger than this are refused (the transfer is aborted as soon as it is known).
  std::size_t maxResponseBytes = 8u * 1024u * 1024u;
  // Redirects followed; each target must still be http or https (https only with httpsOnly).
  long maxRedirects = 5;
  // Speak https alone: an http address, or a redirect to one, is refused (BadUrl).
  bool httpsOnly = false;
};

enum class HttpError {
  None,
  BadUrl,         // empty, or a scheme other than http and https (https alone when asked)
  Network,        // resolve, connect, TLS or transfer failure
  Timeout,
  TooLarge,
  HttpStatus,     // the server answered outside 200..299
  Cancelled,      // the client shut down before the answer came
};

class HttpRequest : public AsyncOperation {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  // Valid once done: true only for a complete 2xx answer within the size cap.
  bool succeeded() const { return isDone() && error_ == HttpError::None; }
  HttpError error() const { return error_; }
  // Readable reason for a failure; empty on success.
  const std::string& errorMessage() const { return errorMessage_; }
  // 0 when no answer arrived.
  long statusCode() const { return statusCode_; }
  // The body as received (also kept for a non-2xx answer).
  const std::string& body() const { return body_; }

  // For the client.
  std::string& bodyBuffer() { return body_; }
  void complete(HttpError error, std::string message, long status) {
    error_ = error;
    errorMessage_ = std::move(message);
    statusCode_ = status;
    finish();
  }

 private:
  std::string url_;
  std::string body_;
  HttpError error_ = HttpError::None;
  std::string errorMessage_;
  long statusCode_ = 0;
};

}  // namespace eng
