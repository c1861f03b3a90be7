// The backup of the desktop dock's settings is a text file in the user's data folder that the
// user (or another program) may edit. Restoring from any content must either refuse without
// changing anything, or write only the dock's own keys with values of the right type.

#include "platform/api/PreferenceDomain.h"
#include "systemdock/DesktopSystemDock.h"
#include "systemdock/DockSuppression.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace ovelin;

namespace {

// Booleans and one double, as the dock's schema types them; canonical texts as GVariant prints.
class Domain : public PreferenceDomain {
public:
    std::map<QString, QString> user;

    QString path() const override {
        return QStringLiteral("org/gnome/shell/extensions/dash-to-dock");
    }
    bool hasKey(const QString& key) const override { return type(key) != Type::none; }
    std::optional<QString> userValue(const QString& key) const override {
        const auto it = user.find(key);
        return it == user.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    std::optional<QString> canonical(const QString& key, const QString& text) const override {
        switch (type(key)) {
        case Type::boolean:
            if (text == QLatin1String("true") || text == QLatin1String("false"))
                return text;
            return std::nullopt;
        case Type::number: {
            bool ok = false;
            const double v = text.toDouble(&ok);
            if (!ok)
                return std::nullopt;
            return QString::number(v, 'f', 1);
        }
        case Type::none:
            return std::nullopt;
        }
        return std::nullopt;
    }
    std::optional<QString> write(const std::map<QString, QString>& values,
                                 const QStringList& resets) override {
        for (const auto& [key, value] : values) {
            if (canonical(key, value) != value)
                std::abort(); // a value the real store would refuse, or worse, misread
        }
        for (const QString& key : resets) {
            if (!hasKey(key))
                std::abort();
        }
        for (const auto& [key, value] : values)
            user[key] = value;
        for (const QString& key : resets)
            user.erase(key);
        return std::nullopt;
    }
    void flush() override {}

private:
    enum class Type { none, boolean, number };
    static Type type(const QString& key) {
        if (key == QLatin1String("show-delay"))
            return Type::number;
        for (const char* k : {"dock-fixed", "autohide", "intellihide", "require-pressure-to-show"})
            if (key == QLatin1String(k))
                return Type::boolean;
        return Type::none;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_dock_backup";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("SystemDock.ini"));

    Domain domain;
    domain.user = {{QStringLiteral("autohide"), QStringLiteral("false")},
                   {QStringLiteral("show-delay"), QStringLiteral("0.5")}};
    QFile::remove(backup);
    DockSuppression hide(domain, DesktopSystemDock::dashToDockOverrides(), backup,
                         [] { return std::optional<QString>(); });
    if (hide.suppress())
        std::abort();
    const std::map<QString, QString> hidden = domain.user;

    QFile file(backup);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    DockSuppression restore(domain, DesktopSystemDock::dashToDockOverrides(), backup,
                            [] { return std::optional<QString>(); });
    if (restore.restore()) {
        // Refused: nothing changed and the backup is kept for another try.
        if (domain.user != hidden || !QFile::exists(backup))
            std::abort();
    } else if (QFile::exists(backup)) {
        std::abort(); // restored, so the backup is used up
    }
    return 0;
}
