#pragma once

// What the bar benchmarks share: a bar over the fake platform with rounded sample icons, and a
// frame clock the benchmark steps by hand.

#include "bar/DockBarView.h"
#include "fakes/FakePlatform.h"

#include <QPainter>
#include <memory>

namespace ovelin {

class SteppedFrameClock : public FrameClock {
public:
    bool running = false;
    void start() override { running = true; }
    void stop() override { running = false; }
    bool isRunning() const override { return running; }
};

// A coloured rounded square, as an application icon at its largest size.
inline QIcon sampleIcon(int i) {
    QPixmap pm(256, 256);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);
    return QIcon(pm);
}

// The bar of display "DP-1" with `apps` applications and the given widgets, sized to its hint,
// not yet shown.
struct BarBench : FakePlatform {
    SteppedFrameClock* frames = nullptr;
    std::unique_ptr<DockBarView> bar;

    BarBench(int apps, const QList<DockWidget>& widgets) {
        screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
        buildModel();
        model->setSelectedDisplayID(QStringLiteral("DP-1"));
        QStringList paths;
        for (int i = 0; i < apps; ++i) {
            const QString path = QStringLiteral("/apps/app%1.desktop").arg(i, 2, 10, QChar('0'));
            workspace.icons.insert(path, sampleIcon(i));
            paths << path;
        }
        model->updateActiveDisplay([&](DockDisplayPreferences& c) {
            c.appPaths = paths;
            c.widgets = widgets;
        });
        auto clock = std::make_unique<SteppedFrameClock>();
        frames = clock.get();
        bar = std::make_unique<DockBarView>(*model, QStringLiteral("DP-1"), std::move(clock));
        bar->resize(bar->sizeHint());
    }
    QPointF stripPoint(double along) const {
        const QRectF strip = bar->barLayout().strip.translated(bar->contentShift());
        return QPointF(strip.left() + along, strip.center().y());
    }
};

} // namespace ovelin
