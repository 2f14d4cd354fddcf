// SPDX-License-Identifier: MIT
// Finding one's way around the plot: wheel and key zoom about a point, the
// arrow keys, Return and Up/Down in the boxes, the surface's focus and the
// coordinate readout.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/surface_overlay.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <cmath>

using namespace fixture;
using ui::DrawOp;

namespace {

void pointerLeaves(QWidget *target) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(target, &event);
}

// Where the dotted axes of the last run cross.
QPointF axesOf(const ui::Surface &surface) {
    QPointF axes(qQNaN(), qQNaN());
    for (const DrawOp &op : surface.ops()) {
        if (op.kind != DrawOp::Line || op.style != ui::PenStyle::Dot)
            continue;
        if (op.from.y() == op.to.y())
            axes.setY(op.from.y());
        if (op.from.x() == op.to.x())
            axes.setX(op.from.x());
    }
    return axes;
}

// The view of the picture as its axes show it: the boxes' magnification and
// stretch, the origin where the axes cross.
plotter::ViewMapping drawnView(const QWidget *window, const ui::Surface &surface) {
    plotter::ViewMapping view = viewOf(window);
    const QPointF axes = axesOf(surface);
    view.offX = axes.x() - view.width / 2;
    view.offY = axes.y() - view.height / 2;
    return view;
}

}  // namespace

class WindowNavigation : public PlotterFixture {
    Q_OBJECT
    QLineEdit *editmag = nullptr, *editmx = nullptr, *editmy = nullptr;

    void windowOpened() override {
        window->Command1_Click();  // recorded, for the frame of the picture
        editmag = control<QLineEdit>(window, "editmag");
        editmx = control<QLineEdit>(window, "editmx");
        editmy = control<QLineEdit>(window, "editmy");
    }

private slots:
    // ---- wheel --------------------------------------------------------------

    void wheel_zooms_about_the_pointer_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<QString>("stretch");
        QTest::addColumn<QString>("magnification");
        const QList<int> up1{120}, up5{120, 120, 120, 120, 120},
            down5{-120, -120, -120, -120, -120};
        row("one notch up", QPointF(100, 100), up1, "100", "55");
        row("five notches up", QPointF(437, 13), up5, "100", "80.5255");
        row("five notches down", QPointF(3, 398), down5, "100", "31.046");
        row("five notches in one turn", QPointF(321, 123), QList<int>{600}, "100", "80.5255");
        row("half a notch", QPointF(260.5, 77.25), QList<int>{60}, "100", "52.4404");
        row("up and down again", QPointF(50, 350), (up5 + down5), "100", "50");
        row("stretched", QPointF(400, 300), up5, "250", "80.5255");
    }

    void wheel_zooms_about_the_pointer() {
        QFETCH(QPointF, at);
        QFETCH(QList<int>, turns);
        QFETCH(QString, stretch);
        QFETCH(QString, magnification);
        control<QLineEdit>(window, "Xeditmag")->setText(stretch);
        const QPointF point = drawnView(window, *surface).plotPoint(at);
        for (int turn : turns) {
            surface->clearOps();
            wheel(surface, at, turn);
            QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);  // each turn redraws once
            // However many turns, the plot point first under the pointer
            // stays there to within half a pixel.
            const QPointF drawn = drawnView(window, *surface).pixelOf(point);
            QVERIFY2(std::abs(drawn.x() - at.x()) <= 0.5 && std::abs(drawn.y() - at.y()) <= 0.5,
                     qPrintable(QStringLiteral("drawn at %1, %2").arg(drawn.x()).arg(drawn.y())));
        }
        QCOMPARE(editmag->text(), magnification);
        QVERIFY(window->PlotDone);
        QVERIFY(messages->messages.empty());
    }

    // Ten notches from 50 and one down from the top: six significant digits,
    // not the product's fifteen; the spinner then steps from them.
    void wheel_texts_are_short_and_the_spinner_steps_from_them() {
        // Three notches: 66.55, and its spinner's arrows step to the whole
        // numbers either side of it, not from the spinner's own 50.
        auto *spinner = control<QWidget>(window, "UpDown1");
        for (int i = 0; i < 3; ++i)
            wheel(surface, {250, 200}, 120);
        QCOMPARE(editmag->text(), QStringLiteral("66.55"));
        QTest::mouseClick(spinner->findChild<QWidget *>("up"), Qt::LeftButton);
        QCOMPARE(editmag->text(), QStringLiteral("67"));
        editmag->setText(QStringLiteral("66.55"));
        QTest::mouseClick(spinner->findChild<QWidget *>("down"), Qt::LeftButton);
        QCOMPARE(editmag->text(), QStringLiteral("66"));
        editmag->setText(QStringLiteral("50"));
        for (int i = 0; i < 10; ++i)
            wheel(surface, {250, 200}, 120);
        QCOMPARE(editmag->text(), QStringLiteral("129.687"));
        editmag->setFocus();
        QTest::keyClick(editmag, Qt::Key_Up);
        QCOMPARE(editmag->text(), QStringLiteral("130"));
        editmag->setText(QStringLiteral("100000"));
        wheel(surface, {250, 200}, -120);
        QCOMPARE(editmag->text(), QStringLiteral("90909.1"));
        QVERIFY(messages->messages.empty());
    }

    void control_wheel_zooms_as_the_wheel_does() {
        wheel(surface, {100, 100}, 120, Qt::ControlModifier);
        QCOMPARE(editmag->text(), QStringLiteral("55"));
        // (100 - 250) * 1.1 + 250 - 250 and the same for y.
        QCOMPARE(editmx->text().toDouble(), 15.0);
        QCOMPARE(editmy->text().toDouble(), 10.0);
    }

    void wheel_stays_in_the_spinner_range_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<bool>("redrawn");
        row("up to the top", "99999", 120, "100000", true);
        row("at the top", "100000", 120, "100000", false);
        row("down to the bottom", "1.05", -120, "1", true);
        row("at the bottom", "1", -1200, "1", false);
        row("down from the top", "100000", -120, "90909.1", true);
        // A hand-typed magnification outside the range is not pushed further
        // out, and a turn towards the range moves it as usual.
        row("below, further down", "0.5", -120, "0.5", false);
        row("below, up", "0.5", 120, "0.55", true);
        row("above, further up", "200000", 120, "200000", false);
        row("an expression", "100/2", 120, "55", true);
    }

    void wheel_stays_in_the_spinner_range() {
        QFETCH(QString, typed);
        QFETCH(int, turn);
        QFETCH(QString, magnification);
        QFETCH(bool, redrawn);
        editmag->setText(typed);
        QVERIFY(window->PlotDone);
        surface->clearOps();
        wheel(surface, {120, 80}, turn);
        QCOMPARE(editmag->text(), magnification);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), redrawn ? 1 : 0);
        if (!redrawn) {
            QCOMPARE(editmx->text(), QStringLiteral("0"));
            QCOMPARE(editmy->text(), QStringLiteral("0"));
        }
    }

    void wheel_without_a_picture_does_nothing() {
        // A run that stopped with a message leaves no picture to zoom.
        control<QLineEdit>(window, "editcalc0")->setText("1/x");
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        surface->clearOps();
        wheel(surface, {100, 100}, 120);
        QCOMPARE(editmag->text(), QStringLiteral("50"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        QCOMPARE(messages->messages.size(), std::size_t(1));
    }

    // ---- keys on the surface --------------------------------------------------

    void plus_and_minus_zoom_about_the_centre() {
        surface->setFocus();
        QTest::keyClick(surface, Qt::Key_Right);  // the origin 10 pixels right of the centre
        surface->clearOps();
        QTest::keyClick(surface, '+');
        QCOMPARE(editmag->text(), QStringLiteral("55"));
        QCOMPARE(editmx->text().toDouble(), 11.0);
        QCOMPARE(editmy->text().toDouble(), 0.0);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QTest::keyClick(surface, Qt::Key_Minus);
        QCOMPARE(editmag->text(), QStringLiteral("50"));
        QVERIFY(std::abs(editmx->text().toDouble() - 10.0) < 1e-9);
        QTest::keyClick(surface, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(editmag->text(), QStringLiteral("55"));
        // With Control the key is not the surface's.
        QTest::keyClick(surface, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(editmag->text(), QStringLiteral("55"));
    }

    void arrows_move_the_origin_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("origin");
        row("left", int(Qt::Key_Left), int(Qt::NoModifier), QPoint(240, 200));
        row("right", int(Qt::Key_Right), int(Qt::NoModifier), QPoint(260, 200));
        row("up", int(Qt::Key_Up), int(Qt::NoModifier), QPoint(250, 190));
        row("down", int(Qt::Key_Down), int(Qt::NoModifier), QPoint(250, 210));
        row("shift+left", int(Qt::Key_Left), int(Qt::ShiftModifier), QPoint(249, 200));
        row("shift+down", int(Qt::Key_Down), int(Qt::ShiftModifier), QPoint(250, 201));
        row("keypad right", int(Qt::Key_Right), int(Qt::KeypadModifier), QPoint(260, 200));
    }

    void arrows_move_the_origin() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, origin);
        surface->setFocus();
        surface->clearOps();
        QTest::keyClick(surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QCOMPARE(axesOf(*surface), QPointF(origin));
        QCOMPARE(editmx->text().toDouble(), origin.x() - 250.0);
        QCOMPARE(editmy->text().toDouble(), origin.y() - 200.0);
        // The picture moves with the origin: 2*x+1 crosses the vertical axis 50 above it.
        QCOMPARE(QColor(rendered(surface).pixel(origin.x(), origin.y() - 50)), blue);
    }

    void arrows_after_a_failed_run_move_without_redrawing() {
        control<QLineEdit>(window, "editcalc0")->setText("1/x");
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        surface->clearOps();
        QTest::keyClick(surface, Qt::Key_Right);
        QTest::keyClick(surface, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(editmx->text(), QStringLiteral("10"));
        QCOMPARE(editmy->text(), QStringLiteral("-1"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        QCOMPARE(messages->messages.size(), std::size_t(1));
    }

    void surface_takes_the_focus_by_click_and_tab() {
        auto *draw = control<QPushButton>(window, "Command1");
        draw->setFocus();
        QVERIFY(!surface->hasFocus());
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(surface->hasFocus());
        draw->setFocus();
        QTest::keyClick(draw, Qt::Key_Backtab);  // the surface comes first in the tab order
        QVERIFY(surface->hasFocus());
        QTest::keyClick(surface, Qt::Key_Tab);
        QVERIFY(draw->hasFocus());
    }

    void focus_frame_shows_over_the_picture_only() {
        const QRgb frameColor = surface->palette().color(QPalette::Highlight).rgb();
        control<QPushButton>(window, "Command1")->setFocus();
        QCOMPARE(onScreen(surface).pixel(1, 100), qRgb(255, 255, 255));
        surface->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(onScreen(surface).pixel(1, 100), frameColor);
        QCOMPARE(onScreen(surface).pixel(surfaceWidth - 2, 100), frameColor);
        // Neither the picture nor a copy of it has the frame.
        const QImage &image = surface->picture();
        QCOMPARE(image.pixel(1, 100), qRgb(255, 255, 255));
        QCOMPARE(rendered(surface).pixel(1, 100), qRgb(255, 255, 255));
    }

    // ---- the boxes ----------------------------------------------------------

    void return_in_a_box_draws_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        for (const char *name : {"editcalc0", "editcalc1", "editcalc2", "editcalc3", "DrawWidthTxt",
                                 "editmag", "Xeditmag"}) {
            row(QByteArray(name) + " Return", name, int(Qt::Key_Return));
            row(QByteArray(name) + " Enter", name, int(Qt::Key_Enter));
        }
    }

    void return_in_a_box_draws() {
        QFETCH(QString, box);
        QFETCH(int, key);
        // An edited fourth expression is drawn at the Return, not before.
        auto *fourth = control<QLineEdit>(window, "editcalc3");
        fourth->setText("x*x");
        QCOMPARE(opsOf(*surface, DrawOp::Line, magenta), 0);
        auto *target = control<QLineEdit>(window, box);
        target->setFocus();
        surface->clearOps();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QVERIFY(opsOf(*surface, DrawOp::Line, magenta) > 0);
        QVERIFY(window->PlotDone);
    }

    void up_and_down_step_the_spinners_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        row("magnification up", "editmag", "50", int(Qt::Key_Up), "60");
        row("magnification down", "editmag", "50", int(Qt::Key_Down), "40");
        row("magnification at its floor", "editmag", "1", int(Qt::Key_Down), "1");
        row("width up", "DrawWidthTxt", "1", int(Qt::Key_Up), "2");
        // The spinner's range is the box's: 1 to 100.
        row("width past 10", "DrawWidthTxt", "20", int(Qt::Key_Up), "21");
        row("width at its top", "DrawWidthTxt", "100", int(Qt::Key_Up), "100");
        // From what the box shows: a zoom's fraction goes to the next whole number.
        row("magnification after a zoom, up", "editmag", "66.55", int(Qt::Key_Up), "67");
        row("magnification after a zoom, down", "editmag", "129.687", int(Qt::Key_Down), "129");
        row("stretch down", "Xeditmag", "100", int(Qt::Key_Down), "90");
    }

    void up_and_down_step_the_spinners() {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, after);
        auto *target = control<QLineEdit>(window, box);
        target->setText(start);
        target->setFocus();
        surface->clearOps();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(target->text(), after);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), after == start ? 0 : 1);
        // Other keys still edit the box.
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClick(target, Qt::Key_0);
        QCOMPARE(target->text(), after + QStringLiteral("0"));
    }

    // ---- the readout ----------------------------------------------------------

    void readout_shows_the_point_under_the_pointer_data() {
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<QString>("stretch");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("text");
        row("origin", "50", "100", QPointF(250, 200), "x = 0.00  y = 0.00");
        row("one unit up right", "50", "100", QPointF(300, 150), "x = 1.00  y = 1.00");
        row("top left corner", "50", "100", QPointF(0, 0), "x = -5.00  y = 4.00");
        row("below the origin", "50", "100", QPointF(250.2, 201), "x = 0.00  y = -0.02");
        row("one pixel per unit", "1", "100", QPointF(3, 399), "x = -247  y = -199");
        row("ten per unit", "10", "100", QPointF(251, 200), "x = 0.1  y = 0.0");
        row("a thousand per unit", "1000", "100", QPointF(251, 199), "x = 0.001  y = 0.001");
        row("stretched", "50", "250", QPointF(251, 200), "x = 0.008  y = 0.00");
        row("squeezed", "50", "2", QPointF(251, 200), "x = 1  y = 0.00");
    }

    void readout_shows_the_point_under_the_pointer() {
        QFETCH(QString, magnification);
        QFETCH(QString, stretch);
        QFETCH(QPointF, at);
        QFETCH(QString, text);
        editmag->setText(magnification);
        control<QLineEdit>(window, "Xeditmag")->setText(stretch);
        pointerLeaves(surface);
        QVERIFY(overlay()->readout().isEmpty());
        pointerAt(surface, at);
        QCOMPARE(overlay()->readout(), text);
        pointerLeaves(surface);
        QVERIFY(overlay()->readout().isEmpty());
    }

    // On the drawn axes the readout says 0 whatever the surface's size: an
    // odd height puts the centre between two rows, and the axis on one of them.
    void readout_reads_zero_on_the_drawn_axes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("magnification");
        for (const QSize size :
             {QSize(500, 400), QSize(500, 231), QSize(493, 231), QSize(481, 101)})
            for (const char *mag : {"50", "1000"})
                QTest::addRow("%dx%d at %s", size.width(), size.height(), mag) << size << mag;
    }

    void readout_reads_zero_on_the_drawn_axes() {
        QFETCH(QSize, size);
        QFETCH(QString, magnification);
        window->resize(clientFor(window, size.width(), size.height()));
        QCoreApplication::processEvents();
        QCOMPARE(surface->size(), size);
        editmag->setText(magnification);
        surface->clearOps();
        pressDraw(window);
        const QPointF axes = axesOf(*surface);
        for (double within : {0.0, 0.5, 0.99}) {
            pointerAt(surface, axes + QPointF(within, within));
            const QString zero = magnification == "50" ? QStringLiteral("0.00") : "0.000";
            QCOMPARE(overlay()->readout(), QStringLiteral("x = %1  y = %1").arg(zero));
        }
    }

    void readout_follows_redraws_and_stays_out_of_the_picture() {
        pointerAt(surface, {300, 150});
        QCOMPARE(overlay()->readout(), QStringLiteral("x = 1.00  y = 1.00"));
        QTest::keyClick(surface, Qt::Key_Right);  // the origin to 260
        QCOMPARE(overlay()->readout(), QStringLiteral("x = 0.80  y = 1.00"));

        // Shown on the screen in the bottom-right corner, over the picture.
        const QRect box = overlay()->readoutRect();
        QVERIFY(!box.isEmpty());
        QVERIFY(box.right() < surfaceWidth && box.bottom() < surfaceHeight);
        QVERIFY(box.left() > surfaceWidth / 2 && box.top() > surfaceHeight / 2);
        const QImage shown = onScreen(surface);
        const QImage beneath = rendered(surface);
        int differing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                differing += shown.pixel(x, y) != beneath.pixel(x, y);
        QVERIFY(differing > box.width() * box.height() / 4);

        // A clear of the picture leaves it, and the picture never has it.
        surface->cls();
        QCOMPARE(overlay()->readout(), QStringLiteral("x = 0.80  y = 1.00"));
        QVERIFY(onlyWhite(surface->picture()));
        QVERIFY(!onlyWhite(onScreen(surface)));

        // A run that stops with a message leaves no frame to read.
        control<QLineEdit>(window, "editcalc0")->setText("1/x");
        window->Command1_Click();
        QVERIFY(overlay()->readout().isEmpty());
        pointerAt(surface, {310, 150});
        QVERIFY(overlay()->readout().isEmpty());
    }

    void wheel_keeps_the_readout_under_a_still_pointer() {
        pointerAt(surface, {333, 111});
        const QString before = overlay()->readout();
        QCOMPARE(before, QStringLiteral("x = 1.66  y = 1.78"));
        // The readout says what the drawing puts at the pixel, and a zoom
        // keeps the point there to within the pixel: within one pixel's step
        // at the new magnification, and the printed rounding.
        const auto near = [&](const QString &text) {
            const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
            const QStringList was = before.split(' ', Qt::SkipEmptyParts);
            const double step = 1 / editmag->text().toDouble() + 0.005;
            return std::abs(parts[2].toDouble() - was[2].toDouble()) <= step &&
                   std::abs(parts[5].toDouble() - was[5].toDouble()) <= step;
        };
        wheel(surface, {333, 111}, 120);
        QVERIFY2(near(overlay()->readout()), qPrintable(overlay()->readout()));
        wheel(surface, {333, 111}, -240);
        QVERIFY2(near(overlay()->readout()), qPrintable(overlay()->readout()));
    }
};

QTEST_MAIN(WindowNavigation)
#include "test_window_navigation.moc"
