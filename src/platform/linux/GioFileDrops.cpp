/*
 * Checks dropped files against a desktop entry's types, and trashes or copies them through GIO.
 * For the check, every file's content type must match one of the entry's types, and the loop stops
 * at the first that does not. For a transfer, one heap-allocated Call per file carries the GFile
 * references and the failure callback to the completion function, which ends in Call::finish. All
 * calls share one cancellable and one liveness token, both held by GioFileTransfers::Private.
 */
#include "platform/linux/GioFileDrops.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace ovelin {

namespace {

// An empty type after the query, whether the URL is remote or the query failed, falls through to
// the guess from the base name.
QString contentType(const QUrl& url) {
    const QByteArray uri = url.toEncoded();
    GFile* file = g_file_new_for_uri(uri.constData());
    QString type;
    if (url.isLocalFile()) {
        if (GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                G_FILE_QUERY_INFO_NONE, nullptr, nullptr)) {
            if (const char* t = g_file_info_get_content_type(info))
                type = QString::fromUtf8(t);
            g_object_unref(info);
        }
    }
    if (type.isEmpty()) {
        char* base = g_file_get_basename(file);
        char* guessed = g_content_type_guess(base, nullptr, 0, nullptr);
        type = QString::fromUtf8(guessed);
        g_free(guessed);
        g_free(base);
    }
    g_object_unref(file);
    return type;
}

QString displayName(const QUrl& url) {
    // A URL ending in a slash has an empty fileName(), so the whole URL is shown instead.
    const QString name = url.fileName();
    return name.isEmpty() ? url.toDisplayString() : name;
}

QString messageOf(GError* error) {
    return error ? QString::fromUtf8(error->message) : QString();
}

} // namespace

bool entryAcceptsFiles(const QString& entryFile, const QList<QUrl>& files) {
    if (files.isEmpty())
        return false;
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entryFile.toUtf8().constData());
    if (!info)
        return false;
    const char* const* supported = g_app_info_get_supported_types(G_APP_INFO(info));
    // An entry with no types gives null or an empty array; all then starts false, so the loop
    // below never dereferences a null list.
    bool all = supported && *supported;
    for (const QUrl& url : files) {
        if (!all)
            break;
        const QByteArray type = contentType(url).toUtf8();
        bool taken = false;
        for (const char* const* s = supported; *s && !taken; ++s)
            taken = g_content_type_is_a(type.constData(), *s);
        all = taken;
    }
    g_object_unref(info);
    return all;
}

struct GioFileTransfers::Private {
    // Each call holds this weakly: a callback that comes after this is gone reports nothing.
    std::shared_ptr<int> alive = std::make_shared<int>();
    GCancellable* cancellable = g_cancellable_new();
};

namespace {

struct Call {
    // Tested with lock() before failed runs, since what the callback captured may be gone once the
    // owner is.
    std::weak_ptr<int> alive;
    GioFileTransfers::Failed failed;
    QString name;
    GFile* source = nullptr;
    GFile* target = nullptr;

    ~Call() {
        g_clear_object(&source);
        g_clear_object(&target);
    }
    // Takes ownership of error and deletes the Call, so nothing may touch the Call afterwards. The
    // message is read before the error is cleared.
    void finish(bool done, GError* error) {
        if (!done && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
            if (alive.lock())
                failed(name, messageOf(error));
        }
        g_clear_error(&error);
        delete this;
    }
};

void trashed(GObject* object, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    const bool done = g_file_trash_finish(G_FILE(object), result, &error);
    static_cast<Call*>(data)->finish(done, error);
}

void copied(GObject* object, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    const bool done = g_file_copy_finish(G_FILE(object), result, &error);
    static_cast<Call*>(data)->finish(done, error);
}

} // namespace

GioFileTransfers::GioFileTransfers() : d(std::make_unique<Private>()) {}

GioFileTransfers::~GioFileTransfers() {
    // Cancelling does not wait: the callbacks still arrive later, and each frees its own Call.
    g_cancellable_cancel(d->cancellable);
    g_object_unref(d->cancellable);
}

void GioFileTransfers::trash(const QList<QUrl>& files, const Failed& failed) {
    for (const QUrl& url : files) {
        auto* call = new Call{d->alive, failed, displayName(url)};
        call->source = g_file_new_for_uri(url.toEncoded().constData());
        g_file_trash_async(call->source, G_PRIORITY_DEFAULT, d->cancellable, trashed, call);
    }
}

void GioFileTransfers::copyInto(const QString& folder, const QList<QUrl>& files,
                                const Failed& failed) {
    GFile* into = g_file_new_for_path(folder.toUtf8().constData());
    for (const QUrl& url : files) {
        auto* call = new Call{d->alive, failed, displayName(url)};
        call->source = g_file_new_for_uri(url.toEncoded().constData());
        char* base = g_file_get_basename(call->source);
        call->target = g_file_get_child(into, base);
        g_free(base);
        // Without the overwrite flag an existing target makes the copy fail, which reaches failed
        // with GIO's message. The two nulls are the progress callback and its data.
        g_file_copy_async(call->source, call->target, G_FILE_COPY_NONE, G_PRIORITY_DEFAULT,
                          d->cancellable, nullptr, nullptr, copied, call);
    }
    g_object_unref(into);
}

} // namespace ovelin
