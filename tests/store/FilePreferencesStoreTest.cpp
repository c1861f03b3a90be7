/*
 * Runs the file-backed preferences store against real files in a temporary folder that is removed
 * after each test. The tests follow a load and save cycle and then read the folder directly, to
 * check the document, the backups kept beside it and the result reported on failure.
 */
#include "platform/linux/FilePreferencesStore.h"
#include "model/PreferencesJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first and replaces existing content. A failed ASSERT_TRUE leaves only
// this helper, so the calling test carries on.
void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray validDocument() {
    return *PreferencesJson::encode(DockPreferences());
}

} // namespace

TEST(FilePreferencesStore, MissingFileThenSaveCreatesItWhole) {
    QTemporaryDir dir;
    // The ovelin folder does not exist yet, so save() has to create it as well as the file.
    const QString path = dir.filePath("ovelin/ovelin.preferences.v1.json");
    FilePreferencesStore store(path);
    EXPECT_FALSE(store.load());
    ASSERT_TRUE(store.save(validDocument()));
    EXPECT_EQ(readFile(path), validDocument());
    EXPECT_EQ(store.load(), validDocument());
    // Nothing but the document is left behind (no temporary or backup files).
    EXPECT_EQ(QDir(dir.filePath("ovelin")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"ovelin.preferences.v1.json"});
}

TEST(FilePreferencesStore, UndecodableDocumentIsKeptBesideTheNewOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ovelin.preferences.v1.json");
    // The last literal is cut short, which makes the whole document undecodable.
    const QByteArray handEdited = R"({"setupComplete": true, "autoHide": tru})";
    writeFile(path, handEdited);

    FilePreferencesStore store(path);
    EXPECT_EQ(store.load(), handEdited); // the caller decides it is unusable
    ASSERT_TRUE(store.save(validDocument()));
    EXPECT_EQ(readFile(path), validDocument());
    EXPECT_EQ(store.backupPath(), path + ".corrupt");
    EXPECT_EQ(readFile(path + ".corrupt"), handEdited);

    // Later saves replace the now valid document without further backups.
    ASSERT_TRUE(store.save(validDocument()));
    // The two files are the document and its single .corrupt backup.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // An older backup is never overwritten.
    writeFile(path, "garbage");
    // A fresh store meets the new garbage with .corrupt already taken, so its backup has to go to
    // .corrupt-2.
    FilePreferencesStore again(path);
    again.load();
    ASSERT_TRUE(again.save(validDocument()));
    EXPECT_EQ(readFile(path + ".corrupt"), handEdited);
    EXPECT_EQ(readFile(path + ".corrupt-2"), "garbage");
}

TEST(FilePreferencesStore, UnwritableLocationReportsFailure) {
    QTemporaryDir dir;
    // A regular file stands where the parent folder would be, so the folder cannot be created
    // whatever the user's permissions are.
    writeFile(dir.filePath("blocker"), "a file where a folder should be");
    FilePreferencesStore store(dir.filePath("blocker/ovelin.preferences.v1.json"));
    EXPECT_FALSE(store.save(validDocument()));
}
