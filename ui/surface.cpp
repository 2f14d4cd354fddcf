// SPDX-License-Identifier: MIT
#include "ui/surface.h"

#include "ui/clipping.h"
#include "ui/drawing_rules.h"
#include "ui/failure.h"
#include "ui/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ui {

namespace {

enum class Units { Pixels, Twips, User };

// Anchors beyond this are off every surface; a dot there is left to the
// painter rather than written into the picture's rows.
constexpr double farAway = 1e7;

int mouseButtonValue(Qt::MouseButtons buttons) {
    int value = 0;
    if (buttons & Qt::LeftButton)
        value |= 1;
    if (buttons & Qt::RightButton)
        value |= 2;
    if (buttons & Qt::MiddleButton)
        value |= 4;
    return value;
}

int shiftValue(Qt::KeyboardModifiers modifiers) {
    int value = 0;
    if (modifiers & Qt::ShiftModifier)
        value |= 1;
    if (modifiers & Qt::ControlModifier)
        value |= 2;
    if (modifiers & Qt::AltModifier)
        value |= 4;
    return value;
}

}  // namespace

// The surface's picture as the canvas its drawing rules paint on: one painter
// kept open on the image, a pen handed to it only when it changes, and
// opaque dots written straight into the image's rows.
class Surface::Canvas final : public DrawingCanvas {
public:
    explicit Canvas(State &state) : d(state) {}
    void stroke(const QLineF &line, const QColor &color, const PenState &pen) override;
    void fillDot(QPointF anchor, int width, const QColor &color) override;
    void fillBox(const QRectF &box, const QColor &color) override;
    void useFont(const QFont &font) override;
    void text(QPointF baseline, const QString &text, const QColor &color) override;

private:
    State &d;
};

struct Surface::State {
    QImage image;
    std::unique_ptr<QPainter> painter;
    bool updatePending = false;

    Units units = Units::Pixels;
    double frameLeft = 0, frameTop = 0, frameWidth = 1, frameHeight = 1;  // user frame
    // pixel = (unit - origin) * perUnit, from the current size and units
    double originX = 0, originY = 0, perUnitX = 1, perUnitY = 1;
    QSize mappedSize{-1, -1};
    double dpr = 0;

    int drawWidth = 1;  // as set
    PenState pen;       // its width as painted
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    QFont font;
    bool fontSet = false;
    double halo = 0;
    double currentX = 0, currentY = 0;
    // The last dot written straight into the picture, while nothing in another
    // colour has been painted since: a dot beside it writes only its own pixels.
    struct Dot {
        int x, y, width;
        QRgb value;
    };
    std::optional<Dot> lastDot;

    // The pen and font last handed to the painter, so that a run of segments
    // in one colour costs no painter state changes.
    QColor painterColor;
    int painterWidth = 0;
    PenStyle painterStyle = PenStyle::Solid;

    std::vector<std::unique_ptr<LineObject>> lineObjects;
    bool recording = false;
    std::vector<DrawOp> ops;
    std::vector<DrawOp> pictureOps;

    Canvas canvas{*this};
    DrawingRules rules{canvas};
};

Surface::Surface(QWidget *parent) : QWidget(parent), d(std::make_unique<State>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Surface::~Surface() { endPainting(); }

// ---- the backing image ------------------------------------------------------

void Surface::endPainting() const {
    if (d->painter) {
        d->painter->end();
        d->painter.reset();
    }
}

void Surface::ensurePicture() const {
    const double dpr = std::max(1.0, devicePixelRatioF());
    const QSize logical = size().expandedTo(QSize(0, 0));
    if (logical == d->mappedSize && dpr == d->dpr)
        return;

    const QSize device(std::max(1, static_cast<int>(std::ceil(logical.width() * dpr))),
                       std::max(1, static_cast<int>(std::ceil(logical.height() * dpr))));
    if (d->image.size() != device || d->image.devicePixelRatio() != dpr) {
        endPainting();
        QImage image(device, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        // Points are points of the screen the surface is on, as for its labels.
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen) {
            const int perMeter = qRound(screen->logicalDotsPerInch() / 0.0254);
            image.setDotsPerMeterX(perMeter);
            image.setDotsPerMeterY(perMeter);
        }
        image.fill(d->backColor);
        // A resize keeps the picture where it was, at the top-left.
        if (!d->image.isNull()) {
            QPainter copy(&image);
            if (d->image.devicePixelRatio() == dpr)
                copy.drawImage(QPointF(0, 0), d->image);
            else
                copy.drawImage(QRectF(QPointF(0, 0), d->image.deviceIndependentSize()), d->image);
        }
        d->image = std::move(image);
        d->lastDot.reset();
    }
    d->dpr = dpr;
    d->mappedSize = logical;
    d->rules.setArea(QSizeF(logical), dpr == 1.0 ? Device::PixelGrid : Device::Fine);
    updateMapping();
}

void Surface::updateMapping() const {
    const double width = std::max(0, d->mappedSize.width());
    const double height = std::max(0, d->mappedSize.height());
    switch (d->units) {
    case Units::Pixels:
        d->originX = d->originY = 0;
        d->perUnitX = d->perUnitY = 1;
        break;
    case Units::Twips:
        d->originX = d->originY = 0;
        d->perUnitX = d->perUnitY = 1.0 / twipsPerPixel();
        break;
    case Units::User:
        d->originX = d->frameLeft;
        d->originY = d->frameTop;
        d->perUnitX = width / d->frameWidth;
        d->perUnitY = height / d->frameHeight;
        break;
    }
}

QPainter *Surface::painter() {
    ensurePicture();
    if (!d->painter) {
        d->painter = std::make_unique<QPainter>(&d->image);
        d->painter->setRenderHint(QPainter::Antialiasing, false);
        d->painter->setRenderHint(QPainter::TextAntialiasing, true);
        d->painterColor = QColor();
    }
    return d->painter.get();
}

void Surface::changed() {
    // One update per burst of drawing: the window system merges them anyway,
    // and thousands of segments per drag step would otherwise each post one.
    if (!d->updatePending) {
        d->updatePending = true;
        update();
    }
}

// ---- the canvas -------------------------------------------------------------

void Surface::Canvas::stroke(const QLineF &line, const QColor &color, const PenState &pen) {
    // A segment in another colour or width may cover the last dot's pixels.
    if (d.lastDot && (d.lastDot->width != pen.width ||
                      d.lastDot->value != (color.rgb() | 0xff000000u) || color.alpha() != 255))
        d.lastDot.reset();
    QPainter *p = d.painter.get();
    if (color != d.painterColor || pen.width != d.painterWidth || pen.style != d.painterStyle) {
        p->setPen(strokePen(color, pen));
        d.painterColor = color;
        d.painterWidth = pen.width;
        d.painterStyle = pen.style;
    }
    p->drawLine(line);
}

// Filled row by row, so it is the same at every pixel ratio. At one device
// pixel per pixel an opaque dot is written straight into the picture's rows:
// the widest pen paints a dot at every segment end, and a hundred painter
// calls per dot would take a redraw past one frame.
void Surface::Canvas::fillDot(QPointF anchor, int width, const QColor &color) {
    QPainter *p = d.painter.get();
    if (width == 1) {
        d.lastDot.reset();
        p->fillRect(QRectF(anchor, QSizeF(1, 1)), color);
        return;
    }
    const double ax = anchor.x(), ay = anchor.y();
    const std::vector<DotRow> &rows = dotRows(width);
    QImage &image = d.image;
    if (d.dpr == 1.0 && color.alpha() == 255 && image.format() == QImage::Format_RGB32 &&
        image.isDetached() && std::abs(ax) < farAway && std::abs(ay) < farAway) {
        const int x = static_cast<int>(ax), y = static_cast<int>(ay);
        const int columns = image.width(), lines = image.height();
        const qsizetype stride = image.bytesPerLine();
        uchar *bits = image.bits();
        const QRgb value = color.rgb() | 0xff000000u;
        // Pixels of the last dot still hold this colour (a curve's segments
        // between its dots are in it too), so a run of dots one or two pixels
        // apart writes only the thin crescents between them. Where it lies is
        // copied out first: for all the compiler knows, the pixels written
        // below might be it.
        const bool chained = d.lastDot && d.lastDot->width == width && d.lastDot->value == value;
        const int lastX = chained ? d.lastDot->x : 0, lastY = chained ? d.lastDot->y : 0;
        const int firstRow = rows.front().row;
        const long long rowCount = static_cast<long long>(rows.size());
        const DotRow *const rowData = rows.data();
        const auto fill = [&](int line, int from, int to) {
            from = std::max(0, from);
            to = std::min(columns - 1, to);
            if (from <= to) {
                auto *pixels = reinterpret_cast<QRgb *>(bits + stride * line);
                std::fill(pixels + from, pixels + to + 1, value);
            }
        };
        for (long long i = 0; i < rowCount; ++i) {
            const DotRow row = rowData[i];
            const int line = y + row.row;
            if (line < 0 || line >= lines)
                continue;
            const int from = x + row.first, to = x + row.last;
            const long long before = chained ? static_cast<long long>(line) - lastY - firstRow : -1;
            if (before < 0 || before >= rowCount) {
                fill(line, from, to);
                continue;
            }
            const DotRow old = rowData[before];
            const int oldFrom = lastX + old.first, oldTo = lastX + old.last;
            fill(line, from, std::min(to, oldFrom - 1));
            fill(line, std::max(from, oldTo + 1), to);
        }
        d.lastDot = State::Dot{x, y, width, value};
        return;
    }
    d.lastDot.reset();
    for (const DotRow &row : rows)
        p->fillRect(QRectF(ax + row.first, ay + row.row, row.last - row.first + 1, 1), color);
}

void Surface::Canvas::fillBox(const QRectF &box, const QColor &color) {
    d.lastDot.reset();
    d.painter->fillRect(box, color);
}

void Surface::Canvas::useFont(const QFont &font) { d.painter->setFont(font); }

void Surface::Canvas::text(QPointF baseline, const QString &text, const QColor &color) {
    d.painter->setPen(QPen(color, 1));
    d.painterColor = QColor();
    d.painter->drawText(baseline, text);
}

void Surface::record(DrawOp::Kind kind, QPointF from, QPointF to, const QString &text,
                     const QColor &color) {
    DrawOp op;
    op.kind = kind;
    op.from = from;
    op.to = to;
    // Every caller has made sure of the picture and its mapping just before.
    op.fromPx = mapped(from.x(), from.y());
    op.toPx = mapped(to.x(), to.y());
    op.text = text;
    op.color = color;
    op.width = d->drawWidth;
    op.penWidth = d->pen.width;
    op.style = d->pen.style;
    op.roundJoins = d->pen.roundJoins;
    if (kind == DrawOp::Print) {
        op.font = d->fontSet ? d->font : font();
        op.halo = d->halo;
    }
    // A clear leaves nothing of the picture before it to replay.
    if (kind == DrawOp::Cls || kind == DrawOp::Refresh)
        d->pictureOps.clear();
    if (d->recording)
        d->ops.push_back(op);
    d->pictureOps.push_back(std::move(op));
}

// ---- units ------------------------------------------------------------------

void Surface::scalePixels() {
    d->units = Units::Pixels;
    ensurePicture();
    updateMapping();
}

void Surface::scaleTwips() {
    d->units = Units::Twips;
    ensurePicture();
    updateMapping();
}

void Surface::scale(double x1, double y1, double x2, double y2) {
    d->units = Units::User;
    d->frameLeft = x1;
    d->frameTop = y1;
    d->frameWidth = x2 - x1;
    d->frameHeight = y2 - y1;
    ensurePicture();
    updateMapping();
}

double Surface::scaleWidth() const {
    ensurePicture();
    return d->units == Units::User ? d->frameWidth : std::max(0, width()) / d->perUnitX;
}

double Surface::scaleHeight() const {
    ensurePicture();
    return d->units == Units::User ? d->frameHeight : std::max(0, height()) / d->perUnitY;
}

double Surface::scaleLeft() const { return d->units == Units::User ? d->frameLeft : 0.0; }

double Surface::scaleTop() const { return d->units == Units::User ? d->frameTop : 0.0; }

// The one mapping from the current units to logical pixels; every drawing
// operation and the line objects go through it.
QPointF Surface::mapped(double x, double y) const {
    return {(x - d->originX) * d->perUnitX, (y - d->originY) * d->perUnitY};
}

QPointF Surface::toPixels(double x, double y) const {
    ensurePicture();
    return mapped(x, y);
}

QPointF Surface::fromPixels(QPointF px) const {
    ensurePicture();
    return {px.x() / d->perUnitX + d->originX, px.y() / d->perUnitY + d->originY};
}

// ---- pen and text state -----------------------------------------------------

void Surface::setDrawWidth(int width) {
    d->drawWidth = std::clamp(width, 1, 32767);
    d->pen.width = std::min(d->drawWidth, widestPen);
}
int Surface::drawWidth() const { return d->drawWidth; }
void Surface::setPenStyle(PenStyle style) { d->pen.style = style; }
PenStyle Surface::penStyle() const { return d->pen.style; }
void Surface::setForeColor(const QColor &color) { d->foreColor = color; }
QColor Surface::foreColor() const { return d->foreColor; }

void Surface::setFontSize(double points) {
    if (!(points > 0) || points > 2048)
        return;  // not a size any text could have
    if (!d->fontSet)
        d->font = font();
    d->fontSet = true;
    d->font.setPointSizeF(points);
}

void Surface::setTextFont(const QFont &font) {
    d->font = font;
    d->fontSet = true;
}

void Surface::setTextHalo(double width) {
    d->halo = std::isfinite(width) ? std::clamp(width, 0.0, 16.0) : 0;
}

void Surface::setBackColor(const QColor &color) {
    d->backColor = color;
    // As with a picture box, a new back colour repaints the whole picture in it.
    d->pictureOps.clear();
    painter();
    d->rules.clear(QRectF(QPointF(0, 0), d->image.deviceIndependentSize()), color);
    changed();
}

QColor Surface::backColor() const { return d->backColor; }

double Surface::currentX() const { return d->currentX; }
double Surface::currentY() const { return d->currentY; }
void Surface::setCurrentX(double x) { d->currentX = x; }
void Surface::setCurrentY(double y) { d->currentY = y; }

// ---- drawing ----------------------------------------------------------------

void Surface::cls() {
    painter();
    d->rules.clear(QRectF(QPointF(0, 0), d->image.deviceIndependentSize()), d->backColor);
    d->currentX = scaleLeft();
    d->currentY = scaleTop();
    record(DrawOp::Cls, {d->currentX, d->currentY}, {d->currentX, d->currentY}, {}, d->backColor);
    changed();
}

void Surface::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, d->foreColor);
}

void Surface::line(double x1, double y1, double x2, double y2, const QColor &color) {
    painter();
    record(DrawOp::Line, {x1, y1}, {x2, y2}, {}, color);
    d->currentX = x2;
    d->currentY = y2;
    if (d->rules.segment(mapped(x1, y1), mapped(x2, y2), color, d->pen))
        changed();
}

void Surface::lineTo(double x, double y) { lineTo(x, y, d->foreColor); }

void Surface::lineTo(double x, double y, const QColor &color) {
    line(d->currentX, d->currentY, x, y, color);
}

void Surface::pset(double x, double y) { pset(x, y, d->foreColor); }

void Surface::pset(double x, double y, const QColor &color) {
    painter();
    record(DrawOp::PSet, {x, y}, {x, y}, {}, color);
    d->currentX = x;
    d->currentY = y;
    if (d->rules.dot(mapped(x, y), color, d->pen.width))
        changed();
}

void Surface::print(const QString &text) {
    painter();
    d->lastDot.reset();
    // Until the program sets a text font or size, the widget's own font is it.
    const QFont font = d->fontSet ? d->font : this->font();
    const QFontMetricsF metrics(font, &d->image);
    const QStringList lines = text.split(u'\n');
    for (const QString &row : lines) {
        record(DrawOp::Print, {d->currentX, d->currentY}, {d->currentX, d->currentY}, row,
               d->foreColor);
        if (d->rules.text(mapped(d->currentX, d->currentY), row, font, metrics, d->foreColor,
                          d->backColor, d->halo))
            changed();
        d->currentX = scaleLeft();
        d->currentY += metrics.lineSpacing() / d->perUnitY;
    }
}

QRectF Surface::textInk(const QString &text) const {
    const QFont font = d->fontSet ? d->font : this->font();
    ensurePicture();
    const QFontMetricsF metrics(font, &d->image);
    return metrics.tightBoundingRect(text).translated(0, metrics.ascent());
}

void Surface::setRoundJoins(bool on) {
    d->pen.roundJoins = on;
    d->painterWidth = 0;  // the next segment sets up its pen afresh
}

void Surface::fillBox(double x1, double y1, double x2, double y2, const QColor &color) {
    painter();
    d->lastDot.reset();
    record(DrawOp::Fill, {x1, y1}, {x2, y2}, {}, color);
    if (d->rules.box(mapped(x1, y1), mapped(x2, y2), color, d->pen.width))
        changed();
}

void Surface::refresh() {
    painter();
    d->rules.clear(QRectF(QPointF(0, 0), d->image.deviceIndependentSize()), d->backColor);
    record(DrawOp::Refresh, {}, {}, {}, d->backColor);
    endPainting();
    d->updatePending = true;
    if (isVisible())
        repaint();
    else
        update();
}

// ---- line controls ----------------------------------------------------------

LineObject *Surface::addLineObject(const QString &name) {
    if (LineObject *existing = lineObject(name))
        return existing;
    d->lineObjects.push_back(std::make_unique<LineObject>());
    d->lineObjects.back()->name = name;
    update();
    return d->lineObjects.back().get();
}

LineObject *Surface::lineObject(const QString &name) const {
    for (const auto &object : d->lineObjects)
        if (object->name == name)
            return object.get();
    return nullptr;
}

void Surface::updateLineObjects() { update(); }

// ---- picture and record -----------------------------------------------------

const QImage &Surface::picture() const {
    ensurePicture();
    endPainting();
    return d->image;
}

void Surface::setRecording(bool on) { d->recording = on; }
const std::vector<DrawOp> &Surface::ops() const { return d->ops; }
void Surface::clearOps() { d->ops.clear(); }
const std::vector<DrawOp> &Surface::pictureOps() const { return d->pictureOps; }

// ---- events -----------------------------------------------------------------

void Surface::paintEvent(QPaintEvent *event) {
    ensurePicture();
    endPainting();
    d->updatePending = false;
    QPainter screen(this);
    const QRect exposed = event->rect();
    const double dpr = d->image.devicePixelRatio();
    const QRectF source(exposed.x() * dpr, exposed.y() * dpr, exposed.width() * dpr,
                        exposed.height() * dpr);
    screen.drawImage(QRectF(exposed), d->image, source);

    if (d->lineObjects.empty())
        return;
    const QRectF bounds = paintBounds(QSizeF(d->mappedSize), d->pen.width);
    const Device device = d->dpr == 1.0 ? Device::PixelGrid : Device::Fine;
    for (const auto &object : d->lineObjects) {
        const QPointF a = mapped(object->x1, object->y1);
        const QPointF b = mapped(object->x2, object->y2);
        if (const auto visible = clipSegment(a.x(), a.y(), b.x(), b.y(), bounds)) {
            QPen pen(object->color, 1);
            pen.setCapStyle(Qt::SquareCap);
            screen.setPen(pen);
            screen.drawLine(strokeLine(*visible, PenState{}, device));
        }
    }
}

void Surface::resizeEvent(QResizeEvent *event) {
    ensurePicture();
    QWidget::resizeEvent(event);
}

void Surface::mousePressEvent(QMouseEvent *event) {
    const QPointF at = fromPixels(event->position());
    // A handler that fails ends here, before the failure would unwind through
    // the toolkit's event delivery (which is built without unwinding support).
    leaveOnFailure([&] {
        emit mousePressed(mouseButtonValue(event->button()), shiftValue(event->modifiers()), at.x(),
                          at.y());
    });
}

void Surface::mouseMoveEvent(QMouseEvent *event) {
    const QPointF at = fromPixels(event->position());
    // A handler that fails ends here, before the failure would unwind through
    // the toolkit's event delivery (which is built without unwinding support).
    leaveOnFailure([&] {
        emit mouseMoved(mouseButtonValue(event->buttons()), shiftValue(event->modifiers()), at.x(),
                        at.y());
    });
}

void Surface::mouseReleaseEvent(QMouseEvent *event) {
    const QPointF at = fromPixels(event->position());
    // A handler that fails ends here, before the failure would unwind through
    // the toolkit's event delivery (which is built without unwinding support).
    leaveOnFailure([&] {
        emit mouseReleased(mouseButtonValue(event->button()), shiftValue(event->modifiers()),
                           at.x(), at.y());
    });
}

}  // namespace ui
