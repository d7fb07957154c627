/*
 * Sends a form as a URL-encoded POST and reports the outcome through the Scheduler. A reply that
 * ends by itself and one that is aborted for taking too long both arrive at the same `finished`
 * handler, so `done` has a single source.
 */
#include "services/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "core/scheduler.h"
#include "engine/qt/strings.h"

namespace {

QByteArray Encode(const Fields& form) {
  QByteArrayList pairs;
  for (const auto& [name, text] : form) {
    // Both sides are encoded before joining, so a '&' inside a text cannot split a pair: a = "1&2"
    // becomes a=1%262.
    pairs << QUrl::toPercentEncoding(ToQt(name)) + '=' + QUrl::toPercentEncoding(ToQt(text));
  }
  return pairs.join('&');
}

}  // namespace

NetworkHttp::NetworkHttp() = default;
NetworkHttp::~NetworkHttp() = default;

void NetworkHttp::PostForm(std::string_view address, const Fields& form, Completion done) {
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(QUrl(ToQt(address), QUrl::StrictMode));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");

  const QPointer<QNetworkReply> reply = network_->post(request, Encode(form));
  QObject::connect(reply, &QNetworkReply::finished, network_.get(), [reply, done = std::move(done)] {
    Scheduler::After(0, std::bind_front(done, reply->error() != QNetworkReply::NoError));
    reply->deleteLater();
  });
  // Aborting makes the reply finish with an error, so `done` hears true. The QPointer is null once
  // the reply has been deleted.
  Scheduler::After(Timeout, [reply] {
    if (reply && !reply->isFinished()) reply->abort();
  });
}
