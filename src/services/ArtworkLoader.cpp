/*
 * Loads image bytes in the background under a size limit and hands them to a callback, with an
 * empty answer on failure. load() picks the route by URL: local paths go to a thread-pool worker,
 * https addresses to the network manager, and the rest get their empty answer through the event
 * loop, so the callback does not run inside load(). If the loader is destroyed first, a pending
 * answer is dropped.
 */
#include "services/ArtworkLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThreadPool>

namespace ovelin {

namespace {
constexpr int kTransferTimeoutMs = 10000;
} // namespace

ArtworkLoader::ArtworkLoader(QObject* parent) : QObject(parent) {}

ArtworkLoader::~ArtworkLoader() = default;

void ArtworkLoader::load(const QUrl& url, qint64 maxBytes,
                         std::function<void(std::optional<QByteArray>)> done) {
    // A file URL with a host names another machine, so it falls through to the empty answer, as
    // does an https URL without a host.
    if (url.isLocalFile() && url.host().isEmpty())
        loadFile(url.toLocalFile(), maxBytes, std::move(done));
    else if (url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        fetch(url, maxBytes, std::move(done));
    else
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
}

void ArtworkLoader::loadFile(const QString& path, qint64 maxBytes,
                             std::function<void(std::optional<QByteArray>)> done) {
    QPointer<ArtworkLoader> self(this);
    QThreadPool::globalInstance()->start([self, path, maxBytes, done = std::move(done)] {
        std::optional<QByteArray> bytes;
        // Only a regular file: a pipe or device named by a player could block or never end.
        const QFileInfo info(path);
        if (info.isFile() && info.size() <= maxBytes) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                // Asks for one byte too many so that a file that grew after the size check is
                // noticed: with maxBytes 100, a read of 101 bytes is dropped.
                QByteArray data = file.read(maxBytes + 1);
                if (file.error() == QFileDevice::NoError && data.size() <= maxBytes)
                    bytes = std::move(data);
            }
        }
        // The answer goes back to the main thread, where the pointer is checked: a loader
        // destroyed meanwhile drops it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, bytes = std::move(bytes), done = std::move(done)] {
                if (self)
                    done(bytes);
            },
            Qt::QueuedConnection);
    });
}

void ArtworkLoader::fetch(const QUrl& url, qint64 maxBytes,
                          std::function<void(std::optional<QByteArray>)> done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    // Redirects are followed only to https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    // Runs with 0 when headers arrive, so a declared length over the limit ends the transfer
    // early; later calls count the bytes received. abort() leads to finished with an error, so the
    // caller still gets an empty answer.
    auto tooLarge = [reply, maxBytes](qint64 received) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (received > maxBytes || (length.isValid() && length.toLongLong() > maxBytes))
            reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [tooLarge] { tooLarge(0); });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [tooLarge](qint64 received, qint64) { tooLarge(received); });
    connect(reply, &QNetworkReply::finished, this, [reply, maxBytes, done = std::move(done)] {
        // Deleted later because this runs inside the reply's own signal.
        reply->deleteLater();
        std::optional<QByteArray> bytes;
        if (reply->error() == QNetworkReply::NoError) {
            QByteArray data = reply->readAll();
            if (data.size() <= maxBytes)
                bytes = std::move(data);
        }
        done(bytes);
    });
}

} // namespace ovelin
