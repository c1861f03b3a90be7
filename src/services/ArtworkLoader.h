#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

#include <QNetworkAccessManager>
#include <QObject>

namespace ovelin {

// Loads cover images for the music service.
class ArtworkSource {
public:
    virtual ~ArtworkSource() = default;
    // The bytes behind a file:// or https:// URL; nothing when they cannot be loaded or there
    // are more than maxBytes of them. Answered later on the main thread.
    virtual void load(const QUrl& url, qint64 maxBytes,
                      std::function<void(std::optional<QByteArray>)> done) = 0;
};

// Cover images from local files (read on a worker thread, so a slow disk never stalls the
// bar) and from https addresses. Anything else, and anything larger than asked for, loads
// nothing. Answers on the main thread; owned by the composition root.
class ArtworkLoader : public QObject, public ArtworkSource {
    Q_OBJECT
public:
    explicit ArtworkLoader(QObject* parent = nullptr);
    ~ArtworkLoader() override;

    void load(const QUrl& url, qint64 maxBytes,
              std::function<void(std::optional<QByteArray>)> done) override;

private:
    void loadFile(const QString& path, qint64 maxBytes,
                  std::function<void(std::optional<QByteArray>)> done);
    void fetch(const QUrl& url, qint64 maxBytes,
               std::function<void(std::optional<QByteArray>)> done);

    QNetworkAccessManager network_;
};

} // namespace ovelin
