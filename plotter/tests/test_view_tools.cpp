// SPDX-License-Identifier: MIT
// The way home, the box zoom, the error box's remedy, the remembered
// preferences and the typeset symbols in the expression boxes.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/engine_binding.h"
#include "plotter/parameter_window.h"
#include "plotter/picture_export.h"
#include "plotter/preferences.h"
#include "plotter/surface_overlay.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>

using namespace fixture;

namespace {

void mouse(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

void drag(QWidget *target, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers,
          bool release = true) {
    mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    mouse(target, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    mouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    if (release)
        mouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

double number(const QWidget *window, const char *name) {
    return box(window, name)->text().toDouble();
}

QAction *menuItem(const QWidget *window, const char *name) {
    return control<QMenu>(window, "Picture1Menu")->findChild<QAction *>(name);
}

}  // namespace

class ViewTools : public PlotterFixture {
    Q_OBJECT

private slots:
    void home_restores_the_initial_picture_data() {
        QTest::addColumn<bool>("byMenu");
        row("Home key", false);
        row("menu item", true);
    }
    void home_restores_the_initial_picture() {
        QFETCH(bool, byMenu);
        const QImage initial = rendered(surface);
        drag(surface, {100, 100}, {160, 130}, Qt::NoModifier);
        wheel(surface, {300, 120}, 240);
        box(window, "Xeditmag")->setText(QStringLiteral("250"));
        QVERIFY(rendered(surface) != initial);
        surface->clearOps();
        if (byMenu) {
            menuItem(window, "ResetView")->trigger();
        } else {
            surface->setFocus();
            QTest::keyClick(surface, Qt::Key_Home);
        }
        QCOMPARE(rendered(surface), initial);
        QCOMPARE(box(window, "editmag")->text(), QStringLiteral("50"));
        QCOMPARE(box(window, "Xeditmag")->text(), QStringLiteral("100"));
        QCOMPARE(box(window, "editmx")->text(), QStringLiteral("0"));
        QCOMPARE(box(window, "editmy")->text(), QStringLiteral("0"));
        // One redraw, not one per box.
        QCOMPARE(opsOf(*surface, ui::DrawOp::Cls), 1);
        QVERIFY(messages->messages.empty());
    }

    void shift_drag_zooms_to_the_rectangle_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        row("down and right", QPointF(100, 80), QPointF(300, 200));
        row("up and left", QPointF(420, 390), QPointF(260, 230));
        row("tall and thin", QPointF(240, 20), QPointF(260, 380));
    }
    void shift_drag_zooms_to_the_rectangle() {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const QRectF box = QRectF(from, to).normalized();
        const QPointF topLeft = viewOf(window).plotPoint(box.topLeft());
        const QPointF bottomRight = viewOf(window).plotPoint(box.bottomRight());
        drag(surface, from, to, Qt::ShiftModifier, false);
        const auto *overlay = control<plotter::SurfaceOverlay>(window, "SurfaceOverlay");
        QCOMPARE(overlay->zoomBox().value_or(QRectF()).normalized(), box);
        // The origin stayed where it was during the drag.
        QCOMPARE(fixture::box(window, "editmx")->text(), QStringLiteral("0"));
        mouse(surface, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton,
              Qt::ShiftModifier);
        QVERIFY(!overlay->zoomBox());
        QVERIFY(window->PlotDone);
        // The rectangle's corners are now the surface's, to the boxes' six digits.
        const QPointF newTopLeft = viewOf(window).plotPoint({0, 0});
        const QPointF newBottomRight = viewOf(window).plotPoint({surfaceWidth, surfaceHeight});
        const double width = bottomRight.x() - topLeft.x();
        const double height = topLeft.y() - bottomRight.y();
        QVERIFY2(std::abs(newTopLeft.x() - topLeft.x()) < 1e-4 * width,
                 qPrintable(QString::number(newTopLeft.x())));
        QVERIFY(std::abs(newBottomRight.x() - bottomRight.x()) < 1e-4 * width);
        QVERIFY(std::abs(newTopLeft.y() - topLeft.y()) < 1e-4 * height);
        QVERIFY(std::abs(newBottomRight.y() - bottomRight.y()) < 1e-4 * height);
        QVERIFY(messages->messages.empty());
    }

    void a_box_zoom_stays_in_the_boxes_ranges() {
        // 1 pixel per unit cannot fill 400 pixels with a box 4 pixels tall
        // at magnification 100000; nor can the stretch go below 2 %.
        box(window, "editmag")->setText(QStringLiteral("90000"));
        drag(surface, {10, 100}, {490, 104}, Qt::ShiftModifier);
        QCOMPARE(number(window, "editmag"), 100000.0);
        QVERIFY(number(window, "Xeditmag") >= 2);
        QVERIFY(window->PlotDone);
    }

    void escape_cancels_the_box_and_a_click_is_no_box() {
        const QImage initial = rendered(surface);
        drag(surface, {100, 80}, {300, 200}, Qt::ShiftModifier, false);
        QTest::keyClick(window, Qt::Key_Escape);
        const auto *overlay = control<plotter::SurfaceOverlay>(window, "SurfaceOverlay");
        QVERIFY(!overlay->zoomBox());
        mouse(surface, QEvent::MouseButtonRelease, {300, 200}, Qt::LeftButton, Qt::NoButton,
              Qt::ShiftModifier);
        mouse(surface, QEvent::MouseMove, {320, 220}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        drag(surface, {200, 200}, {202, 201}, Qt::ShiftModifier);
        QCOMPARE(box(window, "editmag")->text(), QStringLiteral("50"));
        QCOMPARE(box(window, "editmx")->text(), QStringLiteral("0"));
        QCOMPARE(rendered(surface), initial);
    }

    void the_error_box_offers_the_remedy_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("offered");
        row("log(x), no value at x <= 0", "log(x)", true);
        row("1/x, a division by zero", "1/x", true);
        row("exp(100/x)", "exp(100/x)", true);
        row("a syntax error", "2*", false);
        row("a wrong register", "[AB]", false);
    }
    void the_error_box_offers_the_remedy() {
        QFETCH(QString, expression);
        QFETCH(bool, offered);
        QAction *skip = menuItem(window, "SkipUndefined");
        for (const bool take : {false, true}) {
            messages->messages.clear();
            messages->choices.clear();
            messages->takeChoice = take;
            only(expression);
            pressDraw(window);
            QVERIFY(!messages->messages.empty());
            QCOMPARE(messages->messages.front().title, QStringLiteral("ｸﾞﾗﾌ"));
            QVERIFY(messages->messages.front().text.startsWith(QStringLiteral("関数1 -> ")));
            QCOMPARE(messages->choices.front(),
                     offered ? QStringLiteral("定義されない点を飛ばして描く(&S)") : QString());
            if (!offered || !take) {
                QVERIFY(!skip->isChecked());
                QVERIFY(onlyWhite(rendered(surface)));
                continue;
            }
            // The choice turned skipping on and drew the curve at once.
            QCOMPARE(messages->messages.size(), std::size_t(1));
            QVERIFY(skip->isChecked());
            QVERIFY(window->PlotDone);
            QVERIFY(pixelsOf(rendered(surface), blue) > 0);
        }
    }

    void preferences_survive_a_restart() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        plotter::rememberPreferences(true);
        struct Forget {
            ~Forget() { plotter::rememberPreferences(false); }
        } forget;
        delete window;
        window = new plotter::Sample4;
        QVERIFY(showWithSurface(window, surfaceWidth, surfaceHeight));
        for (const char *name : {"SkipUndefined", "ShowGrid", "VerticalScale", "ShowLegend"})
            QVERIFY(!menuItem(window, name)->isChecked());
        for (const char *name : {"SkipUndefined", "ShowGrid", "ShowLegend"})
            menuItem(window, name)->trigger();
        box(window, "editcalc3")->setText(QStringLiteral("[K]*x"));
        auto *parameters = control<plotter::ParameterWindow>(window, "Parameters");
        auto *high = parameters->findChild<QLineEdit *>(QStringLiteral("highK"));
        high->selectAll();
        QTest::keyClicks(high, QStringLiteral("50"));
        const QString saved = folder.filePath(QStringLiteral("pictures/plot.svg"));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
        {
            plotter::AnsweredSaveDialog answer(saved);
            menuItem(window, "SavePicture")->trigger();
        }
        QVERIFY(QFile::exists(saved));

        delete window;  // a restart
        window = new plotter::Sample4;
        QVERIFY(showWithSurface(window, surfaceWidth, surfaceHeight));
        QVERIFY(menuItem(window, "SkipUndefined")->isChecked());
        QVERIFY(menuItem(window, "ShowGrid")->isChecked());
        QVERIFY(!menuItem(window, "VerticalScale")->isChecked());
        QVERIFY(menuItem(window, "ShowLegend")->isChecked());
        // The range is remembered, the expression and the view are not.
        QVERIFY(box(window, "editcalc3")->text().isEmpty());
        QCOMPARE(box(window, "editmag")->text(), QStringLiteral("50"));
        parameters = control<plotter::ParameterWindow>(window, "Parameters");
        QCOMPARE(parameters->range(10).high, 50.0);
        QCOMPARE(parameters->range(10).low, -10.0);
        QCOMPARE(parameters->value(10), 1.0);
        QCOMPARE(parameters->range(0).high, 10.0);
        // The grid shows in the first picture of the restarted window.
        QVERIFY(pixelsOf(rendered(picture(window)), QColor(220, 220, 220)) > 0);
        const auto store = plotter::preferenceStore();
        QCOMPARE(store->value(QStringLiteral("save/folder")).toString(),
                 QFileInfo(saved).absolutePath());
        QCOMPARE(store->value(QStringLiteral("save/format")).toString(), QStringLiteral("svg"));
        QVERIFY(store->fileName().startsWith(folder.path()));
    }

    void without_preferences_nothing_is_kept() {
        QVERIFY(!plotter::preferenceStore());
        menuItem(window, "ShowGrid")->trigger();
        delete window;
        window = new plotter::Sample4;
        QVERIFY(!menuItem(window, "ShowGrid")->isChecked());
    }

    void typeset_symbols_read_as_the_engines_spelling_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ascii");
        row("minus sign", QString::fromUtf8("x\u22121"), "x-1");
        row("hyphen", QString::fromUtf8("x\u20101"), "x-1");
        row("en dash", QString::fromUtf8("\u2013x/2"), "-x/2");
        row("multiplication sign", QString::fromUtf8("2\u00d7x"), "2*x");
        row("middle dot", QString::fromUtf8("3\u00b7sin(x)"), "3*sin(x)");
        row("dot operator", QString::fromUtf8("x\u22c5x/4"), "x*x/4");
        row("division sign", QString::fromUtf8("x\u00f73"), "x/3");
        row("division slash", QString::fromUtf8("1\u2215(x*x+1)"), "1/(x*x+1)");
        row("pi", QString::fromUtf8("sin(\u03c0*x/2)"), "sin(pi*x/2)");
        row("superscript two", QString::fromUtf8("x\u00b2/3"), "x^2/3");
        row("superscript three", QString::fromUtf8("x\u00b3/9"), "x^3/9");
        row("no-break space", QString::fromUtf8("x\u00a0+\u00a01"), "x + 1");
        row("thin spaces", QString::fromUtf8("x\u2009*\u202f2"), "x * 2");
        row("full width with a minus sign", QString::fromUtf8("\uff12\u2212\uff58"), "2-x");
    }
    void typeset_symbols_read_as_the_engines_spelling() {
        QFETCH(QString, typed);
        QFETCH(QString, ascii);
        QCOMPARE(plotter::engineText(typed), ascii.toLatin1());
        only(ascii);
        pressDraw(window);
        QVERIFY(messages->messages.empty());
        const QImage expected = rendered(surface);
        QVERIFY(pixelsOf(expected, blue) > 0);
        only(typed);
        pressDraw(window);
        QVERIFY(messages->messages.empty());
        QCOMPARE(rendered(surface), expected);
    }

    void nothing_else_changes_meaning() {
        // No implicit multiplication, and the other characters outside ASCII stay what they were.
        QCOMPARE(plotter::engineText(QStringLiteral("2x")), QByteArray("2x"));
        QCOMPARE(plotter::engineText(QStringLiteral("2 x")), QByteArray("2 x"));
        QCOMPARE(plotter::engineText(QString::fromUtf8("\u00e9")), QByteArray("\xe9"));
        QCOMPARE(plotter::engineText(QString::fromUtf8("\u2014")), QByteArray("?"));
        only(QString::fromUtf8("2\u00d7x\u00d7"));  // a sign at the end is an error as "*" is
        pressDraw(window);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages.front().text,
                 QStringLiteral("関数1 -> 計算式に誤りがあります"));
    }
};

QTEST_MAIN(ViewTools)
#include "test_view_tools.moc"
