// What a music player puts on the bus: any player may claim a watched name and send metadata
// of any type. The bytes build a report (status, metadata values of every D-Bus type, nested
// containers, a position); the record made from it must be one a tile can draw.

#include "model/Time.h"
#include "platform/api/MusicPlayers.h"
#include "services/MusicService.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace ovelin;

namespace {

// Hands the fuzz input out front to back. Once it is used up, byte() gives 0, so an input of any
// length, even none, still builds a whole report. The data is borrowed, not copied, and must
// outlive the reader.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return done() ? 0 : data_[at_++]; }
    // A tail shorter than T is filled with zeros: with 01 02 left, a qint32 read on a
    // little-endian machine is 0x0201, 513. Any bit pattern can come out, so a double may be NaN
    // or infinite.
    template <typename T> T number() {
        T value{};
        std::uint8_t bytes[sizeof(T)] = {};
        for (auto& b : bytes)
            b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    QByteArray bytes() {
        const std::size_t n = std::min<std::size_t>(byte(), size_ - std::min(at_, size_));
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), qsizetype(n));
        at_ += n;
        return out;
    }
    QString text() { return QString::fromUtf8(bytes()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The first byte picks the type. The two recursive containers, cases 10 and 11, are offered only
// at depths 0 to 2, which bounds the recursion: byte 23 makes a map at depth 0 (23 % 12 = 11) but
// a quint32 at depth 3 (23 % 10 = 3).
QVariant value(Reader& in, int depth) {
    switch (in.byte() % (depth < 3 ? 12 : 10)) {
    case 0:
        return in.text();
    case 1: {
        QStringList list;
        for (int n = in.byte() % 4; n > 0; --n)
            list << in.text();
        return list;
    }
    case 2:
        return in.number<qint32>();
    case 3:
        return in.number<quint32>();
    case 4:
        return in.number<qint64>();
    case 5:
        return in.number<quint64>();
    case 6:
        return in.number<double>();
    case 7:
        return bool(in.byte() & 1);
    case 8:
        return in.bytes();
    case 9:
        return QVariant();
    case 10: {
        QVariantList list;
        for (int n = in.byte() % 4; n > 0; --n)
            list << value(in, depth + 1);
        return list;
    }
    default: {
        QVariantMap map;
        for (int n = in.byte() % 4; n > 0; --n)
            map.insert(in.text(), value(in, depth + 1));
        return map;
    }
    }
}

const char* const kKeys[] = {"xesam:title",  "xesam:artist",  "mpris:length",
                             "mpris:artUrl", "mpris:trackid", "xesam:album"};

// Never calls back, so reports reach the service only through the direct calls below.
class NoPlayers : public MusicPlayers {
public:
    void read(MusicPlayer, std::function<void(const PlayerReport&)>) override {}
    void send(MusicPlayer, MusicCommand, std::function<void(CommandOutcome)>) override {}
};

// Time stands still, so an input that fails does not depend on when it is run.
class FixedClock : public Clock {
public:
    Instant now() const override { return Instant(std::chrono::seconds(1'700'000'000)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_mpris_metadata";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static NoPlayers players;
    static FixedClock clock;
    // Built once and used for every input in the process; it has no artwork loader.
    static MusicService service(players, nullptr, clock);

    Reader in(data, size);
    PlayerReport report;
    report.outcome = PlayerReport::Outcome(in.byte() % 4);
    report.playbackStatus = in.text();
    // At most seven entries, fewer when the input ends; a repeated key replaces the earlier value.
    for (int n = in.byte() % 8; n > 0 && !in.done(); --n) {
        const std::uint8_t k = in.byte();
        // Most bytes pick a known key, so that the values get past the lookup: 13 gives
        // xesam:artist (13 % 6 = 1). From 200 up the key is free text.
        const QString key = k < 200 ? QString::fromLatin1(kKeys[k % std::size(kKeys)]) : in.text();
        report.metadata.insert(key, value(in, 0));
    }
    if (in.byte() & 1)
        report.position = in.number<double>();

    for (const MusicPlayer player : {MusicPlayer::spotify, MusicPlayer::appleMusic}) {
        const MusicPlayback playback = service.playbackFrom(player, report, clock.now());
        if (const auto& p = playback.progress) {
            // NaN fails every ordered comparison, so the range checks alone would let it through;
            // isfinite catches it.
            if (!std::isfinite(p->duration) || !std::isfinite(p->elapsed) || p->duration <= 0 ||
                p->elapsed < 0 || p->elapsed > p->duration)
                std::abort();
        }
        if (const auto url = service.artworkSource(player, report)) {
            if (player == MusicPlayer::spotify && (url->scheme() != QLatin1String("https") ||
                                                   url->host() != QLatin1String("i.scdn.co")))
                std::abort();
            // For Apple Music this is the only check on the address, and it allows local files.
            if (url->scheme() != QLatin1String("https") && url->scheme() != QLatin1String("file"))
                std::abort();
        }
    }
    return 0;
}
