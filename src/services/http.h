#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "services/fields.h"

class QNetworkAccessManager;

class HttpClient {
 public:
  using Completion = std::function<void(bool networkError)>;

  virtual ~HttpClient() = default;

  // Returns at once. `done` is called once, in a later frame, unless the scene ends first.
  virtual void PostForm(std::string_view address, const Fields& form, Completion done) = 0;
};

// Really sends.
class NetworkHttp : public HttpClient {
 public:
  static constexpr float Timeout = 10;

  NetworkHttp();
  ~NetworkHttp() override;

  void PostForm(std::string_view address, const Fields& form, Completion done) override;

 private:
  std::unique_ptr<QNetworkAccessManager> network_;  // made by the first request: most games send none
};
