/*
 * Locates the dock or panel that sits at a given screen edge and opens its settings. find() tries
 * a running Plank first, then the panel of the current desktop, then Dash to Dock. Most branches
 * turn their match into a settings path and hand it to open(), which picks the backend from the
 * path's prefix; Plank and MATE go through the relocatable-schema helpers instead. Panels kept by
 * a bus service are looked up after reachable() has confirmed the service. A lookup without a
 * match yields nullopt.
 */
#include "platform/linux/LinuxDesktopDocks.h"

#include "platform/linux/CinnamonPanelDomain.h"
#include "platform/linux/GSettingsDomain.h"
#include "platform/linux/PlasmaPanelDomain.h"
#include "platform/linux/XfconfPanelDomain.h"

#include <QCoreApplication>
#include <gio/gio.h>

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace ovelin {

namespace {

// Limit for one blocking call. reachable() makes up to two, so a bus that does not answer can hold
// the caller for about 4 seconds.
constexpr int busTimeoutMs = 2000;

// A dock kept in a relocatable schema, one copy per dock below a common path, listed by a key
// of another schema; each copy names its edge in a key of its own.
struct RelocatedDock {
    DesktopDockKind kind;
    const char* schema;
    // Has no leading slash, because open() compares it with the start of a path in that form;
    // openRelocated() adds the outer slashes GSettings requires.
    QString prefix; // "net/launchpad/plank/docks/"; the dock's name follows
    // Untranslated text with %1 for the dock's name. It is only marked for translation here and is
    // translated in found(), as these constants are built before a translator can be installed.
    const char* name;
    const char* listSchema;
    const char* listKey;
    const char* edgeKey;
};
const RelocatedDock plankDocks{DesktopDockKind::plank,
                               "net.launchpad.plank.dock.settings",
                               QStringLiteral("net/launchpad/plank/docks/"),
                               QT_TRANSLATE_NOOP("DesktopDocks", "Plank dock \"%1\""),
                               "net.launchpad.plank",
                               "enabled-docks",
                               "position"};
const RelocatedDock mateToplevels{DesktopDockKind::matePanel,
                                  "org.mate.panel.toplevel",
                                  QStringLiteral("org/mate/panel/toplevels/"),
                                  QT_TRANSLATE_NOOP("DesktopDocks", "MATE panel \"%1\""),
                                  "org.mate.panel",
                                  "toplevel-id-list",
                                  "orientation"};

QString edgeName(DockPosition edge) {
    return toString(edge); // "bottom", "left", "right": the names the desktops use too
}

// The strings of an "as" key; empty when the schema or key is missing.
QStringList stringList(const QString& schemaId, const char* key) {
    // This check must come first: g_settings_new() aborts the process on a schema that is not
    // installed, and reading a key the schema lacks is fatal too.
    std::unique_ptr<GSettingsDomain> domain = GSettingsDomain::open(schemaId);
    if (!domain || !domain->hasKey(QString::fromLatin1(key)))
        return {};
    GSettings* settings = g_settings_new(schemaId.toUtf8().constData());
    gchar** items = g_settings_get_strv(settings, key);
    QStringList result;
    for (gchar** item = items; item && *item; ++item)
        result << QString::fromUtf8(*item);
    g_strfreev(items);
    g_object_unref(settings);
    return result;
}

// An enum or string key's value in effect (the user's, else the default), without quotes.
QString plainValue(const GSettingsDomain& domain, const QString& key) {
    QString text = domain.effectiveValue(key).value_or(QString());
    // Text such as 'bottom' with its quotes has 8 characters, and mid(1, 6) leaves bottom. The
    // size test keeps a lone quote, which both starts and ends the text, from being cut.
    if (text.startsWith(u'\'') && text.endsWith(u'\'') && text.size() >= 2)
        text = text.mid(1, text.size() - 2);
    return text;
}

// The copy for one dock; null when the schema is missing or the name is no path component.
std::unique_ptr<GSettingsDomain> openRelocated(const RelocatedDock& dock, const QString& name) {
    // An empty name would produce a double slash, which is not a valid GSettings path, and a slash
    // inside the name would point at another level of the tree. For dock1 the Plank path becomes
    // /net/launchpad/plank/docks/dock1/.
    if (name.isEmpty() || name.contains(u'/'))
        return nullptr;
    return GSettingsDomain::open(QString::fromLatin1(dock.schema),
                                 u'/' + dock.prefix + name + u'/');
}

std::optional<FoundDock> found(const RelocatedDock& dock, const QString& name) {
    if (auto domain = openRelocated(dock, name))
        return FoundDock{dock.kind,
                         QCoreApplication::translate("DesktopDocks", dock.name).arg(name),
                         std::move(domain)};
    return std::nullopt;
}

// The first listed dock at the edge.
std::optional<FoundDock> firstAt(const RelocatedDock& dock, const QString& edge) {
    // The order of the list key decides between several docks at the same edge. Names that cannot
    // be opened are passed over.
    for (const QString& name : stringList(QString::fromLatin1(dock.listSchema), dock.listKey)) {
        auto domain = openRelocated(dock, name);
        if (domain && plainValue(*domain, QString::fromLatin1(dock.edgeKey)) == edge)
            return found(dock, name);
    }
    return std::nullopt;
}

} // namespace

// The value may name several desktops: "ubuntu:GNOME" becomes "ubuntu" and "gnome". Because of the
// lower-casing, desktopIs() must be given lower-case names.
LinuxDesktopDocks::LinuxDesktopDocks(QString currentDesktop, QDBusConnection bus, QString procDir)
    : desktops_(currentDesktop.toLower().split(u':', Qt::SkipEmptyParts)), bus_(std::move(bus)),
      procDir_(std::move(procDir)) {}

bool LinuxDesktopDocks::desktopIs(const char* name) const {
    return desktops_.contains(QLatin1String(name));
}

bool LinuxDesktopDocks::plankRunning() const {
    const uint uid = getuid();
    const QStringList pids = QDir(procDir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // The process directory also holds entries that are not processes, such as "sys"; those
        // for processes are named by their number.
        if (!pid.front().isDigit())
            continue;
        QFile comm(procDir_ + u'/' + pid + QStringLiteral("/comm"));
        // A process can end between the listing and this open, so a failed open just skips it. The
        // kernel ends comm with a newline, hence trimmed().
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "plank")
            continue;
        // Another user's Plank on the same machine must not count, as the settings read afterwards
        // belong to this user.
        if (QFileInfo(procDir_ + u'/' + pid).ownerId() == uid)
            return true;
    }
    return false;
}

bool LinuxDesktopDocks::reachable(const QString& service) const {
    // The bus daemon answers at once; the short timeout keeps a broken bus from freezing the
    // tray menu, which asks on every opening.
    auto ask = [this](const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), method);
        call.setArguments(args);
        const QDBusMessage reply = bus_.call(call, QDBus::Block, busTimeoutMs);
        // An error or a timeout becomes an invalid QVariant, which reads as false or as an empty
        // list below, so a failed call counts as not reachable.
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
    };
    if (!bus_.isConnected())
        return false;
    // A running service is settled with this one call; the longer list of activatable names is
    // fetched only when nobody owns the name.
    if (ask(QStringLiteral("NameHasOwner"), {service}).toBool())
        return true;
    // xfconfd, for one, is started by the bus when first called.
    return ask(QStringLiteral("ListActivatableNames"), {}).toStringList().contains(service);
}

std::optional<FoundDock> LinuxDesktopDocks::find(DockPosition position) const {
    const QString edge = edgeName(position);
    // Plank is not tied to a desktop, so it is asked before the desktop's own panels. If it has no
    // dock at this edge the search goes on, as it does after each desktop branch below.
    if (plankRunning()) {
        if (auto dock = firstAt(plankDocks, edge))
            return dock;
    }
    if (desktopIs("xfce")) {
        if (auto dock = busPanelAt(XfconfPanelDomain::serviceName(), XfconfPanelDomain::panels,
                                   XfconfPanelDomain::pathPrefix(), edge))
            return dock;
    }
    // XDG_CURRENT_DESKTOP says "X-Cinnamon" on Cinnamon; it is compared in lower case here.
    if (desktopIs("x-cinnamon") || desktopIs("cinnamon")) {
        if (auto dock = cinnamonPanelAt(edge))
            return dock;
    }
    if (desktopIs("kde")) {
        if (auto dock = busPanelAt(PlasmaPanelDomain::serviceName(), PlasmaPanelDomain::panels,
                                   PlasmaPanelDomain::pathPrefix(), edge))
            return dock;
    }
    if (desktopIs("mate")) {
        if (auto dock = firstAt(mateToplevels, edge))
            return dock;
    }
    // The last resort ignores the edge. The schema id is rewritten with slashes, the form open()
    // compares against, and open() returns nullopt if the schema is not installed.
    return open(dashToDockSchema().replace(u'.', u'/'));
}

// Takes the paths find() builds, so a prefix changed in one place must still match in the other.
std::optional<FoundDock> LinuxDesktopDocks::open(const QString& path) const {
    if (path == QString(dashToDockSchema()).replace(u'.', u'/')) {
        if (auto domain = GSettingsDomain::open(dashToDockSchema()))
            return FoundDock{DesktopDockKind::dashToDock,
                             QCoreApplication::translate("DesktopDocks", "GNOME's Dash to Dock"),
                             std::move(domain)};
        return std::nullopt;
    }
    for (const RelocatedDock* dock : {&plankDocks, &mateToplevels}) {
        // What follows the prefix is the dock's name: net/launchpad/plank/docks/dock1 gives dock1.
        // Once a prefix matches, the result is final, even when it is nullopt.
        if (path.startsWith(dock->prefix))
            return found(*dock, path.mid(dock->prefix.size()));
    }
    if (path.startsWith(CinnamonPanelDomain::pathPrefix())) {
        const QString id = path.mid(CinnamonPanelDomain::pathPrefix().size());
        if (auto domain = CinnamonPanelDomain::open(id))
            return FoundDock{
                DesktopDockKind::cinnamonPanel,
                QCoreApplication::translate("DesktopDocks", "Cinnamon panel %1").arg(id),
                std::move(domain)};
        return std::nullopt;
    }
    if (path.startsWith(XfconfPanelDomain::pathPrefix())) {
        bool ok = false;
        const int id = path.mid(XfconfPanelDomain::pathPrefix().size()).toInt(&ok);
        // The id is tested first, so a malformed path such as one ending in "2a" or in nothing
        // costs no bus call.
        if (!ok || !reachable(XfconfPanelDomain::serviceName()))
            return std::nullopt;
        return FoundDock{DesktopDockKind::xfcePanel,
                         QCoreApplication::translate("DesktopDocks", "Xfce panel %1").arg(id),
                         std::make_unique<XfconfPanelDomain>(bus_, id)};
    }
    if (path.startsWith(PlasmaPanelDomain::pathPrefix())) {
        bool ok = false;
        const int id = path.mid(PlasmaPanelDomain::pathPrefix().size()).toInt(&ok);
        // Same rule as for Xfce: a numeric id and a reachable service are needed before a domain
        // is made.
        if (!ok || !reachable(PlasmaPanelDomain::serviceName()))
            return std::nullopt;
        return FoundDock{DesktopDockKind::plasmaPanel,
                         QCoreApplication::translate("DesktopDocks", "Plasma panel %1").arg(id),
                         std::make_unique<PlasmaPanelDomain>(bus_, id)};
    }
    return std::nullopt;
}

std::optional<FoundDock> LinuxDesktopDocks::busPanelAt(const QString& service,
                                                       const PanelList& panels,
                                                       const QString& prefix,
                                                       const QString& edge) const {
    if (!reachable(service))
        return std::nullopt;
    // value_or() returns the list by value, so the loop keeps it alive although the optional it
    // came from is gone. A failed query counts as no panels.
    for (const BusPanelDomain::Panel& panel :
         panels(bus_).value_or(QList<BusPanelDomain::Panel>())) {
        // Going through open() keeps the kind and title in one place, at the price of asking
        // reachable() a second time.
        if (panel.edge == edge)
            return open(prefix + QString::number(panel.id));
    }
    return std::nullopt;
}

std::optional<FoundDock> LinuxDesktopDocks::cinnamonPanelAt(const QString& edge) const {
    const QStringList ids = CinnamonPanelDomain::panelsAt(edge);
    if (ids.isEmpty())
        return std::nullopt;
    // Several panels may share the edge; the first id is taken.
    return open(CinnamonPanelDomain::pathPrefix() + ids.constFirst());
}

} // namespace ovelin
