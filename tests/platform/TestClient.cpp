// A small Qt client for the workspace tests: records how it was started, then shows a window
// (unless --no-window) until it is killed.
//   platform_test_client [--argv-out FILE] [--no-window] [--drag URL] ARGS...
// FILE receives the process id and every argument after argv[0], each ended by a NUL byte;
// FILE.startup receives DESKTOP_STARTUP_ID when it is set. With --drag, a press in the window
// starts an XDND drag of URL (Qt's own source); when it ends the client prints "dropped" or
// "refused".

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QUrl url) : url_(std::move(url)) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls({url_});
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction);
        // Stays until killed: the target reads the data after exec() has returned.
        std::printf("%s\n", action == Qt::IgnoreAction ? "refused" : "dropped");
        std::fflush(stdout);
    }

private:
    QUrl url_;
};

} // namespace

int main(int argc, char** argv) {
    QByteArray out;
    bool window = true;
    QByteArray drag;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--argv-out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (qstrcmp(argv[i], "--drag") == 0 && i + 1 < argc)
            drag = argv[++i];
        else if (qstrcmp(argv[i], "--no-window") == 0)
            window = false;
    }
    if (!out.isEmpty()) {
        QByteArray record = QByteArray::number(::getpid()) + '\0';
        for (int i = 1; i < argc; ++i)
            record += QByteArray(argv[i]) + '\0';
        QSaveFile file(QString::fromLocal8Bit(out));
        if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() ||
            !file.commit())
            return 2;
    }
    // The startup-notification id handed over by the launcher, if any.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    if (!out.isEmpty() && !startupId.isEmpty()) {
        QSaveFile file(QString::fromLocal8Bit(out + ".startup"));
        if (!file.open(QIODevice::WriteOnly) || file.write(startupId) != startupId.size() ||
            !file.commit())
            return 2;
    }
    if (!window)
        return 0;
    QApplication app(argc, argv);
    if (!drag.isEmpty()) {
        DragSource source(QUrl::fromEncoded(drag));
        source.setWindowTitle(QStringLiteral("Ovelin drag source"));
        source.resize(200, 120);
        source.show();
        return app.exec();
    }
    QWidget w;
    w.setWindowTitle(QStringLiteral("Ovelin test client"));
    w.resize(200, 120);
    w.show();
    return app.exec();
}
