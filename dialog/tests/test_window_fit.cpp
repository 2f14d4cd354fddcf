// SPDX-License-Identifier: MIT
// Both windows on the screen at any size and scale factor: each reduced to
// the available area where it is larger, side by side where the area is wide
// enough for both, the tool window off the canvas's axes and arrowheads, and
// again so when the canvas is maximised.
//
// Run on the default screen, and on a 1920 × 1080 screen at scale factors 1
// and 2 (see CMakeLists.txt): at 2 the canvas is taller than the 540 logical
// pixels left.
#include "dialog_fixture.h"

#include "ui/twips.h"

#include <QScreen>
#include <QTest>

using dialog::testing::Session;

namespace {

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(ui::twipsToPixelsRounded(left), ui::twipsToPixelsRounded(top),
                 ui::twipsToPixelsRounded(width), ui::twipsToPixelsRounded(height));
}

QString describe(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The canvas's axis row and column, as wide as the arrowheads, on the screen.
std::pair<QRect, QRect> axisStrips(const dialog::Form1 &form) {
    const QRect client(form.mapToGlobal(QPoint(0, 0)), form.size());
    const int half = ui::twipsToPixelsRounded(200);
    const QPoint middle = client.center();
    return {QRect(client.left(), middle.y() - half, client.width(), 2 * half + 1),
            QRect(middle.x() - half, client.top(), 2 * half + 1, client.height())};
}

}  // namespace

class WindowFitTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void bothWindowsFitTheScreen() {
        dialog::Form1 &form = session->form1();
        dialog::Dialog &dialog = session->dialog();
        const QRect area = form.screen()->availableGeometry();
        const QRect canvasDesign = twipsRect(645, 630, 8895, 8265);
        const QRect toolDesign = twipsRect(9600, 555, 5025, 7560);

        for (QWidget *window : {static_cast<QWidget *>(&form), static_cast<QWidget *>(&dialog)})
            QVERIFY2(area.contains(window->frameGeometry()),
                     qPrintable(window->objectName() + u' ' + describe(window->frameGeometry()) +
                                QStringLiteral(" in ") + describe(area)));
        // Reduced only as far as the area makes it, frame included.
        const auto frameFor = [&](const QWidget &window, QSize client) {
            return client + (window.frameGeometry().size() - window.size());
        };
        QCOMPARE(form.frameGeometry().size(),
                 frameFor(form, canvasDesign.size()).boundedTo(area.size()));
        QCOMPARE(dialog.frameGeometry().size(),
                 frameFor(dialog, toolDesign.size()).boundedTo(area.size()));

        if (form.frameGeometry().width() + dialog.frameGeometry().width() > area.width())
            return;  // they must overlap; test_small_screen.cpp covers that screen
        QVERIFY2(!form.frameGeometry().intersects(dialog.frameGeometry()),
                 qPrintable(describe(form.frameGeometry()) + QStringLiteral(" and ") +
                            describe(dialog.frameGeometry())));
        const auto [xAxis, yAxis] = axisStrips(form);
        QVERIFY(!dialog.frameGeometry().intersects(xAxis));
        QVERIFY(!dialog.frameGeometry().intersects(yAxis));
        // Where the design places fit the area, they are kept.
        if (area.contains(canvasDesign.united(toolDesign).adjusted(0, 0, 1, 1)) &&
            canvasDesign.height() <= area.height()) {
            QCOMPARE(form.geometry(), canvasDesign);
            QCOMPARE(dialog.geometry(), toolDesign);
        }
    }

    // Resized to the whole area, as maximising does: the tool window moves
    // off the axes where the canvas has a corner for it.
    void aMaximisedCanvasKeepsItsAxesInView() {
        dialog::Form1 &form = session->form1();
        dialog::Dialog &dialog = session->dialog();
        const QRect area = form.screen()->availableGeometry();
        form.setGeometry(area);
        QTRY_COMPARE(form.geometry(), area);
        const QSize quadrant = area.size() / 2;
        const auto [xAxis, yAxis] = axisStrips(form);
        if (dialog.frameGeometry().width() < quadrant.width() - ui::twipsToPixelsRounded(200) &&
            dialog.frameGeometry().height() < quadrant.height() - ui::twipsToPixelsRounded(200)) {
            QTRY_VERIFY(!dialog.frameGeometry().intersects(xAxis));
            QVERIFY(!dialog.frameGeometry().intersects(yAxis));
        }
        QVERIFY(area.contains(dialog.frameGeometry()));
        // And the picture follows: the axes are centred in the new size.
        QTRY_COMPARE(form.Line2->x1, form.scaleWidth() / 2);
    }
};

QTEST_MAIN(WindowFitTest)
#include "test_window_fit.moc"
