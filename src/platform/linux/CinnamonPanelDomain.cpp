/*
 * Edits one panel's entry inside a GSettings string list that all panels share. open() checks the
 * id and the schema and fills the Handles every later call works on. Values cross the interface as
 * quoted GVariant text, 'true', but sit bare in the list, 1:true, so reading adds the quotes and
 * write() strips them. write() checks all its input first, then stores the whole list back with
 * one entry changed, or resets the key when the result equals the schema's default.
 */
#include "platform/linux/CinnamonPanelDomain.h"

#include <QCoreApplication>
#include <gio/gio.h>

#include <vector>

namespace ovelin {

namespace {

const char* const schemaId = "org.cinnamon";
const char* const listKey = "panels-autohide";
const QString key = QStringLiteral("autohide");

// The strings stay owned by the variant and only the array is freed here, so each is copied while
// value is still alive. A null value gives an empty list.
QStringList strings(GVariant* value) {
    QStringList result;
    if (!value)
        return result;
    gsize n = 0;
    const gchar** items = g_variant_get_strv(value, &n);
    for (gsize i = 0; i < n; ++i)
        result << QString::fromUtf8(items[i]);
    g_free(items);
    return result;
}

// The index of the panel's "ID:VALUE" entry, or -1.
qsizetype entryOf(const QStringList& entries, const QString& panelId) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Compares the whole part before the first colon, so panel "1" does not match "10:true".
        // With duplicate entries the first one counts.
        if (entries[i].section(u':', 0, 0) == panelId)
            return i;
    }
    return -1;
}

bool knownValue(const QString& value) {
    return value == QLatin1String("true") || value == QLatin1String("false") ||
           value == QLatin1String("intel");
}

QString quoted(const QString& value) {
    return u'\'' + value + u'\'';
}

// The caller owns the returned reference and must unref it. GSettings aborts the process on a
// missing schema or key, so both are looked up before any GSettings object is made.
GSettingsSchema* lookupSchema() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (schema && !g_settings_schema_has_key(schema, listKey)) {
        g_settings_schema_unref(schema);
        return nullptr;
    }
    return schema;
}

} // namespace

struct CinnamonPanelDomain::Handles {
    QString panelId;
    GSettingsSchema* schema = nullptr;
    GSettings* settings = nullptr;

    // open() can drop a Handles before the schema or the settings are set, so each pointer is
    // tested.
    ~Handles() {
        if (settings)
            g_object_unref(settings);
        if (schema)
            g_settings_schema_unref(schema);
    }

    // The list from the schema, whatever the user has set.
    QStringList defaults() const {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, listKey);
        GVariant* value = g_settings_schema_key_get_default_value(schemaKey);
        QStringList result = strings(value);
        g_variant_unref(value);
        g_settings_schema_key_unref(schemaKey);
        return result;
    }
    // The list in effect: the user's if set, else the default.
    QStringList current() const {
        GVariant* value = g_settings_get_value(settings, listKey);
        QStringList result = strings(value);
        g_variant_unref(value);
        return result;
    }
};

CinnamonPanelDomain::CinnamonPanelDomain(std::unique_ptr<Handles> handles)
    : d(std::move(handles)) {}

CinnamonPanelDomain::~CinnamonPanelDomain() = default;

std::unique_ptr<CinnamonPanelDomain> CinnamonPanelDomain::open(const QString& panelId) {
    // A colon ends the id within an entry, so an id containing one could never be found again by
    // entryOf().
    if (panelId.isEmpty() || panelId.contains(u':'))
        return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->panelId = panelId;
    handles->schema = lookupSchema();
    if (!handles->schema)
        return nullptr;
    handles->settings = g_settings_new_full(handles->schema, nullptr, nullptr);
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<CinnamonPanelDomain>(new CinnamonPanelDomain(std::move(handles)));
}

QStringList CinnamonPanelDomain::panelsAt(const QString& edge) {
    GSettingsSchema* schema = lookupSchema();
    if (!schema)
        return {};
    QStringList ids;
    // lookupSchema() only vouches for panels-autohide, so this second key needs its own test
    // before it is read.
    if (g_settings_schema_has_key(schema, "panels-enabled")) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        GVariant* value = g_settings_get_value(settings, "panels-enabled");
        for (const QString& entry : strings(value)) {
            const QStringList parts = entry.split(u':');
            // "1:0:bottom" yields id "1" for the edge "bottom"; entries without exactly three
            // parts are skipped.
            if (parts.size() == 3 && parts[2] == edge)
                ids << parts[0];
        }
        g_variant_unref(value);
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return ids;
}

QString CinnamonPanelDomain::path() const {
    return pathPrefix() + d->panelId;
}

bool CinnamonPanelDomain::hasKey(const QString& name) const {
    return name == key;
}

std::optional<QString> CinnamonPanelDomain::userValue(const QString& name) const {
    if (name != key)
        return std::nullopt;
    // Null when the user never set the list, so a schema default is not reported as the user's
    // choice.
    GVariant* value = g_settings_get_user_value(d->settings, listKey);
    if (!value)
        return std::nullopt;
    const QStringList entries = strings(value);
    g_variant_unref(value);
    const qsizetype i = entryOf(entries, d->panelId);
    if (i < 0)
        return std::nullopt;
    // Takes everything after the first colon: "1:intel" becomes 'intel' in quotes.
    return quoted(entries[i].section(u':', 1));
}

std::optional<QString> CinnamonPanelDomain::canonical(const QString& name,
                                                      const QString& text) const {
    if (name != key)
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    // Only a quoted string parses: a bare true is a boolean in GVariant text and is refused, as is
    // trailing text. "true" in double quotes is accepted and comes back in single quotes.
    GVariant* value =
        g_variant_parse(G_VARIANT_TYPE_STRING, utf8.constData(), nullptr, nullptr, nullptr);
    if (!value)
        return std::nullopt;
    const QString parsed = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    if (!knownValue(parsed))
        return std::nullopt;
    return quoted(parsed);
}

std::optional<QString> CinnamonPanelDomain::write(const std::map<QString, QString>& values,
                                                  const QStringList& resets) {
    if (values.empty() && resets.isEmpty())
        return std::nullopt;
    // Every value and reset is checked before the list is touched, so a refused call changes
    // nothing. Past this loop, values can hold no name but the one key.
    for (const auto& entry : values) {
        if (!canonical(entry.first, entry.second)) {
            return QCoreApplication::translate(
                       "DesktopSettings", "\"%1\" is not a valid value for the setting \"%2\".")
                .arg(entry.second, entry.first);
        }
    }
    for (const QString& name : resets) {
        if (name != key)
            return QCoreApplication::translate(
                       "DesktopSettings", "The desktop does not allow changing the setting \"%1\".")
                .arg(name);
    }
    if (!g_settings_is_writable(d->settings, listKey))
        return QCoreApplication::translate(
                   "DesktopSettings", "The desktop does not allow changing the setting \"%1\".")
            .arg(QLatin1String(listKey));

    // The other panels' entries stay; this panel's is replaced, or returns to its default.
    QStringList entries = d->current();
    const qsizetype i = entryOf(entries, d->panelId);
    // A new value wins when the key is also listed in resets.
    if (const auto it = values.find(key); it != values.end()) {
        // canonical() cannot be empty here, as the loop above accepted the same text. Dropping its
        // first and last character removes the quotes, so 'intel' for panel 2 is stored as
        // 2:intel.
        const QString entry = d->panelId + u':' + canonical(key, it->second)->mid(1).chopped(1);
        if (i < 0)
            entries << entry;
        else
            entries[i] = entry;
    } else {
        // A reset restores the panel's entry from the schema default. A panel the default does not
        // list loses its entry instead: with a default of 1:false, resetting panel 2 removes
        // 2:true.
        const QStringList defaults = d->defaults();
        const qsizetype j = entryOf(defaults, d->panelId);
        if (j >= 0 && i >= 0)
            entries[i] = defaults[j];
        else if (j >= 0)
            entries << defaults[j];
        else if (i >= 0)
            entries.removeAt(i);
    }
    // Clearing the key rather than storing a copy of the default makes userValue() report nothing
    // again. The comparison includes the order of entries.
    if (entries == d->defaults()) {
        g_settings_reset(d->settings, listKey);
        return std::nullopt;
    }
    QList<QByteArray> utf8;
    for (const QString& entry : std::as_const(entries))
        utf8 << entry.toUtf8();
    // These pointers borrow the buffers held in utf8, which must stay alive and unchanged until
    // g_settings_set_strv() returns.
    std::vector<const char*> pointers;
    for (const QByteArray& entry : std::as_const(utf8))
        pointers.push_back(entry.constData());
    // The array carries no length; GLib stops at the null.
    pointers.push_back(nullptr);
    if (!g_settings_set_strv(d->settings, listKey, pointers.data()))
        return QCoreApplication::translate("DesktopSettings",
                                           "The desktop refused the new panel settings.");
    return std::nullopt;
}

void CinnamonPanelDomain::flush() {
    // GSettings may hand writes to its backend asynchronously; this blocks until the pending ones
    // are done.
    g_settings_sync();
}

} // namespace ovelin
