// A Wayland window with a chosen application id and title, for the window list tests on
// compositors where foot cannot run (KWin's virtual backend has outputs without a physical
// size). Driven by lines on its stdin:
//   title TEXT   sets its title
//   attention    asks to be activated with a token the compositor never gave, which KWin
//                answers by marking the window as demanding attention
//   platform_test_window APP_ID TITLE
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

class Window final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkCyan);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: platform_test_window APP_ID TITLE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "wayland");
    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(argv[1]));
    Window window;
    window.setTitle(QString::fromUtf8(argv[2]));
    window.resize(320, 200);
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[512];
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(line, int(n)).trimmed();
        if (command.startsWith("title "))
            window.setTitle(QString::fromUtf8(command.mid(6)));
        else if (command == "attention") {
            qputenv("XDG_ACTIVATION_TOKEN", "not-a-token");
            window.requestActivate();
        }
    });
    return app.exec();
}
