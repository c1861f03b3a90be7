#pragma once

// What a test inside tests/wayland-session.sh sway sees of the compositor: outputs and windows
// from sway's IPC (swaymsg, JSON), pixels from grim, the pointer through swaymsg's seat
// commands (the session's virtual pointer gives the seat a pointer), and client windows.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#define SWAY_WAIT_UNTIL(cond, ms)                                                                  \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cond); }, ms)) << "waited for: " #cond

namespace ovelin::testing {

struct SwayOutput {
    QString name;
    QRect rect; // logical pixels in the layout
    double scale = 1;
    bool active = false;
};

class SwayProbe {
public:
    // Runs swaymsg with the arguments; its JSON answer (empty when it failed or timed out).
    static QJsonDocument message(const QStringList& arguments) {
        QProcess p;
        p.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("-r")} + arguments);
        if (!p.waitForFinished(5000) || p.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(p.readAllStandardOutput());
    }

    // A sway command ("seat seat0 cursor set 10 10", "create_output" …); true when it succeeded.
    static bool command(const QString& command) {
        const QJsonArray results = message({command}).array();
        if (results.isEmpty())
            return false;
        for (const QJsonValue& r : results) {
            if (!r.toObject().value(QStringLiteral("success")).toBool())
                return false;
        }
        return true;
    }

    static std::vector<SwayOutput> outputs() {
        std::vector<SwayOutput> list;
        for (const QJsonValue& v :
             message({QStringLiteral("-t"), QStringLiteral("get_outputs")}).array()) {
            const QJsonObject o = v.toObject();
            list.push_back({o.value(QStringLiteral("name")).toString(),
                            rect(o.value(QStringLiteral("rect")).toObject()),
                            o.value(QStringLiteral("scale")).toDouble(1),
                            o.value(QStringLiteral("active")).toBool()});
        }
        return list;
    }

    static SwayOutput output(const QString& name) {
        for (const SwayOutput& o : outputs()) {
            if (o.name == name)
                return o;
        }
        return {};
    }

    // Every window (tiled or floating) in sway's tree, each as sway gives it.
    static std::vector<QJsonObject> windows() {
        std::vector<QJsonObject> found;
        std::vector<QJsonObject> nodes{
            message({QStringLiteral("-t"), QStringLiteral("get_tree")}).object()};
        while (!nodes.empty()) {
            const QJsonObject n = nodes.back();
            nodes.pop_back();
            if (n.contains(QStringLiteral("pid")))
                found.push_back(n);
            for (const char* key : {"nodes", "floating_nodes"}) {
                for (const QJsonValue& c : n.value(QLatin1String(key)).toArray())
                    nodes.push_back(c.toObject());
            }
        }
        return found;
    }

    // The first window whose application id (or, for XWayland, class) is appId.
    static QJsonObject window(const QString& appId) {
        for (const QJsonObject& w : windows()) {
            if (w.value(QStringLiteral("app_id")).toString() == appId ||
                w.value(QStringLiteral("window_properties"))
                        .toObject()
                        .value(QStringLiteral("class"))
                        .toString() == appId)
                return w;
        }
        return {};
    }

    static QRect rect(const QJsonObject& r) {
        return QRect(r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
                     r.value(QStringLiteral("width")).toInt(),
                     r.value(QStringLiteral("height")).toInt());
    }

    // The pointer, in logical layout pixels, and its left button.
    static bool movePointer(int x, int y) {
        pointer() = QPoint(x, y);
        return command(QStringLiteral("seat seat0 cursor set %1 %2").arg(x).arg(y));
    }
    // Where movePointer last put it (sway has no query for it).
    static QPoint& pointer() {
        static QPoint at;
        return at;
    }
    // sway draws the pointer into the output's pixels: the device pixels its image may cover
    // on an output's screenshot (a 32-pixel cursor to the right of and below its hot spot).
    static QRect cursorBox(const SwayOutput& o) {
        const QPoint at = (pointer() - o.rect.topLeft()) * o.scale;
        return QRect(at - QPoint(8, 8), QSize(48, 48) * o.scale);
    }
    static bool click() {
        return command(QStringLiteral("seat seat0 cursor press button1")) &&
               command(QStringLiteral("seat seat0 cursor release button1"));
    }

    // One output's pixels as composited now (device pixels); null when grim failed.
    static QImage screenshot(const QString& output) {
        QProcess p;
        p.start(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"),
                                         QStringLiteral("-o"), output, QStringLiteral("-")});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {};
        return QImage::fromData(p.readAllStandardOutput(), "PPM");
    }

    // The background sway clears an output with where nothing is drawn.
    static constexpr QRgb background = qRgb(63, 63, 63);

    // The bounding box of the pixels inside `within` and outside `ignored` that differ from the
    // background; empty when there are none.
    static QRect painted(const QImage& image, QRect within = {}, QRect ignored = {}) {
        if (within.isNull())
            within = image.rect();
        within &= image.rect();
        int left = within.right() + 1, right = within.left() - 1;
        int top = within.bottom() + 1, bottom = within.top() - 1;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = within.top(); y <= within.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = within.left(); x <= within.right(); ++x) {
                if ((line[x] & 0xffffff) != (background & 0xffffff) && !ignored.contains(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
};

// A client process the test started, stopped at the end.
struct Client {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Client() {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
};

// A foot terminal with an application id, running a shell command.
inline std::unique_ptr<Client> startFoot(const QString& appId, const QString& command) {
    auto c = std::make_unique<Client>();
    c->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    c->process->start(
        QStringLiteral("foot"),
        {QStringLiteral("--app-id=") + appId, QStringLiteral("sh"), QStringLiteral("-c"), command});
    return c;
}

// The clicks a terminal program receives with mouse reporting on (X10 encoding: ESC [ M,
// then button, column and row, each plus 32), read from the file it writes them to.
struct Press {
    int button, column, row;
};
inline std::vector<Press> presses(const QString& path) {
    QFile f(path);
    std::vector<Press> list;
    if (!f.open(QIODevice::ReadOnly))
        return list;
    const QByteArray bytes = f.readAll();
    for (qsizetype at = bytes.indexOf("\x1b[M"); at >= 0 && at + 6 <= bytes.size();
         at = bytes.indexOf("\x1b[M", at + 6)) {
        const int button = uchar(bytes[at + 3]) - 32;
        if ((button & 3) != 3) // 3 is a release
            list.push_back({button, uchar(bytes[at + 4]) - 32, uchar(bytes[at + 5]) - 32});
    }
    return list;
}

} // namespace ovelin::testing
