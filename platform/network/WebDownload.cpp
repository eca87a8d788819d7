#include "platform/network/WebDownload.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace net {

bool IsWebAddress(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

base::Result<std::string, DownloadError> DownloadBytes(const std::string& address, int timeoutMs, int64_t limit) {
  if (!IsWebAddress(address)) return base::Error<DownloadError>{DownloadError::NotWebAddress, "Not a web address", address};
  // A manager and a loop of this thread's own: the worker threads that fetch have no other.
  QNetworkAccessManager manager;
  QNetworkRequest request(QUrl(QString::fromStdString(address)));
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = manager.get(request);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
    if (received > limit) reply->abort();
  });
  // Events of this thread until the answer is in; not a loop's exec, which returns at once once
  // the program has been asked to end.
  QEventLoop loop;
  while (!reply->isFinished()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  base::Result<std::string, DownloadError> result =
      base::Error<DownloadError>{DownloadError::Failed, reply->errorString().toStdString(), address};
  if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
    const QByteArray body = reply->readAll();
    if (body.size() <= limit) result = std::string(body.constData(), size_t(body.size()));
  }
  delete reply;
  return result;
}

}  // namespace net
