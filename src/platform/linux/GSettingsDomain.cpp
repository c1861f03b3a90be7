/*
 * Reads, checks and writes the keys of one GSettings schema, with values passed as GVariant text.
 * GLib ends the process on a missing schema, a malformed path or an unknown key, so the code tests
 * for these first. Handles::parse() is the one way from text to value: canonical() prints its
 * result back, and write() checks a whole set of changes with it before anything is changed.
 */
#include "platform/linux/GSettingsDomain.h"

#include <QCoreApplication>
#include <gio/gio.h>

#include <vector>

namespace ovelin {

namespace {

// With TRUE the text carries its type where needed: an unsigned 5 prints as "uint32 5", an int32
// as "5". The caller keeps its reference to the value.
QString printed(GVariant* value) {
    gchar* text = g_variant_print(value, TRUE);
    QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

} // namespace

struct GSettingsDomain::Handles {
    GSettingsSchema* schema = nullptr;
    GSettings* settings = nullptr;
    QByteArray path; // "/org/…/", where the settings live

    ~Handles() {
        if (settings)
            g_object_unref(settings);
        if (schema)
            g_settings_schema_unref(schema);
    }

    // The text parsed as a value the key accepts (its type, and its range or choices when the
    // schema names one); a new reference, or null.
    GVariant* parse(const QString& key, const QString& text) const {
        const QByteArray name = key.toUtf8();
        if (!g_settings_schema_has_key(schema, name.constData()))
            return nullptr;
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, name.constData());
        const QByteArray utf8 = text.toUtf8();
        // Parsing against the key's own type lets the short form work: "5" becomes a uint32 for a
        // uint32 key. Text that doesn't fit the type gives null.
        GVariant* value = g_variant_parse(g_settings_schema_key_get_value_type(schemaKey),
                                          utf8.constData(), nullptr, nullptr, nullptr);
        if (value) {
            g_variant_ref_sink(value);
            // The right type alone isn't enough: with a range of 8 to 64, 100 parses but is
            // refused here.
            if (!g_settings_schema_key_range_check(schemaKey, value)) {
                g_variant_unref(value);
                value = nullptr;
            }
        }
        g_settings_schema_key_unref(schemaKey);
        return value;
    }
};

GSettingsDomain::GSettingsDomain(std::unique_ptr<Handles> handles) : d(std::move(handles)) {}

// Defaulted here because unique_ptr needs the full Handles to delete it, and the header only
// declares it.
GSettingsDomain::~GSettingsDomain() = default;

std::unique_ptr<GSettingsDomain> GSettingsDomain::open(const QString& schemaId,
                                                       const QString& path) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->schema = g_settings_schema_source_lookup(source, schemaId.toUtf8().constData(), TRUE);
    if (!handles->schema)
        return nullptr;
    // A relocatable schema has settings only at a path given; a fixed one only at its own.
    const char* fixed = g_settings_schema_get_path(handles->schema);
    // A path given for a fixed schema is refused, and so is an empty path for a relocatable one,
    // since validRelocation() wants a leading slash.
    if (fixed ? !path.isEmpty() : !validRelocation(path))
        return nullptr;
    handles->path = fixed ? QByteArray(fixed) : path.toUtf8();
    handles->settings =
        g_settings_new_full(handles->schema, nullptr, fixed ? nullptr : handles->path.constData());
    return std::unique_ptr<GSettingsDomain>(new GSettingsDomain(std::move(handles)));
}

bool GSettingsDomain::validRelocation(const QString& path) {
    // g_settings_new_full aborts on a malformed path: "/a/b/", no empty parts.
    return path.startsWith(u'/') && path.endsWith(u'/') && !path.contains(QLatin1String("//"));
}

// "/org/mate/panel/" becomes "org/mate/panel", and a lone "/" becomes empty.
QString GSettingsDomain::path() const {
    QString path = QString::fromUtf8(d->path);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool GSettingsDomain::hasKey(const QString& key) const {
    return g_settings_schema_has_key(d->schema, key.toUtf8().constData());
}

std::optional<QString> GSettingsDomain::userValue(const QString& key) const {
    if (!hasKey(key))
        return std::nullopt;
    // Null means the user has set nothing, so the caller can't tell an unset key from an unknown
    // one.
    GVariant* value = g_settings_get_user_value(d->settings, key.toUtf8().constData());
    if (!value)
        return std::nullopt;
    QString text = printed(value);
    g_variant_unref(value);
    return text;
}

std::optional<QString> GSettingsDomain::effectiveValue(const QString& key) const {
    if (!hasKey(key))
        return std::nullopt;
    GVariant* value = g_settings_get_value(d->settings, key.toUtf8().constData());
    QString text = printed(value);
    g_variant_unref(value);
    return text;
}

// Brings different spellings of a value to one text: for a uint32 key both "5" and "uint32 5" come
// back as "uint32 5".
std::optional<QString> GSettingsDomain::canonical(const QString& key, const QString& text) const {
    GVariant* value = d->parse(key, text);
    if (!value)
        return std::nullopt;
    QString result = printed(value);
    g_variant_unref(value);
    return result;
}

std::optional<QString> GSettingsDomain::write(const std::map<QString, QString>& values,
                                              const QStringList& resets) {
    // Check everything first so a refused key leaves every other one as it was.
    std::vector<std::pair<QByteArray, GVariant*>> parsed;
    auto release = [&parsed] {
        for (auto& entry : parsed)
            g_variant_unref(entry.second);
    };
    std::optional<QString> refused;
    for (const auto& [key, text] : values) {
        GVariant* value = d->parse(key, text);
        if (!value) {
            refused = QCoreApplication::translate(
                          "DesktopSettings", "\"%1\" is not a valid value for the setting \"%2\".")
                          .arg(text, key);
            break;
        }
        parsed.emplace_back(key.toUtf8(), value);
    }
    QList<QByteArray> resetNames;
    for (const QString& key : resets)
        resetNames.append(key.toUtf8());
    if (!refused) {
        // parse() has already turned down unknown keys among the values; the resets below need
        // that check themselves. Neither loop stops at a refusal, so the message names the last
        // refused key.
        for (const auto& entry : parsed) {
            if (!g_settings_is_writable(d->settings, entry.first.constData()))
                refused = QString::fromUtf8(entry.first);
        }
        for (const QByteArray& name : resetNames) {
            if (!g_settings_schema_has_key(d->schema, name.constData()) ||
                !g_settings_is_writable(d->settings, name.constData()))
                refused = QString::fromUtf8(name);
        }
        if (refused)
            refused =
                QCoreApplication::translate(
                    "DesktopSettings", "The desktop does not allow changing the setting \"%1\".")
                    .arg(*refused);
    }
    if (refused) {
        release();
        return refused;
    }

    // Delay-apply mode hands all changes to the backend together.
    g_settings_delay(d->settings);
    bool written = true;
    // The call stands before "&& written", so it runs for every value even after one has failed.
    for (const auto& entry : parsed)
        written =
            g_settings_set_value(d->settings, entry.first.constData(), entry.second) && written;
    for (const QByteArray& name : resetNames)
        g_settings_reset(d->settings, name.constData());
    release();
    // Reverting drops all the values and resets still held back, so a failure leaves the stored
    // settings as they were.
    if (!written) {
        g_settings_revert(d->settings);
        return QCoreApplication::translate("DesktopSettings",
                                           "The desktop refused the new dock settings.");
    }
    g_settings_apply(d->settings);
    return std::nullopt;
}

// Applied changes may reach storage later; this blocks until they are written, which matters when
// the process is about to exit. It covers the whole default backend, not just this schema.
void GSettingsDomain::flush() {
    g_settings_sync();
}

} // namespace ovelin
