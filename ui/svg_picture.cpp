// SPDX-License-Identifier: MIT
#include "ui/svg_picture.h"

#include "ui/drawing_rules.h"
#include "ui/surface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <vector>

namespace ui {

namespace {

bool samePen(const PenState &a, const PenState &b) {
    return a.width == b.width && a.style == b.style && a.roundJoins == b.roundJoins;
}

// The picture as vectors. Marks of one opaque colour that follow one another
// cover what their union covers in whatever order they come, so a run of them
// becomes two paths of the document, its strokes and its dots, rather than
// an element per segment: a curve is a few paths, not thousands. A dotted
// stroke stays a path of its own, where its dots start afresh as on the
// screen.
class SvgCanvas final : public DrawingCanvas {
public:
    explicit SvgCanvas(QPainter &painter) : painter_(painter) {
        dots_.setFillRule(Qt::WindingFill);  // the outlines all turn one way
    }

    void stroke(const QLineF &line, const QColor &color, const PenState &pen) override {
        if (!takes(color) || (!strokes_.isEmpty() && !samePen(pen, pen_)) || isDotted(pen))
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
        dots_.addPolygon(dotOutline(anchor, width));
        dots_.closeSubpath();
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
        if (!dots_.isEmpty())
            painter_.fillPath(dots_, color_);
        strokes_.clear();
        dots_.clear();
    }

private:
    // Whether a mark in `color` joins the run; a translucent one never does,
    // as it shows darker where it overlaps itself on the screen.
    bool takes(const QColor &color) const {
        if (strokes_.isEmpty() && dots_.isEmpty())
            return color.alpha() == 255;
        return color == color_ && color.alpha() == 255;
    }

    QPainter &painter_;
    QColor color_;
    PenState pen_;
    QPainterPath strokes_, dots_;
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
