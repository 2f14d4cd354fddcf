// SPDX-License-Identifier: MIT
// A drawing surface that keeps its picture: every operation paints into a
// backing image (in device pixels), and paintEvent only copies that image to
// the screen, so a covered and uncovered window shows what was drawn.
//
// Coordinates are in the surface's current units: pixels (the default),
// twips, or a user frame set by scale(). Line objects are kept apart from the
// picture: they are painted over it and survive refresh().
//
// The image has the device pixels of the widget's screen (two per pixel on a
// high-density screen), so lines and text stay sharp there; a pixel of the
// program's units is always a whole block of device pixels. One painter stays
// open on the image across a run of operations, and the screen is updated
// once per run, so a redraw of thousands of segments costs what the segments
// cost. How each operation becomes marks (pens, dots, text and its halo) is
// in drawing_rules.h, which the SVG picture (svg_picture.h) paints by too.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

enum class PenStyle { Solid, Dot };

// The widest pen painted, in pixels. A width typed by a user can be anything
// up to 32767, and every segment costs in proportion to its width: a wider
// one is painted this wide, which keeps a redraw with a silly width from
// stalling a program.
inline constexpr int widestPen = 100;

// One drawing operation as the program asked for it, for tests that compare
// exact coordinates and label texts. Points are in the units the program used
// (user) and in logical pixels (px).
struct DrawOp {
    enum Kind { Cls, Line, PSet, Print, Refresh, Fill };
    Kind kind;
    QPointF from, to;      // user units; PSet and Print use `from` only, Fill both corners
    QPointF fromPx, toPx;  // logical pixels
    QString text;          // Print
    QColor color;
    int width = 1;     // as the program set it
    int penWidth = 1;  // as painted
    PenStyle style = PenStyle::Solid;
    bool roundJoins = false;    // Line: joined and ended round by the pen (setRoundJoins)
    double halo = 0;            // Print: the width of the outline stroked under the text
    std::optional<QFont> font;  // Print only, so that other kinds cost no font
};

// A straight line control (end points X1, Y1, X2, Y2 in the surface's units at
// the time they are set), painted over the picture.
class LineObject {
public:
    QString name;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // in twips when the surface is in twips
    QColor color = Qt::black;
};

class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent = nullptr);
    ~Surface() override;

    // Units.
    void scalePixels();
    void scaleTwips();
    // A user frame over the whole surface: (x1, y1) is the top-left corner and
    // (x2, y2) the bottom-right; y grows upwards when y1 > y2. It stays the
    // frame (in user units) when the surface is resized.
    void scale(double x1, double y1, double x2, double y2);
    double scaleWidth() const;   // x2 - x1 in a user frame (negative when x grows leftwards)
    double scaleHeight() const;  // y2 - y1 in a user frame (negative when y grows upwards)
    double scaleLeft() const;
    double scaleTop() const;
    QPointF toPixels(double x, double y) const;  // logical pixels, not rounded
    QPointF fromPixels(QPointF px) const;

    // Pen and text state. The dotted pen is one pixel on, one off; like the
    // programs' platform it draws solid when the width is above 1.
    void
    setDrawWidth(int width);  // pixels; below 1 is 1, and no pen is painted wider than widestPen
    int drawWidth() const;
    void setPenStyle(PenStyle style);
    PenStyle penStyle() const;
    void setForeColor(const QColor &color);
    QColor foreColor() const;
    void setFontSize(double points);
    void setTextFont(const QFont &font);
    // Printed text gets a halo: its glyphs widened by half this width on
    // every side in the back colour (as their outline stroked this wide)
    // before the text is filled, so that nothing drawn under it runs through
    // a glyph. 0 (the default) prints the text alone.
    void setTextHalo(double width);
    void setBackColor(const QColor &color);  // also fills the picture with it
    QColor backColor() const;

    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    // Drawing. Coordinates may be anything (huge, infinite, NaN): what falls
    // outside the surface is clipped, nothing wraps around.
    void cls();  // clear; position to the top-left corner
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor &color);
    void lineTo(double x, double y);  // from the current position
    void lineTo(double x, double y, const QColor &color);
    void pset(double x, double y);  // a dot of pen width; position to it
    void pset(double x, double y, const QColor &color);
    void print(const QString &text);  // top-left at the position, then next line
    // Where the ink of a one-line text printed now lies, in logical pixels,
    // from the top-left corner print() puts at the position.
    QRectF textInk(const QString &text) const;
    // Wide segments joined and ended round by the pen itself, so that a
    // polyline of short segments shows no spur at its joints. Slower than the
    // end dots a wide segment otherwise gets; for pictures drawn once a press.
    void setRoundJoins(bool on);
    // A filled rectangle between two corners, without an outline.
    void fillBox(double x1, double y1, double x2, double y2, const QColor &color);

    // Non-persistent drawing: erases the picture (line objects stay) and repaints at once.
    void refresh();

    // Line controls.
    LineObject *addLineObject(const QString &name);
    LineObject *lineObject(const QString &name) const;
    void updateLineObjects();  // repaint after their end points changed

    // The picture in device pixels (its devicePixelRatio is the screen's),
    // and the record of operations, kept only while recording is on.
    const QImage &picture() const;
    void setRecording(bool on);
    const std::vector<DrawOp> &ops() const;
    void clearOps();
    // The operations that made the current picture: those since the last
    // clear (Cls, Refresh or a new back colour), kept whether recording is on
    // or not, so the picture can be replayed onto another painter.
    const std::vector<DrawOp> &pictureOps() const;

signals:
    // Button values: 1 left, 2 right, 4 middle (held buttons summed on move).
    void mousePressed(int button, int shift, double x, double y);
    void mouseMoved(int buttons, int shift, double x, double y);
    void mouseReleased(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensurePicture() const;  // backing image of the current size and pixel ratio
    void updateMapping() const;
    QPointF mapped(double x, double y) const;  // current units to logical pixels
    void endPainting() const;                  // before the image is read, copied or replaced
    QPainter *painter();                       // kept open across consecutive operations
    void changed();
    void record(DrawOp::Kind kind, QPointF from, QPointF to, const QString &text,
                const QColor &color);

    class Canvas;
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace ui
