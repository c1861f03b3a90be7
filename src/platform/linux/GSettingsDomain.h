#pragma once

#include "platform/api/PreferenceDomain.h"

#include <memory>

namespace ovelin {

// A GSettings schema as a preference domain, written through the default backend (dconf in a
// desktop session). Values are GVariant text of the schema's types, printed with a type
// annotation where the text alone would be ambiguous (the dconf dump notation).
class GSettingsDomain final : public PreferenceDomain {
public:
    // Nothing when the schema is not installed (g_settings_new would abort the process). A
    // relocatable schema needs the path of one copy ("/org/mate/panel/toplevels/bottom/");
    // a schema with a path of its own takes none.
    static std::unique_ptr<GSettingsDomain> open(const QString& schemaId,
                                                 const QString& path = QString());
    static bool validRelocation(const QString& path);
    ~GSettingsDomain() override;

    QString path() const override;
    bool hasKey(const QString& key) const override;
    std::optional<QString> userValue(const QString& key) const override;
    // The value in effect: the user's, else the default; nothing for a key the schema lacks.
    std::optional<QString> effectiveValue(const QString& key) const;
    std::optional<QString> canonical(const QString& key, const QString& text) const override;
    std::optional<QString> write(const std::map<QString, QString>& values,
                                 const QStringList& resets) override;
    void flush() override;

private:
    struct Handles;
    explicit GSettingsDomain(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> d;
};

} // namespace ovelin
