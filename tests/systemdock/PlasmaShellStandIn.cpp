// Stands in for plasmashell's scripting interface on a private session bus, for tests where a
// whole Plasma session cannot run. It answers org.kde.PlasmaShell evaluateScript as Plasma 5.27
// does: the script runs in a JavaScript engine with panels() and panelById() over panels kept
// in a JSON file (the "store", re-read before and written after every script), nothing comes
// back on success, an uncaught exception comes back as a D-Bus error carrying its text, and a
// locked shell refuses with "Widgets are locked". Every script is appended to STORE.scripts.
//   plasma-shell-stand-in STORE.json

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <cstdio>

namespace {

class Panel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(QString hiding MEMBER hiding)
public:
    int id = 0;
    QString location;
    QString hiding;
};

// What scripts see as their global functions.
class Api : public QObject {
    Q_OBJECT
public:
    explicit Api(QJSEngine& engine) : engine_(engine) {}
    QList<Panel*> list;
    QString failure;

    Q_INVOKABLE QJSValue panels() {
        QJSValue array = engine_.newArray(uint(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            array.setProperty(quint32(i), wrap(list[i]));
        return array;
    }
    Q_INVOKABLE QJSValue panelById(int id) {
        for (Panel* panel : std::as_const(list)) {
            if (panel->id == id)
                return wrap(panel);
        }
        return QJSValue(QJSValue::UndefinedValue);
    }
    Q_INVOKABLE void fail(const QString& text) { failure = text; }

private:
    QJSValue wrap(Panel* panel) {
        QJSEngine::setObjectOwnership(panel, QJSEngine::CppOwnership);
        return engine_.newQObject(panel);
    }
    QJSEngine& engine_;
};

class Shell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")
public:
    explicit Shell(QString store) : store_(std::move(store)) {}

public Q_SLOTS:
    void evaluateScript(const QString& script) {
        QFile log(store_ + QStringLiteral(".scripts"));
        if (log.open(QIODevice::Append)) {
            log.write(script.toUtf8() + "\n----\n");
            log.close();
        }
        QFile file(store_);
        if (!file.open(QIODevice::ReadOnly))
            return sendErrorReply(QDBusError::Failed, QStringLiteral("no store"));
        QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        if (state.value(QStringLiteral("locked")).toBool())
            return sendErrorReply(QDBusError::Failed, QStringLiteral("Widgets are locked"));

        QJSEngine engine;
        Api api(engine);
        std::vector<std::unique_ptr<Panel>> owned;
        for (const QJsonValue& value : state.value(QStringLiteral("panels")).toArray()) {
            auto panel = std::make_unique<Panel>();
            panel->id = value[QStringLiteral("id")].toInt();
            panel->location = value[QStringLiteral("location")].toString();
            panel->hiding = value[QStringLiteral("hiding")].toString();
            api.list << panel.get();
            owned.push_back(std::move(panel));
        }
        engine.globalObject().setProperty(QStringLiteral("__api"), engine.newQObject(&api));
        QJSEngine::setObjectOwnership(&api, QJSEngine::CppOwnership);
        engine.evaluate(QStringLiteral("function panels() { return __api.panels(); }\n"
                                       "function panelById(id) { return __api.panelById(id); }\n"
                                       "try {\n%1\n} catch (e) { __api.fail(String(e)); }")
                            .arg(script));

        QJsonArray panels;
        for (Panel* panel : std::as_const(api.list)) {
            panels.append(QJsonObject{{QStringLiteral("id"), panel->id},
                                      {QStringLiteral("location"), panel->location},
                                      {QStringLiteral("hiding"), panel->hiding}});
        }
        state[QStringLiteral("panels")] = panels;
        // Written out before the reply, so the store is whole when the caller looks.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QJsonDocument(state).toJson());
            file.close();
        }
        if (!api.failure.isEmpty())
            sendErrorReply(QDBusError::Failed, api.failure);
    }

private:
    QString store_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: plasma-shell-stand-in STORE.json\n", stderr);
        return 2;
    }
    Shell shell(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/PlasmaShell"), &shell,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.kde.PlasmaShell"))) {
        std::fputs("cannot take org.kde.PlasmaShell on the session bus\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}

#include "PlasmaShellStandIn.moc"
