// SPDX-License-Identifier: MIT
// What the window takes and paints at its limits: texts of any length (a
// 100,000-character paste reaches the engine whole), the widest line, and the
// face of the controls inside the crossing frame.
#include "plotter_fixture.h"

#include "data_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

using namespace fixture;

namespace {

constexpr int ox = 250, oy = 200;
constexpr int pasteLength = 100000;

// Replaces a box's text by a paste from the clipboard, as a user would.
void paste(QLineEdit *edit, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Paste);
}

}  // namespace

class WindowLimits : public PlotterFixture {
    Q_OBJECT
    void windowOpened() override { QVERIFY(QTest::qWaitForWindowActive(window)); }

public:
    WindowLimits() : PlotterFixture({.recording = false}) {}

private slots:
    // However small the user makes it, the window keeps the whole panel and
    // a surface of at least 100 pixels.
    void the_window_keeps_its_panel_and_a_surface_data() {
        QTest::addColumn<QSize>("asked");
        row("200 x 150", QSize(200, 150));
        row("493 x 170", QSize(493, 170));
        row("1 x 1", QSize(1, 1));
    }

    void the_window_keeps_its_panel_and_a_surface() {
        QFETCH(QSize, asked);
        window->resize(asked);
        QCoreApplication::processEvents();
        const QWidget *panel = control(window, "Frame1");
        QVERIFY(surface->height() >= 100);
        QVERIFY(surface->width() >= 100);
        QCOMPARE(panel->geometry().bottom(), window->height() - 1);
        for (const QWidget *child : panel->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(window))
                continue;
            const QRect inWindow(child->mapTo(window, QPoint(0, 0)), child->size());
            QVERIFY2(window->rect().contains(inWindow), qPrintable(child->objectName()));
        }
        for (const char *name : {"Command1", "Command2", "editmag", "DrawWidthTxt"})
            QVERIFY(control(window, name)->isVisible());
        QVERIFY(!picture(window)->visibleRegion().isEmpty());
    }

    void no_text_box_has_a_length_limit() {
        const auto edits = window->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 4 + 4 + 2 + 2);  // expressions, numbers, origin, combo texts
        for (const QLineEdit *edit : edits)
            QVERIFY2(edit->maxLength() == std::numeric_limits<int>::max(),
                     qPrintable(edit->objectName() + edit->parent()->objectName()));
    }

    // The tail of the paste decides: a parenthesis with no partner beyond
    // 32,767 characters, or a term that lifts the curve by 1.
    void a_long_paste_reaches_the_engine_whole_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("message");
        row("unmatched parenthesis", "x", ")", "関数1 -> 括弧に関するエラー");
        row("a term at the end", "0*x", "+1", "");
    }

    void a_long_paste_reaches_the_engine_whole() {
        QFETCH(QString, head);
        QFETCH(QString, tail);
        QFETCH(QString, message);
        for (const char *name : {"editcalc1", "editcalc2", "editcalc3"})
            box(window, name)->clear();
        const QString text = head + QString(pasteLength - head.size() - tail.size(), u' ') + tail;
        paste(box(window, "editcalc0"), text);
        QCOMPARE(box(window, "editcalc0")->text().size(), pasteLength);
        QCOMPARE(box(window, "editcalc0")->text(), text);
        messages->messages.clear();
        pressDraw(window);
        if (message.isEmpty()) {
            QVERIFY(messages->messages.empty());
            QVERIFY(window->PlotDone);
            QCOMPARE(QColor(rendered(surface).pixel(ox + 100, oy - 50)), blue);  // y = 1
        } else {
            QCOMPARE(messages->messages.size(), std::size_t(1));
            QCOMPARE(messages->messages[0].text, message);
            QVERIFY(onlyWhite(rendered(surface)));
        }
    }

    // A horizontal line 100 pixels wide: 100 rows of ink in every column away from its ends.
    void width_100_paints_100_rows() {
        for (const char *name : {"editcalc1", "editcalc2", "editcalc3"})
            box(window, name)->clear();
        box(window, "editcalc0")->setText("1");
        box(window, "DrawWidthTxt")->setText("100");
        const QImage image = rendered(surface);
        for (int column : {100, 200, 300, 400}) {
            int rows = 0, top = -1;
            for (int y = 0; y < image.height(); ++y)
                if (QColor(image.pixel(column, y)) == blue) {
                    ++rows;
                    if (top < 0)
                        top = y;
                }
            QCOMPARE(rows, 100);
            QCOMPARE(top, oy - 50 - 50);  // centred on the curve's row
        }
    }

    // Inside the crossing frame the controls keep the window's face and size.
    void controls_inside_the_frame_use_the_window_face_data() {
        QTest::addColumn<QString>("name");
        for (const char *name : {"XChk", "YChk", "Label13", "KoutenCmb"})
            row(name, name);
    }

    void controls_inside_the_frame_use_the_window_face() {
        QFETCH(QString, name);
        const QWidget *inside = control(window, name);
        QCOMPARE(inside->parentWidget()->objectName(), QStringLiteral("Frame3"));
        const QFontInfo outside(control(window, "Label9")->font());
        const QFontInfo font(inside->font());
        QCOMPARE(font.family(), outside.family());
        QCOMPARE(font.pointSizeF(), outside.pointSizeF());
        QCOMPARE(font.family(), QFontInfo(window->font()).family());
    }
};

QTEST_MAIN(WindowLimits)
#include "test_window_limits.moc"
