// SPDX-License-Identifier: MIT
// What is shown over the drawing surface but is no part of its picture: the
// focus frame and the coordinate readout. It is a child widget covering the
// surface, so copies of the picture, a clear and a redraw never touch it,
// and it lets every mouse event through to the surface.
#pragma once

#include "plotter/view_mapping.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace plotter {

// "x = 1.25  y = -0.50": the plot point the drawing puts at the pixel under
// the pointer, each with the decimals that tell neighbouring pixels apart on
// its axis.
QString readoutText(const ViewMapping &view, QPointF pixel);

// A curve's line of the trace: "関数1: 1.23", with the readout's decimals,
// or "関数1: —" where the curve has no value.
QString traceText(int funcNo, std::optional<double> value, int decimals);

// One curve's line under the readout ("関数1: 1.23" in the curve's colour)
// and its dot on the curve at the pointer's column, when it has a value there.
struct TraceRow {
    QString text;
    QColor color;
    std::optional<QPointF> dot;  // in the surface's pixels
};

class SurfaceOverlay : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceOverlay(QWidget *surface);

    void showReadout(const QString &text);
    void hideReadout();
    QString readout() const;  // empty while hidden
    // The curves' lines under the readout, shown with it.
    void showTrace(std::vector<TraceRow> rows);
    const std::vector<TraceRow> &trace() const { return trace_; }
    // The rectangle of a box zoom being dragged, in the surface's pixels.
    void showZoomBox(const QRectF &box);
    void hideZoomBox();
    std::optional<QRectF> zoomBox() const { return zoomBox_; }
    // The thin bar along the bottom edge while a long run goes on (0 to 1 done).
    void showProgress(double done);
    void hideProgress();
    std::optional<double> progress() const { return progress_; }
    static constexpr int progressHeight = 3;
    // Where the readout box stands, in the surface's pixels; empty while hidden.
    QRect readoutRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString readout_;
    std::vector<TraceRow> trace_;
    std::optional<QRectF> zoomBox_;
    std::optional<double> progress_;
};

}  // namespace plotter
