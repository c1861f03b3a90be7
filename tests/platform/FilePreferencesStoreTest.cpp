#include "platform/linux/FilePreferencesStore.h"
#include "model/PreferencesJson.h"
#include "platform/linux/XdgPaths.h"
#include "services/PreferencesDocument.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ovelin;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    const QByteArray handEdited = R"({"setupComplete": true, "autoHide": tru})";
    writeFile(path, handEdited);

    FilePreferencesStore store(path);
    EXPECT_EQ(store.load(), handEdited); // the caller decides it is unusable
    ASSERT_TRUE(store.save(validDocument()));
    EXPECT_EQ(readFile(path), validDocument());
    EXPECT_EQ(store.keptCopyLocation(), path + ".corrupt");
    EXPECT_EQ(readFile(path + ".corrupt"), handEdited);

    // Later saves replace the now valid document without further backups.
    ASSERT_TRUE(store.save(validDocument()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // An older backup is never overwritten.
    writeFile(path, "garbage");
    FilePreferencesStore again(path);
    again.load();
    ASSERT_TRUE(again.save(validDocument()));
    EXPECT_EQ(readFile(path + ".corrupt"), handEdited);
    EXPECT_EQ(readFile(path + ".corrupt-2"), "garbage");
}

// A hand edit that broke the file: it stays as it is while Ovelin runs by itself, and the
// user's first change keeps it beside the new document, where the notice says it is.
TEST(FilePreferencesStore, UnreadableDocumentStaysUntilTheFirstChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ovelin/ovelin.preferences.v1.json");
    const QByteArray handEdited = "{\n  \"autoHide\": false,\n}\n";
    writeFile(path, handEdited);
    FilePreferencesStore store(path);
    PreferencesDocument document(store);
    document.addDisplays({"DP-1"}, "DP-1", fromUnixSeconds(0));
    document.flush();
    EXPECT_EQ(readFile(path), handEdited);
    ASSERT_TRUE(document.notice());
    EXPECT_TRUE(document.notice()->detail.contains(path + ", line 2, column 20"))
        << document.notice()->detail.toStdString();
    EXPECT_TRUE(document.notice()->detail.contains(path + ".corrupt"));

    document.edit([](DockPreferences& p) { p.autoHide = false; });
    EXPECT_EQ(readFile(path + ".corrupt"), handEdited);
    const auto written = PreferencesJson::decode(readFile(path));
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->autoHide);
    EXPECT_TRUE(written->displays.contains("DP-1"));
    EXPECT_TRUE(document.notice()->detail.contains("kept as " + path + ".corrupt"));
}

// A value this version cannot use is replaced on the next save, so the file as it was is kept
// first; unknown entries are written back and need no copy.
TEST(FilePreferencesStore, APartlyReadDocumentIsKeptBeforeItsFirstRewrite) {
    QJsonObject base = QJsonDocument::fromJson(validDocument()).object();
    QJsonObject display = *PreferencesJson::encodeDisplay(DockDisplayPreferences());
    const auto withDisplay = [&](const char* key, QJsonValue value) {
        QJsonObject o = base;
        QJsonObject d = display;
        d.insert(QLatin1String(key), value);
        o.insert("displays", QJsonObject{{"DP-1", d}});
        return QJsonDocument(o).toJson();
    };
    const struct {
        const char* name;
        QByteArray document;
        bool copied;
    } cases[] = {
        {"unknown position", withDisplay("position", "top"), true},
        {"unknown widget", withDisplay("widgets", QJsonArray{"timer", "clock"}), false},
        {"unknown key", withDisplay("cornerRadius", 12), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("ovelin.preferences.v1.json");
        writeFile(path, c.document);
        FilePreferencesStore store(path);
        ASSERT_EQ(store.load(), c.document);
        EXPECT_EQ(store.keptCopyLocation().isEmpty(), !c.copied);
        ASSERT_TRUE(store.save(validDocument()));
        EXPECT_EQ(QFileInfo::exists(path + ".corrupt"), c.copied);
        if (c.copied) {
            EXPECT_EQ(readFile(path + ".corrupt"), c.document);
        }
    }
}

TEST(FilePreferencesStore, UnwritableLocationReportsFailure) {
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "a file where a folder should be");
    FilePreferencesStore store(dir.filePath("blocker/ovelin.preferences.v1.json"));
    EXPECT_FALSE(store.save(validDocument()));
}

// A disk that fills up during the write: every write past a few bytes fails (RLIMIT_FSIZE
// stands for ENOSPC without needing a mount). The old document must survive whole, the save
// must report the failure, and nothing may be left behind.
TEST(FilePreferencesStore, WriteFailureKeepsThePreviousDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ovelin.preferences.v1.json");
    FilePreferencesStore store(path);
    ASSERT_TRUE(store.save(validDocument()));
    DockPreferences changed;
    changed.setupComplete = true;
    const QByteArray next = *PreferencesJson::encode(changed);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved = store.save(next);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), validDocument());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"ovelin.preferences.v1.json"});
    // Once there is room again the next save writes the new document.
    ASSERT_TRUE(store.save(next));
    EXPECT_EQ(readFile(path), next);
}

TEST(FilePreferencesStore, SymbolicLinkKeepsPointingAtTheReplacedDocument) {
    QTemporaryDir dir;
    const QString real = dir.filePath("dotfiles/ovelin.json");
    writeFile(real, validDocument());
    const QString path = dir.filePath("ovelin.preferences.v1.json");
    ASSERT_TRUE(QFile::link(real, path));
    FilePreferencesStore store(path);
    DockPreferences changed;
    changed.setupComplete = true;
    ASSERT_TRUE(store.save(*PreferencesJson::encode(changed)));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readFile(real), *PreferencesJson::encode(changed));
}

// Where the document goes follows the XDG base-directory rules whatever the environment says.
TEST(FilePreferencesStore, DefaultPathFollowsTheXdgRules) {
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadHome = qEnvironmentVariableIsSet("HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QString passwdHome = [] {
        qunsetenv("HOME");
        return XdgPaths::home();
    }();
    ASSERT_TRUE(QDir::isAbsolutePath(passwdHome));
    ASSERT_NE(passwdHome, "/") << "the test user needs a home directory";

    const struct {
        const char* home;   // nullptr: unset
        const char* config; // nullptr: unset
        QString expected;
    } cases[] = {
        {"/home/ann", "/srv/conf", "/srv/conf/ovelin/ovelin.preferences.v1.json"},
        {"/home/ann", nullptr, "/home/ann/.config/ovelin/ovelin.preferences.v1.json"},
        {"/home/ann", "", "/home/ann/.config/ovelin/ovelin.preferences.v1.json"},
        {"/home/ann", "relative/conf", "/home/ann/.config/ovelin/ovelin.preferences.v1.json"},
        {nullptr, nullptr, passwdHome + "/.config/ovelin/ovelin.preferences.v1.json"},
        {"", "conf", passwdHome + "/.config/ovelin/ovelin.preferences.v1.json"},
        {"relative-home", nullptr, passwdHome + "/.config/ovelin/ovelin.preferences.v1.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.home ? c.home : "(unset)") << " " << (c.config ? c.config : "(unset)"));
        c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
        c.config ? qputenv("XDG_CONFIG_HOME", c.config) : qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(FilePreferencesStore::defaultPath(), c.expected);
    }
    hadHome ? qputenv("HOME", savedHome) : qunsetenv("HOME");
    hadConfig ? qputenv("XDG_CONFIG_HOME", savedConfig) : qunsetenv("XDG_CONFIG_HOME");
}

// A process killed at any moment of a burst of saves leaves a complete old or new document,
// never a mixture or an empty file.
TEST(FilePreferencesStore, KilledDuringABurstOfSavesLeavesAWholeDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ovelin.preferences.v1.json");
    // Documents of different lengths, so a torn write could not pass for one of them.
    QList<QByteArray> documents;
    for (int i = 0; i < 4; ++i) {
        DockPreferences p;
        p.manualWeatherCity = QString(100 + 3000 * i, QLatin1Char('a' + i));
        documents.append(*PreferencesJson::encode(p));
    }
    {
        FilePreferencesStore first(path);
        ASSERT_TRUE(first.save(documents[0]));
    }
    std::srand(15);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePreferencesStore store(path);
            for (int i = 0; i < 200; ++i)
                store.save(documents[i % documents.size()]);
            _exit(0);
        }
        // Fault injection, not synchronisation: a different moment of the burst each round.
        usleep(useconds_t(std::rand() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray onDisk = readFile(path);
        ASSERT_TRUE(documents.contains(onDisk))
            << "round " << round << ": " << onDisk.size() << " bytes";
    }
}
