// SPDX-License-Identifier: MIT
// A running Pelnor for a test: both windows shown, the canvas recording its
// drawing operations, and helpers to type, press and read what was drawn.
#pragma once

#include "dialog/canvas_label.h"
#include "dialog/program.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class QLineEdit;

namespace dialog::testing {

class Session {
public:
    Session();
    ~Session();

    Form1 &form1() { return program_->form1(); }
    Dialog &dialog() { return program_->dialog(); }
    QLineEdit *box(const QString &name);
    CanvasLabel *label(const QString &name);

    // Replaces a box's text by typing into it, as a user would.
    void type(const QString &boxName, const QString &text);
    // Clicks a button with the mouse; the recorded operations start afresh.
    void press(const QString &buttonName);

    // The points of the dots plotted by the last press, in twips.
    std::vector<QPointF> dots() const;
    // Pixels of the canvas picture that are not its background.
    std::vector<QPoint> inkedPixels() const;

private:
    std::unique_ptr<Program> program_;
};

// The pixel a point in twips falls on (floor of its logical-pixel position).
int pixelOf(double twips);

// The centres of the runs of consecutive x values in a sorted list.
std::vector<double> runCentres(std::vector<int> xs);

}  // namespace dialog::testing
