// One calendar and reminders refresh against the real Evolution Data Server (run inside
// tests/platform/eds-session.sh: the _eds suffix), with two calendars holding 500 events in the
// week and two task lists holding 200 open tasks: wall time until both texts are published,
// the longest stretch the main thread was kept from its event loop, and the process's resident
// memory over 1,000 refreshes.

#include "platform/linux/EdsEventStore.h"
#include "services/CalendarService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <unistd.h>

using namespace ovelin;

namespace {

// Both the generators and the completeness checks in refresh() use these two numbers, so changing
// one keeps them in step: two calendars must give at least 500 events, two lists exactly 200
// tasks.
constexpr int kEventsPerCalendar = 250;
constexpr int kTasksPerList = 100;

// Makes the parent directories first, because opening a QFile for writing does not create them. A
// file left by an earlier run is truncated, and a failure to open ends the process.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
}

// Describes one local source to the data server and gives it its contents. The uid ties the two
// halves together: it names the .source key file under XDG_CONFIG_HOME and the data directory
// under XDG_DATA_HOME. Both variables must be set, since the paths are built directly on their
// values.
void seed(const QString& uid, const char* extension, const char* folder, const char* file,
          const QByteArray& components) {
    write(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
              QStringLiteral("/evolution/sources/%1.source").arg(uid),
          QStringLiteral("[Data Source]\nDisplayName=%1\nEnabled=true\nParent=local-stub\n\n"
                         "[%2]\nBackendName=local\n")
              .arg(uid, QLatin1String(extension))
              .toUtf8());
    write(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
              QStringLiteral("/evolution/%1/%2/%3")
                  .arg(QLatin1String(folder), uid, QLatin1String(file)),
          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Ovelin//Bench//EN\r\n" + components +
              "END:VCALENDAR\r\n");
}

// Events spread over the week (every tenth one a daily recurrence that began last month).
QByteArray events(const QString& prefix) {
    QByteArray out;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < kEventsPerCalendar; ++i) {
        // The daily series starts 30 days ago and has 31 occurrences, so its last one falls on
        // today and each series still shows up in the week fetched.
        const bool recurring = i % 10 == 0;
        // Single events stay within today and the next six days, inside the seven days refresh()
        // asks for. For example, i = 13 gives day 6 at 11:31.
        const QDateTime start(recurring ? today.addDays(-30) : today.addDays(i % 7),
                              QTime(8 + i % 10, (i * 7) % 60));
        // The prefix keeps UIDs distinct between the two calendars. The last placeholder brings
        // its own line ending, so a single event gets no blank line there.
        out += QStringLiteral("BEGIN:VEVENT\r\nUID:%1-%2\r\nDTSTAMP:20260101T000000Z\r\n"
                              "SUMMARY:%1 event %2\r\nDTSTART:%3\r\nDURATION:PT30M\r\n%4"
                              "END:VEVENT\r\n")
                   .arg(prefix)
                   .arg(i)
                   .arg(start.toString(QStringLiteral("yyyyMMdd'T'HHmmss")),
                        recurring ? QStringLiteral("RRULE:FREQ=DAILY;COUNT=31\r\n") : QString())
                   .toUtf8();
    }
    return out;
}

QByteArray tasks(const QString& prefix) {
    QByteArray out;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < kTasksPerList; ++i) {
        // Every fourth task has no due date. The others fall 1 to 19 days ahead, so i = 23 is due
        // in 3 days; i % 20 is 0 only where i % 4 is too.
        const QString due = i % 4 == 0 ? QString()
                                       : QStringLiteral("DUE;VALUE=DATE:%1\r\n")
                                             .arg(today.addDays(i % 20).toString("yyyyMMdd"));
        out += QStringLiteral("BEGIN:VTODO\r\nUID:%1-%2\r\nDTSTAMP:20260101T000000Z\r\n"
                              "SUMMARY:%1 task %2\r\n%3END:VTODO\r\n")
                   .arg(prefix)
                   .arg(i)
                   .arg(due)
                   .toUtf8();
    }
    return out;
}

// The second field of statm is the resident size in pages: with 4096-byte pages, 25,000 pages give
// 100,000 KiB. Returns 0 if the file cannot be read.
long residentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

struct Fixture {
    EdsEventStore store;

    // Waits with the event loop running until the store reports full access to events, so no
    // benchmark counts the connection time.
    Fixture() {
        if (!QTest::qWaitFor(
                [this] {
                    return store.accessStatus(EventEntity::event) == EventAccess::fullAccess;
                },
                60000))
            qFatal("EDS did not answer");
    }

    // One refresh of both kinds as the calendar service runs it (the store's fetches, then the
    // service's ordering and texts on the main thread), until both have answered. Returns the
    // longest gap between two turns of the main thread's event loop meanwhile, in milliseconds.
    double refresh() {
        // The callbacks below write to these locals by reference. That holds because the method
        // returns only after both have run, and a timeout ends the process.
        bool eventsIn = false;
        bool tasksIn = false;
        QElapsedTimer gap;
        double longest = 0;
        QTimer beat;
        // A zero interval fires on every turn of the event loop, so the time between two beats is
        // how long the loop was held up.
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        gap.start();
        beat.start();
        const QDate today = QDate::currentDate();
        store.fetchEvents(today.startOfDay(), today.addDays(7).startOfDay(),
                          [&](std::optional<QList<CalendarEvent>> e) {
                              // A lower bound, since a recurring series may yield several
                              // occurrences: each calendar gives 225 single events and at least
                              // one from each of its 25 series.
                              if (!e || e->size() < 2 * kEventsPerCalendar)
                                  qFatal("events missing");
                              benchmark::DoNotOptimize(CalendarService::nextEvent(*e));
                              eventsIn = true;
                          });
        store.fetchIncompleteTasks([&](std::optional<QList<TaskItem>> t) {
            // Tasks do not recur here, so the count must match exactly.
            if (!t || t->size() != 2 * kTasksPerList)
                qFatal("tasks missing");
            benchmark::DoNotOptimize(CalendarService::nextTaskTitle(*t));
            tasksIn = true;
        });
        if (!QTest::qWaitFor([&] { return eventsIn && tasksIn; }, 60000))
            qFatal("EDS did not answer");
        beat.stop();
        return longest;
    }
};

// Functions registered with BENCHMARK receive only the state, so they reach the fixture through
// this pointer. It refers to a local of main and is valid only while the benchmarks run.
Fixture* fixture = nullptr;

void BM_Refresh(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state)
        longest = std::max(longest, fixture->refresh());
    state.counters["main_thread_longest_ms"] = longest;
}
// Much of a refresh is spent waiting on another process, which this process's CPU time would miss,
// hence real time.
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The first 100 refreshes let caches and pools fill, so the growth reported covers only the 900
// after them. The time shown is for all 1,000 together.
void BM_MemoryOver1000Refreshes(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            fixture->refresh();
        const long after100 = residentKiB();
        for (int i = 100; i < 1000; ++i)
            fixture->refresh();
        const long after1000 = residentKiB();
        state.counters["rss_after_100_KiB"] = static_cast<double>(after100);
        state.counters["rss_after_1000_KiB"] = static_cast<double>(after1000);
        state.counters["growth_KiB"] = static_cast<double>(after1000 - after100);
    }
}
BENCHMARK(BM_MemoryOver1000Refreshes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Checked before seeding, so that without a session bus no files are written.
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        qFatal("run inside tests/platform/eds-session.sh");
    // The sources are written before the fixture creates its store and first contacts the server.
    seed(QStringLiteral("bench-a"), "Calendar", "calendar", "calendar.ics", events("A"));
    seed(QStringLiteral("bench-b"), "Calendar", "calendar", "calendar.ics", events("B"));
    seed(QStringLiteral("bench-c"), "Task List", "tasks", "tasks.ics", tasks("C"));
    seed(QStringLiteral("bench-d"), "Task List", "tasks", "tasks.ics", tasks("D"));
    Fixture f;
    fixture = &f;
    f.refresh(); // the calendar factories start on first use
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}
