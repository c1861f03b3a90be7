/*
 * Builds one icon in six sizes, each by stamping dark copies of the symbol around a single light
 * one.
 */
#include "app/AppIcon.h"

#include "bar/Symbols.h"

#include <QPainter>

namespace ovelin {

QIcon appIcon() {
    const Symbol symbol = Symbol::dock;
    QIcon icon;
    for (int px : {16, 22, 24, 32, 48, 64}) {
        // One pixel of outline on small sizes, two from 32 up.
        const int outline = px >= 32 ? 2 : 1;
        const int inner = px - 2 * outline;
        const QPixmap light = symbolPixmap(symbol, QColor(0xF4, 0xF6, 0xFA), inner);
        const QPixmap dark = symbolPixmap(symbol, QColor(0x1C, 0x1F, 0x26), inner);
        QPixmap out(px, px);
        out.fill(Qt::transparent);
        QPainter p(&out);
        // At 32 pixels the symbol is requested at 28, and the 5 by 5 dark stamps start at 0 to 4,
        // so the outline reaches the edges without being cut off.
        for (int dx = -outline; dx <= outline; ++dx) {
            for (int dy = -outline; dy <= outline; ++dy)
                p.drawPixmap(outline + dx, outline + dy, dark);
        }
        p.drawPixmap(outline, outline, light);
        p.end();
        icon.addPixmap(out);
    }
    return icon;
}

} // namespace ovelin
