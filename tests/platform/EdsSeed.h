/*
 * Builds iCalendar text and source key files, writes them under the XDG directories named in the
 * environment, and can also change a calendar that is already being served. component() wraps
 * property lines in one object, calendarFile() joins such objects into a calendar, and write()
 * puts the text on disk, as seedSource() does for the source that names it. addObject() goes
 * through the registry and a calendar client instead, so programs reading that calendar see the
 * change.
 */
#pragma once

// Calendars and task lists as GNOME Calendar or Evolution save them, written before the EDS
// registry of eds-session.sh starts.

#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace ovelin::eds {

// No zone suffix is written, so iCalendar reads a floating local time: 09:00 on 2 March 2026 gives
// 20260302T090000.
inline QString stamp(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}
inline QString day(const QDate& d) {
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// A failed ASSERT returns from this helper only; the calling test is marked failed but runs on.
inline void write(const QString& path, const QString& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

inline QString calendarFile(const QStringList& components) {
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Ovelin//Test//EN\r\n") +
           components.join(QString()) + QStringLiteral("END:VCALENDAR\r\n");
}

// Lines come without line endings and go in unescaped.
inline QString component(const char* kind, const QString& uid, const QStringList& lines) {
    QString text = QStringLiteral("BEGIN:%1\r\nUID:%2\r\nDTSTAMP:20260101T000000Z\r\n")
                       .arg(QLatin1String(kind), uid);
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text + QStringLiteral("END:%1\r\n").arg(QLatin1String(kind));
}

inline QString dataDir() {
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/evolution/");
}

// A local source as GNOME Calendar or Evolution saves it.
inline void seedSource(const QString& uid, const char* extension, const QString& name) {
    write(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
              QStringLiteral("/evolution/sources/%1.source").arg(uid),
          QStringLiteral("[Data Source]\nDisplayName=%1\nEnabled=true\nParent=local-stub\n\n"
                         "[%2]\nBackendName=local\n")
              .arg(name, QLatin1String(extension)));
}

// Adds an event or task as another program (GNOME Calendar, Evolution) would, through a client
// of its own.
inline void addObject(const char* sourceUid, ECalClientSourceType type, const QString& object) {
    GError* error = nullptr;
    ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
    ASSERT_TRUE(registry) << (error ? error->message : "");
    ESource* source = e_source_registry_ref_source(registry, sourceUid);
    g_object_unref(registry);
    ASSERT_TRUE(source);
    // The timeout of -1 means not waiting for the backend to report itself connected.
    EClient* client =
        e_cal_client_connect_sync(source, type, static_cast<guint32>(-1), nullptr, &error);
    g_object_unref(source);
    ASSERT_TRUE(client) << (error ? error->message : "");
    ICalComponent* component = i_cal_component_new_from_string(object.toUtf8().constData());
    ASSERT_TRUE(component);
    // The result is kept so that both references are dropped before the assertion can return.
    const bool created = e_cal_client_create_object_sync(
        E_CAL_CLIENT(client), component, E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr, &error);
    g_object_unref(component);
    g_object_unref(client);
    ASSERT_TRUE(created) << (error ? error->message : "");
}

} // namespace ovelin::eds
