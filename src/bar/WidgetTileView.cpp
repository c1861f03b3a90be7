#include "bar/WidgetTileView.h"

#include "bar/Buttons.h"
#include "bar/Symbols.h"
#include "bar/TilePainting.h"
#include "model/WeatherAppearance.h"
#include "services/DockAppModel.h"

#include <QDateTime>
#include <QEnterEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ovelin {

namespace tiletext {

QString timerText(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

int timerSeconds(double remaining) {
    if (!std::isfinite(remaining) || remaining <= 0)
        return 0;
    return static_cast<int>(std::min(std::ceil(remaining), 1e9));
}

QString timerRingText(const QString& phaseName, int seconds) {
    return QStringLiteral("%1, %2 minutes %3 seconds remaining")
        .arg(phaseName)
        .arg(seconds / 60)
        .arg(seconds % 60);
}

QString temperatureText(double temperature) {
    const double rounded = std::isfinite(temperature) ? std::round(temperature) : 0;
    return QLocale().toString(static_cast<qlonglong>(rounded)) + QStringLiteral("°");
}

QString tileName(DockWidget widget) {
    switch (widget) {
    case DockWidget::calendar:
        return QStringLiteral("Calendar");
    case DockWidget::music:
        return QStringLiteral("Spotify");
    case DockWidget::appleMusic:
        return QStringLiteral("Apple Music");
    case DockWidget::weather:
        return QStringLiteral("Weather");
    case DockWidget::reminders:
        return QStringLiteral("Reminders");
    case DockWidget::timer:
        return QStringLiteral("Pomodoro");
    case DockWidget::activity:
        return QStringLiteral("Activity");
    }
    return {};
}

QString compactStatus(DockWidget widget, const QString& status) {
    const QString name = tileName(widget);
    if (status == name + QStringLiteral(" permission needed"))
        return QStringLiteral("Access needed");
    if (status == name + QStringLiteral(" access denied"))
        return QStringLiteral("Access denied");
    return status;
}

double segmentOpacity(double value, int i, int n) {
    const double x = value / 100.0 * n - i;
    if (!(x >= 0))
        return 0.15;
    return 0.15 + 0.85 * std::min(x, 1.0);
}

QColor accentColor(DockWidget widget) {
    static constexpr const char* kAccents[] = {"F4ACA1", "84CBAA", "F58FA7", "F5C578",
                                               "C6B7E9", "F5C578", "86CFB2"};
    return toQColor(parseHexColor(QString::fromLatin1(kAccents[static_cast<int>(widget)]), 1),
                    Qt::white);
}

} // namespace tiletext

namespace {

const QColor kSecondary(174, 182, 198);
const QColor kBreakColor = QColor::fromRgbF(0.49f, 0.81f, 0.74f);
const QColor kRamColor = QColor::fromRgbF(0.58f, 0.71f, 0.92f);

std::optional<MusicPlayer> playerOf(DockWidget widget) {
    if (widget == DockWidget::music)
        return MusicPlayer::spotify;
    if (widget == DockWidget::appleMusic)
        return MusicPlayer::appleMusic;
    return std::nullopt;
}

QString phaseName(const PomodoroSession& s) {
    return s.phase == PomodoroSession::Phase::focus ? QStringLiteral("Focus")
                                                    : QStringLiteral("Break");
}

// Positions items of the given lengths along one axis, centred in [start, start + room).
QList<double> centredRun(const QList<double>& lengths, double spacing, double start, double room) {
    double total = spacing * std::max<qsizetype>(0, lengths.size() - 1);
    for (double l : lengths)
        total += l;
    double pos = start + (room - total) / 2;
    QList<double> starts;
    for (double l : lengths) {
        starts << pos;
        pos += l + spacing;
    }
    return starts;
}

} // namespace

WidgetTileView::WidgetTileView(DockAppModel& model, Animator& animator, DockWidget widget,
                               QWidget* parent)
    : QWidget(parent), model_(model), widget_(widget), accent_(tiletext::accentColor(widget)),
      fade_(animator, [this] { update(); }) {
    setAttribute(Qt::WA_Hover, false);
    auto refreshOn = [this](auto signal) { connect(&model_, signal, this, [this] { refresh(); }); };
    switch (widget_) {
    case DockWidget::timer:
        refreshOn(&DockAppModel::timerRemainingChanged);
        refreshOn(&DockAppModel::preferencesChanged);
        for (int i = 0; i < 2; ++i)
            actions_ << new SymbolButton(model_, animator, this);
        ring_ = new QWidget(this);
        ring_->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case DockWidget::weather:
        refreshOn(&DockAppModel::weatherReadingChanged);
        refreshOn(&DockAppModel::weatherSummaryChanged);
        break;
    case DockWidget::activity:
        refreshOn(&DockAppModel::cpuLoadChanged);
        refreshOn(&DockAppModel::memoryUsageChanged);
        refreshOn(&DockAppModel::networkRateChanged);
        break;
    case DockWidget::music:
    case DockWidget::appleMusic:
        refreshOn(&DockAppModel::musicPlaybackChanged);
        for (int i = 0; i < 3; ++i)
            actions_ << new SymbolButton(model_, animator, this);
        setAccessibleName(tiletext::tileName(widget_));
        progress_ = new QWidget(this);
        progress_->setAttribute(Qt::WA_TransparentForMouseEvents);
        progress_->setAccessibleName(QStringLiteral("Track progress"));
        progressTimer_.setInterval(1000);
        connect(&progressTimer_, &QTimer::timeout, this, [this] { update(); });
        break;
    case DockWidget::calendar:
        refreshOn(&DockAppModel::calendarSummaryChanged);
        refreshOn(&DockAppModel::hasCalendarAccessChanged);
        break;
    case DockWidget::reminders:
        refreshOn(&DockAppModel::remindersSummaryChanged);
        refreshOn(&DockAppModel::hasRemindersAccessChanged);
        break;
    }
    refresh();
}

WidgetTileView::~WidgetTileView() = default;

void WidgetTileView::setLook(bool vertical, const Palette& palette, const QColor& border) {
    const QColor fill = toQColor(parseHexColor(QString::fromLatin1(palette.widget), 1), Qt::black);
    if (vertical == vertical_ && fill == fill_ && border == border_)
        return;
    vertical_ = vertical;
    fill_ = fill;
    border_ = border;
    placeActions();
    update();
}

bool WidgetTileView::isWholeTileButton() const {
    return widget_ == DockWidget::weather || widget_ == DockWidget::calendar ||
           widget_ == DockWidget::reminders;
}

QString WidgetTileView::ringText() const {
    return ring_ ? ring_->accessibleName() : QString();
}

MusicPlayback WidgetTileView::playback() const {
    const auto player = playerOf(widget_);
    if (player && model_.musicPlayback().contains(*player))
        return model_.musicPlayback().value(*player);
    return MusicPlayback::status(QStringLiteral("Not playing"));
}

void WidgetTileView::refresh() {
    switch (widget_) {
    case DockWidget::timer: {
        const PomodoroSession s = model_.preferences().resolvedPomodoroSession();
        const QString name = phaseName(s);
        if (s.isRunning()) {
            actions_[0]->set(QStringLiteral("Pause ") + name, QStringLiteral("pause.fill"), accent_,
                             [this] { model_.pauseTimer(); });
        } else {
            const QString verb =
                s.pausedRemaining ? QStringLiteral("Resume ") : QStringLiteral("Start ");
            actions_[0]->set(verb + name, QStringLiteral("play.fill"), accent_,
                             [this] { model_.startTimer(); });
        }
        actions_[1]->set(QStringLiteral("Reset ") + name, QStringLiteral("arrow.counterclockwise"),
                         accent_, [this] { model_.resetTimer(); });
        ring_->setAccessibleName(
            tiletext::timerRingText(name, tiletext::timerSeconds(model_.timerRemaining())));
        break;
    }
    case DockWidget::weather: {
        const auto reading = model_.weatherReading();
        if (reading) {
            setToolTip(QStringLiteral("Weather: ") +
                       tiletext::temperatureText(reading->temperature) + QStringLiteral(" ") +
                       weatherAppearance(reading->code).label);
        } else {
            setToolTip(QStringLiteral("Weather:  ") + model_.weatherSummary());
        }
        break;
    }
    case DockWidget::activity: {
        auto whole = [](double v) {
            return std::isfinite(v) ? QString::number(static_cast<qlonglong>(std::trunc(v)))
                                    : QStringLiteral("0");
        };
        setToolTip(QStringLiteral("Activity: CPU %1%, RAM %2%, %3 KB/s")
                       .arg(whole(model_.cpuLoad()), whole(model_.memoryUsage()),
                            whole(model_.networkRate() / 1024)));
        break;
    }
    case DockWidget::music:
    case DockWidget::appleMusic: {
        const MusicPlayer player = *playerOf(widget_);
        const MusicPlayback pb = playback();
        QStringList parts{displayName(player), pb.title};
        if (pb.artist)
            parts << *pb.artist;
        setToolTip(parts.join(QStringLiteral(" \u00B7 ")));
        auto send = [this, player](MusicCommand command) {
            return [this, player, command] { model_.controlMusic(player, command); };
        };
        actions_[0]->set(QStringLiteral("Previous track"), QStringLiteral("backward.fill"), accent_,
                         send(MusicCommand::previous));
        actions_[1]->set(pb.isPlaying ? QStringLiteral("Pause") : QStringLiteral("Play"),
                         pb.isPlaying ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"),
                         accent_, send(MusicCommand::playPause));
        actions_[2]->set(QStringLiteral("Next track"), QStringLiteral("forward.fill"), accent_,
                         send(MusicCommand::next));
        // The bar moves between refreshes only while a track plays.
        if (pb.isPlaying && pb.progress)
            progressTimer_.start();
        else
            progressTimer_.stop();
        // Without progress the bar is invisible and hidden from accessibility.
        progress_->setVisible(pb.progress.has_value());
        const QByteArray key = pb.artworkData.value_or(QByteArray());
        if (key != artworkKey_) {
            artworkKey_ = key;
            artwork_ = QPixmap();
            if (!key.isEmpty())
                artwork_.loadFromData(key);
        }
        break;
    }
    case DockWidget::calendar:
        setToolTip(model_.calendarSummary());
        break;
    case DockWidget::reminders:
        setToolTip(model_.remindersSummary());
        break;
    }
    update();
}

QRectF WidgetTileView::contentRect() const {
    const double side = vertical_ ? 3 : 8;
    return QRectF(rect()).adjusted(side, 3, -side, -3);
}

QRectF WidgetTileView::timerLayout(QRectF r, QRectF* ring, QRectF* name, QRectF* controls) const {
    const QFont nameFont = barFont(10, QFont::DemiBold);
    const double nameWidth = std::min(textWidth(nameFont, QStringLiteral("Focus")) + 2, r.width());
    const double nameHeight = 13;
    if (vertical_) {
        const auto ys = centredRun({36, nameHeight, 17}, 3, r.top(), r.height());
        *ring = QRectF(r.center().x() - 18, ys[0], 36, 36);
        *name = QRectF(r.left(), ys[1], r.width(), nameHeight);
        *controls = QRectF(r.center().x() - 14, ys[2], 28, 17);
    } else {
        const auto xs = centredRun({36, nameWidth, 17}, 3, r.left(), r.width());
        *ring = QRectF(xs[0], r.center().y() - 18, 36, 36);
        *name = QRectF(xs[1], r.center().y() - nameHeight / 2, nameWidth, nameHeight);
        *controls = QRectF(xs[2], r.center().y() - 17.5, 17, 35);
    }
    return r;
}

void WidgetTileView::placeActions() {
    const QRectF r = contentRect();
    if (widget_ == DockWidget::timer) {
        QRectF ring, name, controls;
        timerLayout(r, &ring, &name, &controls);
        ring_->setGeometry(ring.toAlignedRect());
        for (int i = 0; i < 2; ++i) {
            const QRectF b = vertical_ ? QRectF(controls.left() + i * 15, controls.top(), 13, 17)
                                       : QRectF(controls.left(), controls.top() + i * 18, 17, 17);
            actions_[i]->setGeometry(b.toRect());
        }
    } else if (playerOf(widget_)) {
        // Transport row: the last item of the controls, above the 3-point progress bar.
        const double w = vertical_ ? 13 : 17;
        if (vertical_) {
            const auto ys = centredRun({25, 24, 17, 3}, 3, r.top(), r.height());
            progress_->setGeometry(QRectF(r.left(), ys[3], r.width(), 3).toAlignedRect());
        } else {
            const auto ys = centredRun({36, 3}, 2, r.top(), r.height());
            progress_->setGeometry(QRectF(r.left(), ys[1], r.width(), 3).toAlignedRect());
        }
        const double spacing = vertical_ ? 0 : 1;
        const double rowWidth = 3 * w + 2 * spacing;
        QPointF origin;
        if (vertical_) {
            // Column: artwork 25, readout 24, buttons 17, then the progress bar.
            const auto ys = centredRun({25, 24, 17, 3}, 3, r.top(), r.height());
            origin = QPointF(r.center().x() - rowWidth / 2, ys[2]);
        } else {
            const auto ys = centredRun({36, 3}, 2, r.top(), r.height());
            origin = QPointF(r.right() - rowWidth, ys[0] + 36.0 / 2 - 17.0 / 2);
        }
        for (int i = 0; i < 3; ++i)
            actions_[i]->setGeometry(
                QRectF(origin.x() + i * (w + spacing), origin.y(), w, 17).toRect());
    }
}

void WidgetTileView::resizeEvent(QResizeEvent*) {
    placeActions();
}

void WidgetTileView::enterEvent(QEnterEvent*) {
    fade_.setHovered(true, model_.workspace().reduceMotion());
}

void WidgetTileView::leaveEvent(QEvent*) {
    fade_.setHovered(false, model_.workspace().reduceMotion());
    pressed_ = false;
}

void WidgetTileView::mousePressEvent(QMouseEvent* event) {
    pressed_ = isWholeTileButton() && event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void WidgetTileView::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (!click)
        return;
    switch (widget_) {
    case DockWidget::weather:
        model_.openWeatherLocationSettings();
        break;
    case DockWidget::calendar:
        if (model_.hasCalendarAccess())
            model_.openSystemLocation(QStringLiteral("Calendar"));
        else
            model_.requestEventAccess(EventEntity::event, true);
        break;
    case DockWidget::reminders:
        if (model_.hasRemindersAccess())
            model_.openSystemLocation(QStringLiteral("Reminders"));
        else
            model_.requestEventAccess(EventEntity::reminder, true);
        break;
    default:
        break;
    }
}

const QPixmap& WidgetTileView::symbol(const QString& name, const QColor& color, int px) {
    for (const CachedSymbol& s : symbols_) {
        if (s.name == name && s.color == color && s.px == px &&
            s.pixmap.devicePixelRatio() == devicePixelRatioF())
            return s.pixmap;
    }
    if (symbols_.size() > 8)
        symbols_.removeFirst();
    symbols_.append({name, color, px, symbolPixmap(name, color, px, devicePixelRatioF())});
    return symbols_.last().pixmap;
}

void WidgetTileView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    QPainterPath shape;
    shape.addRoundedRect(frame, 12, 12);
    p.fillPath(shape, fill_);
    QPainterPath edge;
    edge.addRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 11.5, 11.5);
    p.strokePath(edge, QPen(border_, 1));

    const QRectF r = contentRect();
    switch (widget_) {
    case DockWidget::timer:
        paintTimer(p, r);
        break;
    case DockWidget::weather:
        paintWeather(p, r);
        break;
    case DockWidget::activity:
        paintActivity(p, r);
        break;
    case DockWidget::music:
    case DockWidget::appleMusic:
        paintMusic(p, r);
        break;
    case DockWidget::calendar:
        paintAgenda(p, r, true);
        break;
    case DockWidget::reminders:
        paintAgenda(p, r, false);
        break;
    }
    paintHoverPlate(p, frame, 12, accent_, fade_.value());
}

void WidgetTileView::paintReadout(QPainter& p, const QRectF& r, const QString& value,
                                  const QString& detail, bool prominent) {
    const double valueHeight = prominent ? 23 : 15;
    const double detailHeight = 11;
    const auto ys = centredRun({valueHeight, detailHeight}, 2, r.top(), r.height());
    const Qt::Alignment align = vertical_ ? Qt::AlignHCenter : Qt::AlignLeft;
    drawFittedText(p, QRectF(r.left(), ys[0], r.width(), valueHeight), value,
                   barFont(prominent ? 19 : 12, QFont::DemiBold), 0.72, Qt::white, align);
    drawFittedText(p, QRectF(r.left(), ys[1], r.width(), detailHeight), detail,
                   barFont(9, QFont::Medium), 0.72, kSecondary, align);
}

void WidgetTileView::paintTimer(QPainter& p, const QRectF& r) {
    const PomodoroSession s = model_.preferences().resolvedPomodoroSession();
    const bool focus = s.phase == PomodoroSession::Phase::focus;
    const QColor phaseColor = focus ? accent_ : kBreakColor;
    const double remaining = model_.timerRemaining();
    const int seconds = tiletext::timerSeconds(remaining);
    double fraction = s.duration > 0 ? remaining / s.duration : 0;
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;

    QRectF ring, name, controls;
    timerLayout(r, &ring, &name, &controls);
    const QRectF circle = ring.adjusted(1.25, 1.25, -1.25, -1.25);
    p.setPen(QPen(withOpacity(phaseColor, 0.16), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    if (fraction > 0) {
        p.setPen(QPen(phaseColor, 2.5, Qt::SolidLine, Qt::RoundCap));
        // Starts at the top and runs clockwise.
        p.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(fraction * 360 * 16)));
    }
    // The digits fit the chord of the ring's inside at their own height, with a little air
    // between them and the stroke, so "25:00" never touches the ring.
    const double textHeight = 12;
    const double inside = circle.width() / 2 - 2.5 - 1.5;
    const double chord =
        2 * std::sqrt(std::max(0.0, inside * inside - textHeight * textHeight / 4));
    const QRectF digits(circle.center().x() - chord / 2, ring.top(), chord, ring.height());
    drawFittedText(p, digits, tiletext::timerText(seconds), barFont(10, QFont::Bold, true), 0.55,
                   Qt::white, Qt::AlignHCenter);
    drawFittedText(p, name, phaseName(s), barFont(10, QFont::DemiBold), 0.72, phaseColor,
                   Qt::AlignHCenter);
}

void WidgetTileView::paintWeather(QPainter& p, const QRectF& r) {
    const auto reading = model_.weatherReading();
    QString value, detail, symbolName;
    if (reading) {
        const WeatherAppearance a = weatherAppearance(reading->code);
        value = tiletext::temperatureText(reading->temperature);
        detail = a.label;
        symbolName = a.symbol;
    } else {
        value = QStringLiteral("Weather");
        const QString summary = model_.weatherSummary();
        detail = summary == QLatin1String("Weather unavailable") ? QStringLiteral("Unavailable")
                                                                 : summary;
        symbolName = QStringLiteral("cloud.sun.fill");
    }
    const int px = vertical_ ? 17 : 23;
    const QPixmap& glyph = symbol(symbolName, accent_, px);
    if (vertical_) {
        const auto ys = centredRun({double(px), 36}, 3, r.top(), r.height());
        p.drawPixmap(QPointF(r.center().x() - px / 2.0, ys[0]), glyph);
        paintReadout(p, QRectF(r.left(), ys[1], r.width(), 36), value, detail, bool(reading));
    } else {
        p.drawPixmap(QPointF(r.left(), r.center().y() - px / 2.0), glyph);
        paintReadout(p, r.adjusted(px + 7, 0, 0, 0), value, detail, bool(reading));
    }
}

void WidgetTileView::paintMeter(QPainter& p, const QRectF& r, const QString& label, double value,
                                const QColor& color) {
    const QString text =
        label + QStringLiteral(" ") +
        QString::number(std::isfinite(value) ? static_cast<qlonglong>(std::trunc(value)) : 0) +
        QStringLiteral("%");
    const QFont font = barFont(8, QFont::DemiBold, true);
    const int n = vertical_ ? 5 : 10;
    QRectF bar;
    if (vertical_) {
        drawFittedText(p, QRectF(r.left(), r.top(), r.width(), 10), text, font, 0.72, Qt::white,
                       Qt::AlignHCenter);
        bar = QRectF(r.left(), r.top() + 13, r.width(), 4);
    } else {
        drawFittedText(p, QRectF(r.left(), r.top(), 42, r.height()), text, font, 0.72, Qt::white,
                       Qt::AlignLeft);
        bar = QRectF(r.left() + 47, r.center().y() - 2, r.width() - 47, 4);
    }
    const double segment = (bar.width() - 2 * (n - 1)) / n;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(withOpacity(color, tiletext::segmentOpacity(value, i, n)));
        p.drawRoundedRect(QRectF(bar.left() + i * (segment + 2), bar.top(), segment, 4), 2, 2);
    }
}

void WidgetTileView::paintActivity(QPainter& p, const QRectF& r) {
    const double meterHeight = vertical_ ? 17 : 10;
    const auto ys = centredRun({meterHeight, meterHeight, 10}, 4, r.top(), r.height());
    paintMeter(p, QRectF(r.left(), ys[0], r.width(), meterHeight), QStringLiteral("CPU"),
               model_.cpuLoad(), accent_);
    paintMeter(p, QRectF(r.left(), ys[1], r.width(), meterHeight), QStringLiteral("RAM"),
               model_.memoryUsage(), kRamColor);
    const double rate = model_.networkRate() / 1024;
    const QString kb =
        QString::number(std::isfinite(rate) ? static_cast<qlonglong>(std::trunc(rate)) : 0) +
        QStringLiteral(" KB/s");
    drawFittedText(p, QRectF(r.left(), ys[2], r.width(), 10), kb, barFont(8, QFont::Medium, true),
                   0.65, kSecondary, Qt::AlignHCenter);
}

void WidgetTileView::paintMusic(QPainter& p, const QRectF& r) {
    const MusicPlayback pb = playback();
    const double art = vertical_ ? 25 : 36;
    QRectF artRect, readout, progress;
    if (vertical_) {
        const auto ys = centredRun({25, 24, 17, 3}, 3, r.top(), r.height());
        artRect = QRectF(r.center().x() - art / 2, ys[0], art, art);
        readout = QRectF(r.left(), ys[1], r.width(), 24);
        progress = QRectF(r.left(), ys[3], r.width(), 3);
    } else {
        const auto ys = centredRun({36, 3}, 2, r.top(), r.height());
        artRect = QRectF(r.left(), ys[0], art, art);
        readout = QRectF(artRect.right() + 7, ys[0], r.width() - art - 7 - 7 - 53, 36);
        progress = QRectF(r.left(), ys[1], r.width(), 3);
    }
    QPainterPath clip;
    clip.addRoundedRect(artRect, 7, 7);
    if (!artwork_.isNull()) {
        p.save();
        p.setClipPath(clip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fill =
            QSizeF(artwork_.size()).scaled(artRect.size(), Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(QRectF(artRect.center().x() - fill.width() / 2,
                            artRect.center().y() - fill.height() / 2, fill.width(), fill.height()),
                     artwork_, QRectF(artwork_.rect()));
        p.restore();
    } else {
        p.fillPath(clip, withOpacity(accent_, 0.14));
        const int px = vertical_ ? 13 : 17;
        p.drawPixmap(QPointF(artRect.center().x() - px / 2.0, artRect.center().y() - px / 2.0),
                     symbol(QStringLiteral("music.note"), accent_, px));
    }
    paintReadout(p, readout, pb.title, pb.artist.value_or(displayName(*playerOf(widget_))), false);

    if (pb.progress) {
        double extra = 0;
        if (pb.isPlaying)
            extra = std::max(0.0, (model_.clock().now() - pb.progress->sampledAt).count());
        const double q = (pb.progress->elapsed + extra) / pb.progress->duration;
        // A non-number quotient gives a full bar.
        const double fraction = std::isnan(q) ? 1.0 : std::min(q, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(accent_, 0.2));
        p.drawRoundedRect(progress, 1.5, 1.5);
        if (fraction > 0) {
            p.setBrush(accent_);
            p.drawRoundedRect(QRectF(progress.left(), progress.top(), progress.width() * fraction,
                                     progress.height()),
                              1.5, 1.5);
        }
    }
}

void WidgetTileView::paintAgenda(QPainter& p, const QRectF& r, bool calendar) {
    const bool access = calendar ? model_.hasCalendarAccess() : model_.hasRemindersAccess();
    const QString value = tiletext::compactStatus(widget_, calendar ? model_.calendarSummary()
                                                                    : model_.remindersSummary());
    const QString detail =
        calendar
            ? (access ? QStringLiteral("Calendar") : QStringLiteral("Allow calendar access"))
            : (access ? QStringLiteral("Reminders") : QStringLiteral("Allow reminders access"));
    const QSizeF badge = calendar ? QSizeF(33, vertical_ ? 31 : 37) : QSizeF(29, 28);
    QRectF badgeRect, readout;
    if (vertical_) {
        const auto ys = centredRun({badge.height(), 26}, 3, r.top(), r.height());
        badgeRect = QRectF(QPointF(r.center().x() - badge.width() / 2, ys[0]), badge);
        readout = QRectF(r.left(), ys[1], r.width(), 26);
    } else {
        badgeRect = QRectF(QPointF(r.left(), r.center().y() - badge.height() / 2), badge);
        readout = r.adjusted(badge.width() + 7, 0, 0, 0);
    }
    if (calendar) {
        const QDate today =
            QDateTime::fromMSecsSinceEpoch(
                static_cast<qint64>(model_.clock().now().time_since_epoch().count() * 1000))
                .date();
        QPainterPath plate;
        plate.addRoundedRect(badgeRect, 7, 7);
        p.fillPath(plate, withOpacity(accent_, 0.12));
        const double dayHeight = vertical_ ? 18 : 22;
        const auto ys = centredRun({10, dayHeight}, 0, badgeRect.top(), badgeRect.height());
        drawFittedText(p, QRectF(badgeRect.left(), ys[0], badgeRect.width(), 10),
                       QLocale().toString(today, QStringLiteral("MMM")), barFont(8, QFont::Bold),
                       0.72, accent_, Qt::AlignHCenter);
        drawFittedText(p, QRectF(badgeRect.left(), ys[1], badgeRect.width(), dayHeight),
                       QString::number(today.day()), barFont(vertical_ ? 15 : 19, QFont::Bold),
                       0.72, Qt::white, Qt::AlignHCenter);
    } else {
        p.drawPixmap(QPointF(badgeRect.center().x() - 8.5, badgeRect.center().y() - 8.5),
                     symbol(QStringLiteral("checklist"), accent_, 17));
    }
    paintReadout(p, readout, value, detail, false);
}

} // namespace ovelin
