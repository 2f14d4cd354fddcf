// SPDX-License-Identifier: MIT
#include "ui/svg_picture.h"

#include "ui/drawing_rules.h"
#include "ui/surface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

// One row of a dot's pixels, or of the union of a run's dots.
struct Span {
    int line, first, last;
    bool operator<(const Span &other) const {
        return line != other.line ? line < other.line : first < other.first;
    }
};

// The union of the spans as rectangles: the spans of each line merged where
// they overlap or touch, and a rectangle carried down over the lines that
// have a span of the same extent. A curve's dots overlap their neighbours
// nearly whole, so this is a small part of their rows.
QPainterPath spanUnion(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end());
    std::vector<Span> merged;
    for (const Span &span : spans) {
        if (!merged.empty() && merged.back().line == span.line &&
            span.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, span.last);
        else
            merged.push_back(span);
    }
    QPainterPath path;
    struct Rect {
        int top, bottom, first, last;  // lines top to bottom - 1
    };
    const auto add = [&](const Rect &rect) {
        path.addRect(
            QRectF(rect.first, rect.top, rect.last - rect.first + 1, rect.bottom - rect.top));
    };
    std::vector<Rect> open, next;  // each in order of its first pixel
    for (std::size_t i = 0; i < merged.size();) {
        const int line = merged[i].line;
        std::size_t o = 0;
        next.clear();
        for (; i < merged.size() && merged[i].line == line; ++i) {
            const Span &span = merged[i];
            while (o < open.size() && open[o].first < span.first)
                add(open[o++]);
            if (o < open.size() && open[o].first == span.first && open[o].last == span.last &&
                open[o].bottom == line) {
                next.push_back(open[o++]);
                ++next.back().bottom;
            } else {
                next.push_back({line, line + 1, span.first, span.last});
            }
        }
        for (; o < open.size(); ++o)
            add(open[o]);
        open.swap(next);
    }
    for (const Rect &rect : open)
        add(rect);
    return path;
}

// The picture as vectors. Marks of one opaque colour that follow one another
// cover what their union covers in whatever order they come, so a run of them
// becomes two paths of the document, its strokes and the union of its dots,
// rather than an element per segment: a curve is a few paths, not thousands. A dotted
// stroke stays a path of its own, where its dots start afresh as on the
// screen.
class SvgCanvas final : public DrawingCanvas {
public:
    explicit SvgCanvas(QPainter &painter) : painter_(painter) {}

    void stroke(const QLineF &line, const QColor &color, const PenState &pen) override {
        if (!takes(color) || (!strokes_.isEmpty() && pen != pen_) || isDotted(pen))
            flush();
        color_ = color;
        pen_ = pen;
        strokes_.moveTo(line.p1());
        strokes_.lineTo(line.p2());
        if (isDotted(pen))
            flush();
    }

    void fillDot(QPointF anchor, int width, const QColor &color) override {
        if (!takes(color))
            flush();
        color_ = color;
        const int x = static_cast<int>(anchor.x()), y = static_cast<int>(anchor.y());
        for (const DotRow &row : dotRows(width))
            dots_.push_back({y + row.row, x + row.first, x + row.last});
    }

    void fillBox(const QRectF &box, const QColor &color) override {
        flush();
        painter_.fillRect(box, color);
    }

    void useFont(const QFont &font) override {
        flush();
        painter_.setFont(font);
    }

    void text(QPointF baseline, const QString &text, const QColor &color) override {
        flush();
        painter_.setPen(color);
        painter_.drawText(baseline, text);
    }

    void flush() {
        if (!strokes_.isEmpty())
            painter_.strokePath(strokes_, strokePen(color_, pen_));
        if (!dots_.empty())
            painter_.fillPath(spanUnion(std::move(dots_)), color_);
        strokes_.clear();
        dots_.clear();
    }

private:
    // Whether a mark in `color` joins the run; a translucent one never does,
    // as it shows darker where it overlaps itself on the screen.
    bool takes(const QColor &color) const {
        if (strokes_.isEmpty() && dots_.empty())
            return color.alpha() == 255;
        return color == color_ && color.alpha() == 255;
    }

    QPainter &painter_;
    QColor color_;
    PenState pen_;
    QPainterPath strokes_;
    std::vector<Span> dots_;
};

}  // namespace

QByteArray svgPicture(const Surface &surface, const QString &title) {
    const QImage &picture = surface.picture();
    const QSizeF size = picture.deviceIndependentSize();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    const int dpi = qRound(picture.dotsPerMeterX() * 0.0254);
    generator.setResolution(dpi > 0 ? dpi : 96);
    generator.setTitle(title);

    QPainter painter(&generator);
    SvgCanvas canvas(painter);
    DrawingRules rules(canvas);
    // As the screen the picture was made for placed its strokes.
    rules.setArea(size, picture.devicePixelRatio() == 1.0 ? Device::Vectors : Device::Fine);
    const QRectF whole(QPointF(0, 0), size);
    const std::vector<DrawOp> &ops = surface.pictureOps();
    // A new back colour fills the picture and leaves no operation behind.
    if (ops.empty() || (ops.front().kind != DrawOp::Cls && ops.front().kind != DrawOp::Refresh))
        rules.clear(whole, surface.backColor());
    for (const DrawOp &op : ops) {
        const PenState pen{op.penWidth, op.style, op.roundJoins};
        switch (op.kind) {
        case DrawOp::Cls:
        case DrawOp::Refresh:
            rules.clear(whole, op.color);
            break;
        case DrawOp::Line:
            rules.segment(op.fromPx, op.toPx, op.color, pen);
            break;
        case DrawOp::PSet:
            rules.dot(op.fromPx, op.color, op.penWidth);
            break;
        case DrawOp::Fill:
            rules.box(op.fromPx, op.toPx, op.color, op.penWidth);
            break;
        case DrawOp::Print: {
            const QFont font = op.font.value_or(surface.font());
            // The metrics of the picture's own pixels, as the surface measured them.
            rules.text(op.fromPx, op.text, font, QFontMetricsF(font, &picture), op.color,
                       surface.backColor(), op.halo);
            break;
        }
        }
    }
    canvas.flush();
    painter.end();
    return buffer.data();
}

}  // namespace ui
