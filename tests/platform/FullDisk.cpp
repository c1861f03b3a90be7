// Run by full-disk.sh inside a small tmpfs of its own: fills the disk, then saves over an
// existing document. The save must fail, the document must stay whole and the model must tell
// the user; once there is room again the next change is saved.

#include "fakes/FakePlatform.h"
#include "platform/linux/FilePreferencesStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace ovelin;

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return fail("usage: store_full_disk DIR-ON-A-SMALL-TMPFS");
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString path = dir.filePath(QStringLiteral("ovelin/ovelin.preferences.v1.json"));

    FakePlatform platform;
    FilePreferencesStore store(path);
    DockAppModel model({&store, &platform.clock, &platform.screens, &platform.workspace});
    model.setAutoHide(true); // the document as it was before the disk filled up
    const QByteArray before = readFile(path);
    if (before.isEmpty() || model.saveError())
        return fail("the first save did not work");

    QFile filler(dir.filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return fail("cannot create the filler");
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    model.setAutoHide(false);
    if (readFile(path) != before)
        return fail("the document changed on a full disk");
    if (!model.saveError())
        return fail("the failed save was not reported");
    const QStringList left =
        QDir(dir.filePath(QStringLiteral("ovelin"))).entryList(QDir::Files | QDir::Hidden);
    if (left != QStringList{QStringLiteral("ovelin.preferences.v1.json")})
        return fail("temporary files were left behind");

    filler.remove();
    model.setBarSize(100);
    if (readFile(path) == before || model.saveError())
        return fail("the next save after freeing space did not work");
    std::puts("ok: full disk kept the document, reported the failure, and the next save worked");
    return 0;
}
