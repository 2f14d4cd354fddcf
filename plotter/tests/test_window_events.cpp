// SPDX-License-Identifier: MIT
// The window's reactions: the origin drag, resizing, the check boxes, the
// combos, the spinners and the web page button.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "ui/updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace fixture;
using ui::DrawOp;

namespace {

void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A press, moves by steps of one pixel, and a release, with the given button held.
void drag(QWidget *target, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    mouse(target, QEvent::MouseButtonPress, from, button, button);
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint at = from; at != to;) {
        if (at.x() != to.x())
            at.rx() += step.x();
        if (at.y() != to.y())
            at.ry() += step.y();
        mouse(target, QEvent::MouseMove, at, Qt::NoButton, button);
    }
    mouse(target, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

int blackInColumn(const QImage &image, int x) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixel(x, y) == qRgb(0, 0, 0);
    return count;
}

int blackInRow(const QImage &image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == qRgb(0, 0, 0);
    return count;
}

}  // namespace

class WindowEvents : public PlotterFixture {
    Q_OBJECT
    QLineEdit *editmx = nullptr, *editmy = nullptr;
    QList<QUrl> opened;

    void windowOpened() override {
        editmx = control<QLineEdit>(window, "editmx");
        editmy = control<QLineEdit>(window, "editmy");
    }

public slots:
    void openUrl(const QUrl &url) { opened << url; }

private slots:
    void drag_moves_the_origin_with_the_pointer() {
        drag(surface, {100, 100}, {130, 110});
        QCOMPARE(editmx->text(), QStringLiteral("30"));
        QCOMPARE(editmy->text(), QStringLiteral("10"));
        QVERIFY(!window->Dragging);
        const QImage image = rendered(surface);
        QVERIFY(blackInColumn(image, 280) > surfaceHeight / 3);
        QVERIFY(blackInRow(image, 210) > surfaceWidth / 3);
        QVERIFY(blackInColumn(image, 250) < 10);
        QCOMPARE(QColor(image.pixel(280, 210 - 50)), blue);

        // A second drag starts from where the first left the origin.
        drag(surface, {300, 300}, {290, 280});
        QCOMPARE(editmx->text(), QStringLiteral("20"));
        QCOMPARE(editmy->text(), QStringLiteral("-10"));
        QCOMPARE(QColor(rendered(surface).pixel(270, 190 - 50)), blue);
    }

    void every_move_of_a_drag_redraws() {
        surface->clearOps();
        drag(surface, {100, 100}, {105, 100});
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 5);
    }

    void only_the_left_button_drags_data() {
        QTest::addColumn<int>("button");
        row("right", int(Qt::RightButton));
        row("middle", int(Qt::MiddleButton));
    }

    void only_the_left_button_drags() {
        QFETCH(int, button);
        surface->clearOps();
        drag(surface, {100, 100}, {140, 120}, Qt::MouseButton(button));
        QCOMPARE(editmx->text(), QStringLiteral("0"));
        QCOMPARE(editmy->text(), QStringLiteral("0"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
    }

    void moves_need_the_left_button_held() {
        mouse(surface, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        mouse(surface, QEvent::MouseMove, {120, 100}, Qt::NoButton,
              Qt::LeftButton | Qt::RightButton);
        mouse(surface, QEvent::MouseMove, {125, 100}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(editmx->text(), QStringLiteral("0"));
        mouse(surface, QEvent::MouseMove, {110, 104}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(editmx->text(), QStringLiteral("10"));
        QCOMPARE(editmy->text(), QStringLiteral("4"));
        // After any release, a move with the left button held changes nothing.
        mouse(surface, QEvent::MouseButtonRelease, {110, 104}, Qt::RightButton, Qt::LeftButton);
        QVERIFY(!window->Dragging);
        mouse(surface, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(editmx->text(), QStringLiteral("10"));
    }

    void drag_after_a_failed_plot_moves_but_does_not_redraw() {
        control<QLineEdit>(window, "editcalc0")->setText("1/x");
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        surface->clearOps();
        drag(surface, {100, 100}, {110, 100});
        QCOMPARE(editmx->text(), QStringLiteral("10"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        QCOMPARE(messages->messages.size(), std::size_t(1));
    }

    void far_origins_neither_fail_nor_wrap() {
        // Past the 16-bit range the origin is only far away: nothing of the
        // axes shows, and the drag keeps counting.
        editmx->setText("40000");
        editmy->setText("-1000000000");
        window->Command1_Click();
        QVERIFY(messages->messages.empty());
        QVERIFY(window->PlotDone);
        QVERIFY(onlyWhite(rendered(surface)));
        drag(surface, {100, 100}, {103, 101});
        QCOMPARE(editmx->text(), QStringLiteral("40003"));
        QCOMPARE(editmy->text(), QStringLiteral("-1E+09"));
    }

    void resize_keeps_the_panel_at_the_bottom_data() {
        QTest::addColumn<QSize>("client");
        row("wide", QSize(900, 700));
        row("narrow", QSize(320, 500));
        row("exactly the panel", QSize(400, 169));
        row("lower than the panel", QSize(400, 60));
        row("one pixel", QSize(1, 1));
    }

    // The user cannot make the window that small (its minimum keeps the
    // panel and a surface); a minimised window's client area can be, which
    // the resize takes as it comes.

    void resize_keeps_the_panel_at_the_bottom() {
        QFETCH(QSize, client);
        auto *panel = control(window, "Frame1");
        const int panelHeight = panel->height();
        surface->clearOps();
        window->setMinimumSize(0, 0);
        window->resize(client);
        QCOMPARE(panel->geometry(),
                 QRect(0, client.height() - panelHeight, client.width(), panelHeight));
        const int surfaceHeight = std::max(0, client.height() - panelHeight);
        QCOMPARE(surface->geometry(), QRect(0, 0, client.width(), surfaceHeight));
        QVERIFY(messages->messages.empty());
        if (surfaceHeight == 0) {
            QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);  // nothing to draw on
            return;
        }
        QVERIFY(window->PlotDone);
        const QImage image = rendered(surface);
        QCOMPARE(image.size(), surface->size());
        QVERIFY(blackInColumn(image, client.width() / 2) > surfaceHeight / 3);
        QCOMPARE(curveColorsIn(image).count(blue.rgb()), std::size_t(1));
    }

    void minimised_and_restored() {
        // The offscreen platform keeps a minimised window's size, so the
        // client area a minimised window gets is given by hand, below the
        // minimum a user could make.
        const QSize normal = window->size();
        const QSize minimum = window->minimumSize();
        window->showMinimized();
        window->setMinimumSize(0, 0);
        window->resize(normal.width(), 1);
        QCOMPARE(surface->height(), 0);
        QVERIFY(messages->messages.empty());
        surface->clearOps();
        window->showNormal();
        window->resize(normal);
        window->setMinimumSize(minimum);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(surface->size(), QSize(surfaceWidth, surfaceHeight));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QVERIFY(messages->messages.empty());
        QVERIFY(window->PlotDone);
        QCOMPARE(curveColorsIn(rendered(surface)),
                 (std::set<QRgb>{blue.rgb(), red.rgb(), orange.rgb()}));
    }

    void check_boxes_redraw_when_clicked() {
        for (const char *name : {"XChk", "YChk"}) {
            auto *box = control<QCheckBox>(window, name);
            surface->clearOps();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QVERIFY(box->isChecked());
            QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        }
        // Both checked: the y value where each curve meets the vertical axis
        // (" 1 " for 2*x+1) and the x values of the crossings with the
        // horizontal axis (" 3.14 " for sin(x)). Unchecking takes the y values away again.
        const auto printed = prints(*surface);
        QVERIFY(std::any_of(printed.begin(), printed.end(), [](const Printed &label) {
            return label.text == QStringLiteral(" 1 ");
        }));
        QVERIFY(std::any_of(printed.begin(), printed.end(), [](const Printed &label) {
            return label.text == QStringLiteral(" 3.14 ");
        }));
        surface->clearOps();
        control<QCheckBox>(window, "XChk")->click();
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        for (const Printed &label : prints(*surface))
            QVERIFY(label.text != QStringLiteral(" 1 "));
    }

    void combos_redraw_when_an_item_is_picked_not_when_typed() {
        auto *ticks = control<QComboBox>(window, "MemoriCmb");
        surface->clearOps();
        QTest::keyClicks(ticks->lineEdit(), "x");  // typing is not picking
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        ticks->setEditText(QStringLiteral("なし"));
        QTest::keyClick(ticks, Qt::Key_Down);  // picks "数値"
        QCOMPARE(ticks->currentText(), QStringLiteral("数値"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QVERIFY(!prints(*surface).empty());

        auto *crossings = control<QComboBox>(window, "KoutenCmb");
        surface->clearOps();
        QTest::keyClick(crossings, Qt::Key_Down);  // picks "π,2π,･･･"
        QCOMPARE(crossings->currentText(), QStringLiteral("π,2π,･･･"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
    }

    void combo_text_confirmed_with_return_waits_for_the_next_redraw_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("label");  // and its column, once the text takes effect
        QTest::addColumn<int>("column");
        row("ticks: numbers", "MemoriCmb", "数値", "2*x+1", " 1 ", 300);
        row("ticks: multiples of pi", "MemoriCmb", "π,2π,･･･", "2*x+1", "π", 407);
        // The root's own column: pi at 250 + 157.08.
        row("crossings: multiples of pi", "KoutenCmb", "π,2π,･･･", "sin(x)", "π", 407);
    }

    void combo_text_confirmed_with_return_waits_for_the_next_redraw() {
        QFETCH(QString, combo);
        QFETCH(QString, text);
        QFETCH(QString, expression);
        QFETCH(QString, label);
        QFETCH(int, column);
        control<QLineEdit>(window, "editcalc0")->setText(expression);
        control<QLineEdit>(window, "editcalc1")->clear();
        control<QLineEdit>(window, "editcalc2")->clear();
        control<QCheckBox>(window, "YChk")->setChecked(true);  // read at the next redraw
        auto *box = control<QComboBox>(window, combo);
        box->lineEdit()->selectAll();
        box->lineEdit()->insert(text);  // typed, as an input method would commit it
        surface->clearOps();
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        QCOMPARE(box->currentText(), text);
        const auto labelled = [&] {
            const auto printed = prints(*surface);
            // A tick by the column it is centred on, a crossing by its left edge.
            const bool tick = combo == "MemoriCmb";
            return std::any_of(printed.begin(), printed.end(), [&](const Printed &at) {
                return at.text == label &&
                       (tick ? centreColumn(*surface, at) : qRound(at.x)) == column;
            });
        };
        pressDraw(window);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QVERIFY(labelled());
    }

    void spinners_write_their_buddies_and_redraw() {
        auto *spinner = control<ui::UpDown>(window, "UpDown1");
        auto *up = spinner->findChild<QToolButton *>("up");
        QVERIFY(up);
        surface->clearOps();
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(window, "editmag")->text(), QStringLiteral("60"));
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QCOMPARE(QColor(rendered(surface).pixel(250, 200 - 60)), blue);
    }

    void web_page_button_opens_the_makers_page() {
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(plotter::makerPage))});
        QVERIFY(messages->messages.empty());
    }

    // No handler for web pages (the offscreen platform has no browser): the
    // address in a box, as text to select and copy.
    void web_page_button_without_a_browser_gives_the_address() {
        QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        const ui::Message &message = messages->messages[0];
        QVERIFY(message.text.contains(QString::fromLatin1(plotter::makerPage)));
        QCOMPARE(message.title, QStringLiteral("最新版を確認"));
        QVERIFY(message.selectable);
    }
};

QTEST_MAIN(WindowEvents)
#include "test_window_events.moc"
