// SPDX-License-Identifier: MIT
#include "dialog/value_labels.h"

#include "dialog/canvas_label.h"
#include "dialog/canvas_window.h"
#include "ui/conversions.h"
#include "ui/surface.h"
#include "ui/twips.h"

#include <algorithm>
#include <cmath>

namespace dialog {
namespace {

constexpr int significantDigits = 6;

QRect lineBox(const ui::LineObject &a, const ui::LineObject &b) {
    double left = std::min({a.x1, a.x2, b.x1, b.x2}), right = std::max({a.x1, a.x2, b.x1, b.x2});
    double top = std::min({a.y1, a.y2, b.y1, b.y2}), bottom = std::max({a.y1, a.y2, b.y1, b.y2});
    // The strokes are painted one pixel wide on the pixels they run through.
    const QPoint topLeft(int(std::floor(ui::twipsToPixels(left))),
                         int(std::floor(ui::twipsToPixels(top))));
    const QPoint bottomRight(int(std::floor(ui::twipsToPixels(right))),
                             int(std::floor(ui::twipsToPixels(bottom))));
    return QRect(topLeft, bottomRight);
}

QPoint inward(QPoint place, QSize size, QRect canvas) {
    const int x = std::max(canvas.left(), std::min(place.x(), canvas.right() + 1 - size.width()));
    const int y = std::max(canvas.top(), std::min(place.y(), canvas.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace

QString valueCaption(double value) {
    if (!std::isfinite(value))
        return ui::numberText(value);
    // Rounded to six digits first: the text is then the shortest form of
    // that number, in the platform's own notation.
    const double rounded = QString::number(value, 'g', significantDigits).toDouble();
    return ui::numberText(rounded);
}

std::optional<QPoint> freePlace(QPoint point, QSize size, QRect canvas,
                                std::span<const QRect> taken) {
    const auto isFree = [&](const QRect &rect) {
        return canvas.contains(rect) &&
               std::none_of(taken.begin(), taken.end(),
                            [&](const QRect &other) { return other.intersects(rect); });
    };
    const QPoint corners[] = {
        point,
        {point.x(), point.y() - size.height()},
        {point.x() - size.width(), point.y()},
        {point.x() - size.width(), point.y() - size.height()},
    };
    std::vector<QRect> slid;
    for (const QPoint &corner : corners) {
        const QRect rect(inward(corner, size, canvas), size);
        if (isFree(rect))
            return rect.topLeft();
        // Past each rectangle in the way, along the row or the column.
        for (const QRect &other : taken) {
            if (!other.intersects(rect))
                continue;
            for (const QPoint &moved : {QPoint(other.right() + 1, rect.y()),
                                        QPoint(other.left() - size.width(), rect.y()),
                                        QPoint(rect.x(), other.bottom() + 1),
                                        QPoint(rect.x(), other.top() - size.height())})
                slid.emplace_back(inward(moved, size, canvas), size);
        }
    }
    // The nearest free one, if it is near enough to be read as this point's.
    const auto distance = [&](const QRect &rect) {
        const int dx = std::max({rect.left() - point.x(), point.x() - rect.right() - 1, 0});
        const int dy = std::max({rect.top() - point.y(), point.y() - rect.bottom() - 1, 0});
        return std::hypot(dx, dy);
    };
    const double reach = 2.0 * std::max(size.width(), size.height());
    const QRect *best = nullptr;
    for (const QRect &rect : slid)
        if (isFree(rect) && distance(rect) <= reach && (!best || distance(rect) < distance(*best)))
            best = &rect;
    if (!best)
        return std::nullopt;
    return best->topLeft();
}

QRect textRect(const CanvasLabel &label) {
    return QRect(label.pos(),
                 QSize(std::min(label.width(), label.sizeHint().width()), label.height()));
}

std::vector<QRect> takenRects(const Form1 &form, const CanvasLabel &except) {
    std::vector<QRect> taken = {
        textRect(*form.XLbl),
        textRect(*form.YLbl),
        textRect(*form.ZeroValue),
        lineBox(*form.Line3, *form.Line4),
        lineBox(*form.Line5, *form.Line6),
    };
    for (const CanvasLabel *label : {form.ValueLbl, form.ValueLbl2, form.ValueLbl3})
        if (label != &except && !label->isHidden())
            taken.push_back(textRect(*label));
    return taken;
}

bool moveClear(Form1 &form, CanvasLabel &label) {
    const QRect exact = textRect(label);
    const std::vector<QRect> taken = takenRects(form, label);
    const auto place = freePlace(exact.topLeft(), exact.size(), form.rect(), taken);
    if (!place)
        return false;
    // The exact twips are kept along an edge that did not move.
    if (place->x() != exact.x())
        label.setLeft(ui::pixelsToTwips(place->x()));
    if (place->y() != exact.y())
        label.setTop(ui::pixelsToTwips(place->y()));
    return true;
}

}  // namespace dialog
