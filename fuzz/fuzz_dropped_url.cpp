// A drop on the bar: text or a URL list from any application. Whatever is accepted for pinning
// must be a clean absolute path to a .desktop file.

#include "services/PinnablePath.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>

using namespace ovelin;

namespace {

void check(const QUrl& url) {
    const std::optional<QString> path = pinnablePath(url);
    if (!path)
        return;
    if (!QDir::isAbsolutePath(*path) || !path->endsWith(QLatin1String(".desktop")) ||
        QDir::cleanPath(*path) != *path)
        std::abort();
    for (const QChar c : *path) {
        if (c.category() == QChar::Other_Control)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // As the bar reads a text drop, and as a text/uri-list entry arrives.
    check(QUrl(QString::fromUtf8(bytes).trimmed(), QUrl::StrictMode));
    check(QUrl::fromEncoded(bytes.trimmed(), QUrl::StrictMode));
    check(QUrl::fromLocalFile(QString::fromUtf8(bytes)));
    return 0;
}
