#include "platform/linux/WaylandPointerMonitor.h"

#include "platform/layershell/LayerProperties.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <algorithm>

namespace ovelin {

namespace {

// A bar, a strip or a menu or tooltip of theirs: the windows whose pointer events mean
// something here. The settings window's positions are not known on Wayland.
bool counts(const QWindow* window) {
    if (!window)
        return false;
    if (!window->property(layer::role).toString().isEmpty())
        return true;
    const Qt::WindowType type = window->type();
    return type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

// One edge area: clear, taking the pointer, along a whole side of its screen.
class WaylandPointerMonitor::Strip final : public QRasterWindow {
public:
    explicit Strip(const QRect& area) : area_(area) {
        setFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::Tool);
        QSurfaceFormat format;
        format.setAlphaBufferSize(8);
        setFormat(format);
        setProperty(layer::role, QString::fromLatin1(layer::stripRole));
        QScreen* screen = QGuiApplication::screenAt(area.center());
        const QRect s = screen ? screen->geometry() : area;
        const char* edge = area.width() >= s.width() && area.y() > s.y() ? "bottom"
                           : area.x() <= s.x()                           ? "left"
                                                                         : "right";
        setProperty(layer::edge, QString::fromLatin1(edge));
        if (screen)
            setScreen(screen);
        setGeometry(area);
    }
    const QRect& area() const { return area_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    }

private:
    QRect area_;
};

WaylandPointerMonitor::WaylandPointerMonitor(QObject* parent) : PointerMonitor(parent) {
    grace_.setSingleShot(true);
    connect(&grace_, &QTimer::timeout, this, [this] {
        if (isInside())
            return;
        position_ = away();
        if (following_)
            Q_EMIT pointerEvent(position_);
    });
    // Strips see their own arrivals whether or not the monitor follows.
    qApp->installEventFilter(this);
}

WaylandPointerMonitor::~WaylandPointerMonitor() {
    qApp->removeEventFilter(this);
}

void WaylandPointerMonitor::start() {
    if (following_)
        return;
    following_ = true;
    reconcile();
}

void WaylandPointerMonitor::stop() {
    if (!following_)
        return;
    following_ = false;
    grace_.stop();
    reconcile();
}

void WaylandPointerMonitor::setEdgeAreas(const QList<QRect>& areas) {
    areas_ = areas;
    reconcile();
}

void WaylandPointerMonitor::reconcile() {
    // The owner sets the areas and then starts or stops: decide once both have arrived, so a
    // strip that revealed its bar is not taken away and made again in between.
    if (reconcileQueued_)
        return;
    reconcileQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            reconcileQueued_ = false;
            std::vector<std::unique_ptr<Strip>> kept;
            for (auto& strip : strips_) {
                if (following_ || areas_.contains(strip->area()))
                    kept.push_back(std::move(strip));
            }
            strips_ = std::move(kept);
            for (const QRect& area : std::as_const(areas_)) {
                const bool exists = std::any_of(strips_.begin(), strips_.end(),
                                                [&](const auto& s) { return s->area() == area; });
                if (exists)
                    continue;
                auto strip = std::make_unique<Strip>(area);
                strip->show();
                strips_.push_back(std::move(strip));
            }
        },
        Qt::QueuedConnection);
}

void WaylandPointerMonitor::arrived(QPointF at) {
    grace_.stop();
    position_ = at;
    Q_EMIT pointerEvent(at);
}

bool WaylandPointerMonitor::isInside() {
    inside_.removeIf([](const QPointer<QWindow>& w) { return !w || !w->isVisible(); });
    return !inside_.isEmpty();
}

void WaylandPointerMonitor::left(int graceMs) {
    if (isInside())
        return;
    grace_.start(graceMs);
}

bool WaylandPointerMonitor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::MouseMove &&
        type != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!counts(window))
        return false;
    const bool strip = window->property(layer::role).toString() == QLatin1String(layer::stripRole);
    switch (type) {
    case QEvent::Enter:
        if (!inside_.contains(window))
            inside_.append(window);
        // Only a strip's entry matters while not following: it is the arrival at the edge.
        if (following_ || strip)
            arrived(static_cast<QEnterEvent*>(event)->globalPosition());
        break;
    case QEvent::Leave:
        inside_.removeAll(window);
        left(strip ? stripGraceMs : barGraceMs);
        break;
    case QEvent::Hide:
        if (inside_.removeAll(window) > 0)
            left(barGraceMs);
        break;
    default:
        if (following_)
            arrived(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
    }
    return false;
}

} // namespace ovelin
