// SPDX-License-Identifier: MIT
// What the plotter's tests share: a fresh window for every test function,
// finding controls, reading what a surface drew, and a message sink that
// also remembers the picture at each message.
#pragma once

#include "plotter/plotter_window.h"
#include "plotter/settings_readers.h"
#include "plotter/surface_overlay.h"
#include "plotter/view_mapping.h"
#include "ui/control_table.h"
#include "ui/message_box.h"
#include "ui/surface.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <set>
#include <vector>

namespace fixture {

// The surface most tests draw on: the origin at (250, 200) at the start,
// 50 pixels per unit.
inline constexpr int surfaceWidth = 500, surfaceHeight = 400;

inline const QColor blue(0, 0, 255), red(255, 0, 0), orange(255, 128, 0), magenta(255, 0, 255);

template <typename Control = QWidget> Control *control(const QWidget *window, const QString &name) {
    auto *found = ui::ControlTable::find<Control>(window, name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline ui::Surface *picture(const QWidget *window) {
    return control<ui::Surface>(window, QStringLiteral("Picture1"));
}

inline QLineEdit *box(const QWidget *window, const char *name) {
    return control<QLineEdit>(window, QString::fromLatin1(name));
}

// A click on the draw button.
inline void pressDraw(const QWidget *window) {
    QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
}

// The surface as it shows on the screen, without the focus frame and the
// readout laid over it.
inline QImage rendered(ui::Surface *surface) {
    const double ratio = surface->devicePixelRatioF();
    QPixmap pixmap(surface->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    surface->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The same with what is laid over it.
inline QImage onScreen(ui::Surface *surface) {
    return surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline int pixelsOf(const QImage &image, const QColor &color) {
    int count = 0;
    const QRgb wanted = color.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                ++count;
    return count;
}

inline bool onlyWhite(const QImage &image) {
    return pixelsOf(image, Qt::white) == image.width() * image.height();
}

// The colours other than white and black in a picture.
inline std::set<QRgb> curveColorsIn(const QImage &image) {
    std::set<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            if (pixel != qRgb(255, 255, 255) && pixel != qRgb(0, 0, 0))
                colors.insert(pixel);
        }
    return colors;
}

struct Printed {
    QString text;
    double x, y;
};

inline std::vector<Printed> prints(const ui::Surface &surface) {
    std::vector<Printed> out;
    for (const ui::DrawOp &op : surface.ops())
        if (op.kind == ui::DrawOp::Print)
            out.push_back({op.text, op.from.x(), op.from.y()});
    return out;
}

// The column a tick's label is centred on (its mark's): tick labels stand
// below the axis row, crossings' labels one pixel below it.
inline int centreColumn(const ui::Surface &surface, const Printed &label) {
    const QFontMetricsF metrics(surface.font(), &surface.picture());
    return qRound(label.x + metrics.horizontalAdvance(label.text) / 2 - 0.5);
}

inline int opsOf(const ui::Surface &surface, ui::DrawOp::Kind kind, const QColor &color) {
    int count = 0;
    for (const ui::DrawOp &op : surface.ops())
        if (op.kind == kind && op.color == color)
            ++count;
    return count;
}

inline int opsOf(const ui::Surface &surface, ui::DrawOp::Kind kind) {
    int count = 0;
    for (const ui::DrawOp &op : surface.ops())
        if (op.kind == kind)
            ++count;
    return count;
}

// Captures message boxes and, at each, the curve colours on the surface then.
class Snapshots : public ui::CapturedMessages {
public:
    explicit Snapshots(ui::Surface *surface) : surface_(surface) {}
    void show(QWidget *parent, const ui::Message &message) override {
        ui::CapturedMessages::show(parent, message);
        colorsAtMessage.push_back(curveColorsIn(rendered(surface_)));
    }
    std::vector<std::set<QRgb>> colorsAtMessage;

private:
    ui::Surface *surface_;
};

// Client size of a window whose surface is width x height pixels above the panel.
inline QSize clientFor(const QWidget *window, int width, int height) {
    const QWidget *panel = control(window, QStringLiteral("Frame1"));
    return {width, height + panel->height()};
}

// Shows the window at the client size that gives its surface width x height
// pixels; false when it is never exposed.
inline bool showWithSurface(QWidget *window, int width, int height) {
    window->resize(clientFor(window, width, height));
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// A wheel turn of angleDelta eighths of a degree over a widget, and the
// pointer moving to a place on it with no button held.
inline void wheel(QWidget *target, QPointF at, int angleDelta,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

inline void pointerAt(QWidget *target, QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The view that the window's boxes ask for, on its surface as it is now.
inline plotter::ViewMapping viewOf(const QWidget *window) {
    const auto number = [window](const char *name) { return box(window, name)->text().toDouble(); };
    const ui::Surface *surface = picture(window);
    return {static_cast<double>(surface->width()),
            static_cast<double>(surface->height()),
            number("editmag"),
            number("editmx"),
            number("editmy"),
            plotter::xScaleFromText(box(window, "Xeditmag")->text())};
}

// How a test class wants its window.
struct WindowStart {
    QSize surface{surfaceWidth, surfaceHeight};
    bool shown = true;      // else constructed, not yet shown or sized
    bool recording = true;  // the surface keeps its drawing operations
};

// The base of the plotter's window tests. Qt Test calls the init() and
// cleanup() slots of the test object, inherited ones too: before each test
// function a fresh window and a sink that captures its message boxes, after
// it neither. A test class adds what it needs in windowOpened() and
// windowClosing().
class PlotterFixture : public QObject {
    Q_OBJECT
public:
    explicit PlotterFixture(WindowStart start = {}) : start_(start) {}

protected:
    // The sink the message boxes of one test function go to.
    virtual std::unique_ptr<ui::CapturedMessages> captureMessages() {
        return std::make_unique<ui::CapturedMessages>();
    }
    // After the window is up, and before it goes.
    virtual void windowOpened() {}
    virtual void windowClosing() {}

    // A fresh window in place of the one before, shown with its surface at that size.
    void open(QSize surfaceSize) {
        delete window;
        surface = nullptr;
        window = new plotter::Sample4;
        QVERIFY(showWithSurface(window, surfaceSize.width(), surfaceSize.height()));
        surface = picture(window);
        QCOMPARE(surface->size(), surfaceSize);
        surface->setRecording(start_.recording);
    }

    // What the window shows over its surface: the readout, the trace, the progress.
    plotter::SurfaceOverlay *overlay() const {
        return control<plotter::SurfaceOverlay>(window, "SurfaceOverlay");
    }

    // Expression box `index` holds the expression, the others are emptied,
    // in the order of the boxes.
    void only(const QString &expression, int index = 0) {
        for (int i = 0; i < plotter::expressionCount; ++i) {
            QLineEdit *edit = box(window, qPrintable(QStringLiteral("editcalc%1").arg(i)));
            if (i == index)
                edit->setText(expression);
            else
                edit->clear();
        }
    }

    std::unique_ptr<ui::CapturedMessages> messages;
    plotter::Sample4 *window = nullptr;
    ui::Surface *surface = nullptr;  // none while the window is not shown

private slots:
    void init() {
        messages = captureMessages();
        if (start_.shown)
            open(start_.surface);
        else
            window = new plotter::Sample4;
        if (!QTest::currentTestFailed())
            windowOpened();
    }
    void cleanup() {
        windowClosing();
        delete window;
        window = nullptr;
        surface = nullptr;
        messages.reset();
    }

private:
    WindowStart start_;
};

}  // namespace fixture
