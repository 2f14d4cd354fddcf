#include "plotter/plot_routine.h"

#include "plotter/axis_labels.h"
#include "plotter/engine_messages.h"
#include "plotter/settings_readers.h"
#include "ui/clipping.h"
#include "ui/surface.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace plotter {

namespace {

// A pen wider than this only repaints the same area again, at a cost that
// grows with its square on every pointer move of a drag.
constexpr int widestPen = 100;

// How far a label's top-left corner may lie outside the surface and still
// show part of its text.
constexpr double labelReach = 200;

// Positions are whole pixels rounded as everywhere else: halves to even. They
// stay doubles, so an origin or a row far outside the surface neither fails
// nor wraps around; the drawing is clipped instead.
double pixel(double value) { return std::nearbyint(value); }

// The origin, the last column and row, and the samples, of one run.
struct Frame {
    double ox = 0, oy = 0;
    double wmax = 0, hmax = 0;
    double xs = 1;
    SampleGrid grid;
    QRectF segmentBounds;  // segments are cut to this before they are drawn
    QRectF labelBounds;    // labels whose corner falls outside are not printed

    Frame(const PlotSettings &settings, int penWidth) {
        const double width = static_cast<float>(settings.width);
        const double height = static_cast<float>(settings.height);
        ox = pixel(width / 2 + settings.offX);
        oy = pixel(height / 2 + settings.offY);
        wmax = pixel(width - 1);
        hmax = pixel(height - 1);
        xs = settings.xScale;
        grid.mag = settings.mag;
        grid.originIndex = pixel(ox / xs);
        grid.last = static_cast<int64_t>(pixel(wmax / xs));
        const double margin = penWidth + 2;
        segmentBounds = QRectF(-margin, -margin, width + 2 * margin, height + 2 * margin);
        labelBounds = QRectF(-labelReach, -labelReach, width + 2 * labelReach,
                             height + 2 * labelReach);
    }
};

void drawSegment(ui::Surface &surface, const Frame &frame, double x1, double y1, double x2,
                 double y2, const QColor &color) {
    if (const auto visible = ui::clipSegment(x1, y1, x2, y2, frame.segmentBounds))
        surface.line(visible->x1(), visible->y1(), visible->x2(), visible->y2(), color);
}

void printAt(ui::Surface &surface, const Frame &frame, double x, double y, const QString &text) {
    // QRectF::contains takes a NaN coordinate for inside.
    if (std::isnan(x) || std::isnan(y) || !frame.labelBounds.contains(x, y)) return;
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

// The label of sample i, if any: at most one of the three, tested in order.
void labelSample(ui::Surface &surface, const PlotSettings &settings, const Frame &frame,
                 int64_t i, double value, double row, const std::optional<double> &crossing) {
    const double column = static_cast<double>(i) * frame.xs;
    if (static_cast<double>(i) == frame.grid.originIndex) {
        // The curve meets the vertical axis: its y value.
        if (settings.labelVerticalCrossings)
            printAt(surface, frame, column, row,
                    numberLabel(roundToPattern(value, settings.decimalPattern)));
        return;
    }
    if (crossing) {
        // The curve meets the horizontal axis: its x value.
        if (!settings.labelHorizontalCrossings) return;
        const auto number = [&] { return numberLabel(roundToPattern(*crossing, settings.decimalPattern)); };
        switch (settings.crossingLabels) {
        case CrossingLabels::None:
            return;
        case CrossingLabels::Numbers:
            printAt(surface, frame, column, row, number());
            return;
        case CrossingLabels::MultiplesOfPi:
            if (const auto k = piMultipleNear(*crossing, frame.grid))
                printAt(surface, frame, column, row, piLabel(*k));
            else
                printAt(surface, frame, column, row, number());
            return;
        }
        return;
    }
    if (const auto tick = tickAt(frame.grid, i, settings.tickLabels)) {
        const QString text = settings.tickLabels == TickLabels::Numbers ? numberLabel(*tick)
                                                                        : piLabel(*tick);
        printAt(surface, frame, column, frame.oy, text);
    }
}

// A sample where the expression has no value; only skipped samples are
// NaN, since the engine fails rather than return one.
constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// The segments and labels of one expression's samples (all of them, or those
// before the sample where the engine failed). An undefined sample has neither
// and breaks the curve: no segment reaches it or leaves it.
void drawCurve(ui::Surface &surface, const PlotSettings &settings, const Frame &frame,
               const std::vector<double> &values, const QColor &color) {
    const auto crossings = crossingsBySample(values, frame.grid);
    double prevRow = undefined;
    for (std::size_t n = 0; n < values.size(); ++n) {
        const auto i = static_cast<int64_t>(n);
        if (std::isnan(values[n])) {
            // No curve and no crossing here, but the axis keeps its tick; the
            // label on the vertical axis has no row to stand in.
            labelSample(surface, settings, frame, i, values[n], undefined, std::nullopt);
            prevRow = undefined;
            continue;
        }
        const double row = -settings.mag * values[n] + frame.oy;
        const double column = static_cast<double>(i) * frame.xs;
        if (i != 0 && !std::isnan(prevRow))
            drawSegment(surface, frame, column - frame.xs, prevRow, column, row, color);
        labelSample(surface, settings, frame, i, values[n], row, crossings[n]);
        prevRow = pixel(row);
    }
}

}  // namespace

PlotOutcome plotExpressions(const PlotSettings &settings, ui::Surface &surface,
                            EngineBinding &engine) {
    const int penWidth = std::clamp(settings.drawWidth, 1, widestPen);
    const Frame frame(settings, penWidth);
    PlotOutcome outcome;

    surface.setForeColor(Qt::black);
    surface.setPenStyle(ui::PenStyle::Dot);
    surface.setDrawWidth(1);
    drawSegment(surface, frame, 0, frame.oy, frame.wmax, frame.oy, Qt::black);
    drawSegment(surface, frame, frame.ox, 0, frame.ox, frame.hmax, Qt::black);

    surface.setPenStyle(ui::PenStyle::Solid);
    surface.setDrawWidth(penWidth);

    std::vector<double> values;
    for (int funcNo = 0; funcNo < expressionCount; ++funcNo) {
        const QByteArray &text = settings.expressions[static_cast<std::size_t>(funcNo)];
        outcome.funcNo = funcNo;
        if (text.isEmpty()) continue;
        if (!engine.bind()) {
            outcome.status = PlotOutcome::Status::EngineMissing;
            return outcome;
        }
        const bool readable = EngineBinding::readable(text);
        values.clear();
        values.reserve(static_cast<std::size_t>(std::max<int64_t>(frame.grid.last + 1, 0)));
        for (int64_t i = 0; i <= frame.grid.last; ++i) {
            const double x = frame.grid.xAt(i);
            double value = 0;
            const int32_t code = readable ? engine.evaluateReadable(text, x, &value)
                                          : engine.evaluate(text, x, &value);
            if (code != 0 && settings.skipUndefined && undefinedAtPoint(code)) {
                values.push_back(undefined);
                continue;
            }
            if (code != 0) {
                outcome.status = PlotOutcome::Status::EngineFailed;
                outcome.code = code;
                break;
            }
            values.push_back(value);
            outcome.sampled = true;
            outcome.curX = x;
            outcome.curY = value;
        }
        drawCurve(surface, settings, frame, values,
                  curveColors()[static_cast<std::size_t>(funcNo)]);
        if (outcome.status != PlotOutcome::Status::Completed) return outcome;
    }
    outcome.funcNo = expressionCount;
    return outcome;
}

}  // namespace plotter
