// SPDX-License-Identifier: MIT
#include "plotter/plot_routine.h"

#include "plotter/axis_labels.h"
#include "plotter/axis_roots.h"
#include "plotter/engine_messages.h"
#include "plotter/label_board.h"
#include "plotter/plot_decorations.h"
#include "plotter/sample_grid.h"
#include "plotter/settings_readers.h"
#include "plotter/tick_steps.h"
#include "ui/clipping.h"
#include "ui/surface.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace plotter {

namespace {

// A tick's mark: rows oy - 2 .. oy + 1 across the axis; its number stands
// below it.
constexpr double markAbove = 2, markBelow = 1;
constexpr double tickLabelGap = markBelow + 1;
// How far a root's label stands below the horizontal axis, and an
// intercept's right of the vertical one.
constexpr double labelGap = 1;
// The glyphs' outline in the background colour under every label, a pixel
// on every side. Labels keep that much apart and a pixel more (a glyph's
// smoothed edge may reach past its advance), so that one's halo never cuts
// into another's glyphs.
constexpr double labelHalo = 2;
constexpr double haloReach = labelHalo / 2 + 1;

// Positions are whole pixels rounded as everywhere else: halves to even. They
// stay doubles, so an origin or a row far outside the surface neither fails
// nor wraps around; the drawing is clipped instead.
double pixel(double value) { return std::nearbyint(value); }

// The origin, the last column and row, and the samples, of one run.
struct Frame {
    double ox = 0, oy = 0;
    double wmax = 0, hmax = 0;
    SampleGrid grid;
    QRectF segmentBounds;  // segments are cut to this before they are drawn
    QRectF surfaceRect;    // every label lies wholly inside it

    Frame(const ViewMapping &view, int penWidth) : grid(view.samples()) {
        const QPointF origin = view.drawnOrigin(), last = view.lastPixel();
        ox = origin.x();
        oy = origin.y();
        wmax = last.x();
        hmax = last.y();
        const QSizeF size = view.drawnSize();
        const double margin = penWidth + 2;
        segmentBounds =
            QRectF(-margin, -margin, size.width() + 2 * margin, size.height() + 2 * margin);
        surfaceRect = QRectF(QPointF(0, 0), size);
    }
};

// One expression's samples and what the labels need of them.
struct Curve {
    const QByteArray *text = nullptr;
    QColor color;
    std::vector<double> values;  // as far as the engine went
    AxisMeetings meetings;
};

void drawSegment(ui::Surface &surface, const Frame &frame, double x1, double y1, double x2,
                 double y2, const QColor &color) {
    if (const auto visible = ui::clipSegment(x1, y1, x2, y2, frame.segmentBounds))
        surface.line(visible->x1(), visible->y1(), visible->x2(), visible->y2(), color);
}

// The segments of one curve, except across its breaks and to a sample without a point.
void drawCurve(ui::Surface &surface, const Frame &frame, const Curve &curve, const QColor &color) {
    if (curve.values.empty())
        return;
    auto nextBreak = curve.meetings.breaks.begin();
    double prevRow = pixel(frame.grid.rowOf(curve.values[0]));
    for (std::size_t n = 1; n < curve.values.size(); ++n) {
        const auto i = static_cast<int64_t>(n);
        const double row = frame.grid.rowOf(curve.values[n]);
        while (nextBreak != curve.meetings.breaks.end() && *nextBreak < i - 1)
            ++nextBreak;
        const bool broken = nextBreak != curve.meetings.breaks.end() && *nextBreak == i - 1;
        // Both ends on whole pixels by the one rounding: a row a hair below
        // a whole number (mag * x rounds either way of it) would otherwise
        // paint the pixel above the one the next segment starts from.
        if (!broken && std::isfinite(row) && std::isfinite(prevRow))
            drawSegment(surface, frame, pixel(frame.grid.columnAt(i - 1)), prevRow,
                        pixel(frame.grid.columnAt(i)), pixel(row), color);
        prevRow = pixel(row);
    }
}

// A sample where the expression has no value; only skipped samples are NaN,
// since the engine fails rather than return one.
constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// The run's pace: asked between engine calls, once a stop was asked for it
// stays stopped.
class Pacer {
public:
    Pacer(const RunPace &pace, double total) : pace_(pace), total_(std::max(total, 1.0)) {}
    bool keepGoing() {
        if (!stopped_ && pace_ && !pace_(std::min(done_ / total_, 1.0)))
            stopped_ = true;
        return !stopped_;
    }
    void sampled() { ++done_; }
    bool stopped() const { return stopped_; }

private:
    const RunPace &pace_;
    double total_;
    double done_ = 0;
    bool stopped_ = false;
};

Evaluate evaluatorFor(EngineBinding &engine, const QByteArray &text, const PlotSettings &settings,
                      Pacer *pacer = nullptr) {
    return [&engine, &text, &settings, pacer](double x) -> std::optional<double> {
        if (pacer && !pacer->keepGoing())
            return std::nullopt;
        double value = 0;
        if (engine.evaluateReadable(text, x, &value, &settings.registers) != 0)
            return std::nullopt;
        return value;
    };
}

// The x grid stands at the ticks of the x axis; with its labels off, at
// those the numbers would have.
std::vector<double> gridColumns(const SampleGrid &grid, AxisLabels mode,
                                const QFontMetricsF &metrics) {
    std::vector<double> columns;
    for (const Tick &tick :
         ticksFor(grid, mode == AxisLabels::None ? AxisLabels::Numbers : mode, metrics))
        columns.push_back(tick.column);
    return columns;
}

// Prints the labels of a run in the order of their branches: the y values
// where the curves meet the vertical axis, then the x values where they meet
// the horizontal one, then the ticks. Every label lies wholly inside the
// surface: a crossing's label is moved in from an edge, a tick's that does
// not fit is left out; then a label that would overlap one printed before it
// is left out.
class LabelPrinter {
public:
    LabelPrinter(ui::Surface &surface, const PlotSettings &settings, const Frame &frame)
        : surface_(surface), settings_(settings), frame_(frame),
          metrics_(surface.font(), &surface.picture()), board_(frame.surfaceRect, metrics_),
          narrowest_(std::min(metrics_.horizontalAdvance(u' '),
                              metrics_.horizontalAdvance(QChar(0x03C0)))) {}

    // Asked between the engine calls that place crossing labels.
    Pacer *pacer = nullptr;

    void printAll(std::vector<Curve> &curves, EngineBinding &engine) {
        markTicks();
        surface_.setTextHalo(labelHalo);
        const auto origin = frame_.grid.originSample();
        if (settings_.labelVerticalCrossings && origin)
            for (const Curve &curve : curves)
                if (static_cast<int64_t>(curve.values.size()) > *origin) {
                    const double value = curve.values[static_cast<std::size_t>(*origin)];
                    const QPointF at(frame_.grid.columnAt(*origin), frame_.grid.rowOf(value));
                    const double left = at.x() + labelGap;
                    printCrossing(at, left, left, at.y(), curve.color, [&] {
                        return std::pair(
                            numberLabel(roundToPattern(value, settings_.decimalPattern)), left);
                    });
                }
        if (settings_.labelHorizontalCrossings && settings_.crossingLabels != AxisLabels::None)
            for (Curve &curve : curves)
                printCrossings(curve, origin, engine);
        printTicks();
        surface_.setTextHalo(0);
        surface_.setForeColor(Qt::black);
    }

private:
    // A crossing's label, moved in from the edges as far as it has to: its
    // top at `top`, its left edge at the x that `make` gives with the text,
    // somewhere from lowLeft to highLeft (a root not yet narrowed). The
    // point it labels (`at`) is on the surface. The text is made only where
    // a label could still go.
    template <typename Make>
    void printCrossing(QPointF at, double lowLeft, double highLeft, double top, const QColor &color,
                       Make &&make) {
        const QRectF &inside = frame_.surfaceRect;
        // QRectF::contains takes a NaN coordinate for inside.
        if (std::isnan(at.x()) || std::isnan(at.y()) || !inside.contains(at))
            return;
        const double height = metrics_.height();
        if (height > inside.height() || narrowest_ > inside.width())
            return;
        top = std::clamp(top, 0.0, inside.height() - height);
        // Wherever the label ends up, it covers this band.
        const double room = inside.width() - narrowest_;
        const double left = std::clamp(highLeft, 0.0, room);
        const double right = std::clamp(lowLeft, 0.0, room) + narrowest_;
        if (left < right && !board_.isFree(QRectF(left, top, right - left, height)))
            return;
        const auto [label, corner] = make();
        QRectF rect = board_.rectOf(QPointF(corner, top), label);
        if (rect.width() > inside.width())
            return;
        rect.moveLeft(std::clamp(rect.left(), 0.0, inside.width() - rect.width()));
        if (board_.claim(rect.adjusted(-haloReach, -haloReach, haloReach, haloReach)))
            printAt(rect.topLeft(), label, labelColor(color, surface_.backColor()));
    }

    void printAt(QPointF corner, const QString &label, const QColor &color) {
        surface_.setForeColor(color);
        surface_.setCurrentX(corner.x());
        surface_.setCurrentY(corner.y());
        surface_.print(label);
    }

    void printCrossings(Curve &curve, const std::optional<int64_t> &origin, EngineBinding &engine) {
        const Evaluate evaluate = evaluatorFor(engine, *curve.text, settings_, pacer);
        for (Root &root : curve.meetings.roots) {
            // At the origin's sample only the vertical axis's label stands.
            if (root.sample == origin)
                continue;
            // The label stands at the root's own x; a sign change's x lies
            // within its bracket until it is narrowed.
            const double low =
                frame_.grid.columnOfX(root.bracket ? root.bracket->a() : root.sampleX);
            const double high =
                frame_.grid.columnOfX(root.bracket ? root.bracket->b() : root.sampleX);
            printCrossing(QPointF(low, frame_.oy), low, high, frame_.oy + labelGap, curve.color,
                          [&] {
                              const double x = labelX(root, evaluate);
                              return std::pair(crossingText(x), frame_.grid.columnOfX(x));
                          });
        }
    }

    QString crossingText(double x) const {
        if (settings_.crossingLabels == AxisLabels::MultiplesOfPi)
            if (const auto k = piMultipleNear(x, frame_.grid))
                return piLabel(*k);
        return numberLabel(roundToPattern(x, settings_.decimalPattern));
    }

    // Every tick of the step gets its mark, drawn with the axes before any
    // label; its number is printed only where it fits.
    void markTicks() {
        if (settings_.tickLabels == AxisLabels::None)
            return;
        ticks_ = ticksFor(frame_.grid, settings_.tickLabels, metrics_, 2 * haloReach);
        surface_.setPenStyle(ui::PenStyle::Solid);
        surface_.setDrawWidth(1);
        for (const Tick &tick : ticks_)
            drawSegment(surface_, frame_, tick.column, frame_.oy - markAbove, tick.column,
                        frame_.oy + markBelow, Qt::black);
    }

    void printTicks() {
        for (const Tick &tick : ticks_) {
            const QRectF rect =
                board_.rectOf(QPointF(0, frame_.oy + tickLabelGap), tick.text)
                    .translated(tick.column + 0.5 - metrics_.horizontalAdvance(tick.text) / 2, 0);
            if (frame_.surfaceRect.contains(rect) &&
                board_.claim(rect.adjusted(-haloReach, -haloReach, haloReach, haloReach)))
                printAt(rect.topLeft(), tick.text, Qt::black);
        }
    }

    ui::Surface &surface_;
    const PlotSettings &settings_;
    const Frame &frame_;
    QFontMetricsF metrics_;
    LabelBoard board_;
    double narrowest_;  // no label is narrower: each has a blank or a pi
    std::vector<Tick> ticks_;
};

}  // namespace

PlotOutcome plotExpressions(const PlotSettings &settings, ui::Surface &surface,
                            EngineBinding &engine, const RunPace &pace) {
    const int penWidth = std::clamp(settings.drawWidth, 1, ui::widestPen);
    const Frame frame(settings.view, penWidth);
    PlotOutcome outcome;
    const auto busy = std::count_if(settings.expressions.begin(), settings.expressions.end(),
                                    [](const QByteArray &text) { return !text.isEmpty(); });
    Pacer pacer(pace, static_cast<double>(busy) *
                          static_cast<double>(std::max<int64_t>(frame.grid.count, 0)));
    const QFontMetricsF metrics(surface.font(), &surface.picture());

    surface.setForeColor(Qt::black);
    std::vector<VerticalTick> yTicks;
    if (settings.grid || settings.verticalScale)
        yTicks = verticalTicks(frame.grid, frame.hmax, metrics);
    if (settings.grid) {
        std::vector<double> rows;
        for (const VerticalTick &tick : yTicks)
            rows.push_back(tick.row);
        drawGrid(surface, gridColumns(frame.grid, settings.tickLabels, metrics), rows, frame.wmax,
                 frame.hmax);
    }
    surface.setPenStyle(ui::PenStyle::Dot);
    surface.setDrawWidth(1);
    drawSegment(surface, frame, 0, frame.oy, frame.wmax, frame.oy, Qt::black);
    drawSegment(surface, frame, frame.ox, 0, frame.ox, frame.hmax, Qt::black);
    if (settings.verticalScale)
        drawVerticalScale(surface, yTicks, frame.ox, frame.wmax, metrics);

    surface.setPenStyle(ui::PenStyle::Solid);
    surface.setDrawWidth(penWidth);

    std::vector<Curve> curves;
    for (int funcNo = 0; funcNo < expressionCount; ++funcNo) {
        const QByteArray &text = settings.expressions[static_cast<std::size_t>(funcNo)];
        outcome.funcNo = funcNo;
        if (text.isEmpty())
            continue;
        if (!engine.bind()) {
            outcome.status = PlotOutcome::Status::EngineMissing;
            break;
        }
        const bool readable = EngineBinding::readable(text);
        Curve &curve = curves.emplace_back();
        curve.text = &text;
        curve.color = curveColors()[static_cast<std::size_t>(funcNo)];
        curve.values.reserve(static_cast<std::size_t>(std::max<int64_t>(frame.grid.count, 0)));
        for (int64_t n = 0; n < frame.grid.count; ++n) {
            if (!pacer.keepGoing())
                break;
            pacer.sampled();
            const double x = frame.grid.xAt(n);
            double value = 0;
            const int32_t code = readable
                                     ? engine.evaluateReadable(text, x, &value, &settings.registers)
                                     : engine.evaluate(text, x, &value, &settings.registers);
            if (code != 0 && settings.skipUndefined && undefinedAtPoint(code)) {
                curve.values.push_back(undefined);
                continue;
            }
            if (code != 0) {
                outcome.status = PlotOutcome::Status::EngineFailed;
                outcome.code = code;
                break;
            }
            curve.values.push_back(value);
            outcome.sampled = true;
            outcome.curX = x;
            outcome.curY = value;
        }
        if (!pacer.stopped())
            curve.meetings = readable
                                 ? findAxisMeetings(curve.values, frame.grid,
                                                    evaluatorFor(engine, text, settings, &pacer))
                                 : AxisMeetings{};
        if (pacer.stopped()) {
            outcome.status = PlotOutcome::Status::Cancelled;
            return outcome;
        }
        drawCurve(surface, frame, curve, curveColors()[static_cast<std::size_t>(funcNo)]);
        if (outcome.status != PlotOutcome::Status::Completed)
            break;
    }

    // What was drawn keeps its labels also when the run stops early.
    LabelPrinter labels(surface, settings, frame);
    labels.pacer = &pacer;
    labels.printAll(curves, engine);
    if (pacer.stopped()) {
        outcome.status = PlotOutcome::Status::Cancelled;
        return outcome;
    }
    if (settings.legend) {
        std::vector<LegendRow> rows;
        for (std::size_t i = 0; i < expressionCount; ++i)
            if (!settings.expressions[i].isEmpty())
                rows.push_back({curveColors()[i], legendText(settings.captions[i])});
        drawLegend(surface, rows, settings.view.width, metrics);
    }
    if (outcome.status == PlotOutcome::Status::Completed)
        outcome.funcNo = expressionCount;
    return outcome;
}

}  // namespace plotter
