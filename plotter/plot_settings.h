// SPDX-License-Identifier: MIT
// Everything one redraw needs, read from the window's controls once per run.
#pragma once

#include "plotter/axis_labels.h"
#include "plotter/engine_binding.h"
#include "plotter/view_mapping.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>

namespace plotter {

constexpr int expressionCount = 4;

// The colour of expression i's curve and of its caption "関数" + (i + 1).
inline const std::array<QColor, expressionCount> &curveColors() {
    static const std::array<QColor, expressionCount> colors{
        QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 0, 255)};
    return colors;
}

struct PlotSettings {
    ViewMapping view;   // the surface's size, magnification, origin and stretch; mag > 0
    int drawWidth = 1;  // curve pen width as the user set it
    QString decimalPattern = QStringLiteral("0.00");
    std::array<QByteArray, expressionCount> expressions;  // 8-bit; empty ones are skipped
    bool labelVerticalCrossings = false;    // XChk: y values where a curve meets the y axis
    bool labelHorizontalCrossings = false;  // YChk: x values where a curve meets the x axis
    AxisLabels crossingLabels = AxisLabels::Numbers;
    AxisLabels tickLabels = AxisLabels::None;
    // "定義されない点を飛ばす": a sample where the expression has no value
    // breaks its curve instead of ending the run.
    bool skipUndefined = false;
    // The registers [A]..[Z] every engine call gets; those no box uses hold 0.
    Registers registers{};
    bool grid = false;                              // "格子を表示"
    bool verticalScale = false;                     // "y軸の目盛り"
    bool legend = false;                            // "凡例を表示"
    std::array<QString, expressionCount> captions;  // the boxes' texts as typed, for the legend
};

}  // namespace plotter
