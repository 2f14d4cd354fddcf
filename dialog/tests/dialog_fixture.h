// SPDX-License-Identifier: MIT
// A running Pelnor for a test: both windows shown, the canvas recording its
// drawing operations, and helpers to type, press and read what was drawn.
#pragma once

#include "dialog/canvas_label.h"
#include "dialog/program.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

namespace dialog::testing {

// A text typed into a box, by the box's name.
struct Typed {
    const char *box;
    const char *text;  // UTF-8
};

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
    void type(const Typed &typed) {
        type(QString::fromLatin1(typed.box), QString::fromUtf8(typed.text));
    }
    // Clicks a button with the mouse; the recorded operations start afresh.
    void press(const QString &buttonName);
    // The dots a press plots with this text set in the box (at once, not
    // typed: a text may be as long as the box takes).
    std::vector<QPointF> dotsWith(const QString &boxName, const QString &text,
                                  const QString &buttonName);

    // The points of the dots plotted by the last press, in twips.
    std::vector<QPointF> dots() const;
    // Pixels of the canvas picture that are not its background.
    std::vector<QPoint> inkedPixels() const;

private:
    std::unique_ptr<Program> program_;
};

// One row of a scenario table: what a test does with a running Pelnor.
using Scenario = std::function<void(Session &)>;

// The base of a test class that starts a fresh Pelnor for every test function.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<Session>(); }
    void cleanup() { session.reset(); }

protected:
    std::unique_ptr<Session> session;
};

// The origin of the canvas at its design size, in twips.
constexpr double centreX = 4447.5, centreY = 4132.5;

// Checks that the dots are a curve, one a twip from firstOffset twips right
// of the origin on, each valueAt(offset) units above the x axis at 1000
// twips a unit: empty if they are, else the first dot that is off.
QString dotsOffTheCurve(const std::vector<QPointF> &dots, int firstOffset,
                        const std::function<double(int)> &valueAt);

// The pixel a point in twips falls on (floor of its logical-pixel position).
int pixelOf(double twips);

// The centres of the runs of consecutive x values in a sorted list.
std::vector<double> runCentres(std::vector<int> xs);

}  // namespace dialog::testing

Q_DECLARE_METATYPE(dialog::testing::Scenario)
