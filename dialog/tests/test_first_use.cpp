// SPDX-License-Identifier: MIT
// What a new user meets first, as one table: value labels after sequences of
// presses (never a stale place, never a cut number, never beside a curve that
// was not drawn), Return and Enter on every button, captions against the
// controls beside them, a canvas wider than 16-bit twips, both windows on a
// small screen, and numbers typed in full-width forms in every box.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt), where the windows no longer fit at their twip
// positions.
#include "dialog_fixture.h"

#include "ui/twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>

using dialog::testing::Session;

using Scenario = std::function<void(Session &)>;
Q_DECLARE_METATYPE(Scenario)

namespace {

constexpr double centreX = 4447.5, centreY = 4132.5;

struct Typed {
    const char *box;
    const char *text;  // UTF-8
};

// Replaces a box's text with what an input method commits, as a Japanese
// input method in its full-width mode delivers "２" or "－１．５".
void commit(QLineEdit *box, const QString &text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// Presses the button after typing, then checks one value label: hidden when
// `caption` is null, else shown with that caption at that place.
Scenario
labelAfter(std::initializer_list<std::pair<std::initializer_list<Typed>, const char *>> presses,
           const char *labelName, const char *caption, double left = 0, double top = 0) {
    std::vector<std::pair<std::vector<Typed>, QString>> steps;
    for (const auto &[texts, button] : presses)
        steps.emplace_back(std::vector<Typed>(texts), QString::fromLatin1(button));
    const QString name = QString::fromLatin1(labelName);
    const QString expected = caption ? QString::fromUtf8(caption) : QString();
    const bool shown = caption != nullptr;
    return [=](Session &session) {
        for (const auto &[texts, button] : steps) {
            for (const Typed &typed : texts)
                session.type(QString::fromLatin1(typed.box), QString::fromUtf8(typed.text));
            session.press(button);
        }
        dialog::CanvasLabel *label = session.label(name);
        QCOMPARE(label->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(label->text(), expected);
        QCOMPARE(label->left(), float(left));
        QCOMPARE(label->top(), float(top));
        // As wide as the caption, as high as it was designed.
        const double needed = QFontMetricsF(label->font(), label).horizontalAdvance(expected);
        QVERIFY2(
            label->width() >= needed,
            qPrintable(QStringLiteral("%1 px for %2 px of text").arg(label->width()).arg(needed)));
        QCOMPARE(label->height(), ui::twipsToPixelsRounded(375));
        QCOMPARE(label->x(), ui::twipsToPixelsRounded(left));
    };
}

// A press after a press that showed the family's labels: the new one draws
// nothing and shows neither label.
Scenario drawsNothingAfter(std::initializer_list<Typed> first, std::initializer_list<Typed> second,
                           const char *button) {
    const std::vector<Typed> before(first), after(second);
    const QString name = QString::fromLatin1(button);
    return [=](Session &session) {
        for (const Typed &typed : before)
            session.type(QString::fromLatin1(typed.box), QString::fromUtf8(typed.text));
        session.press(name);
        QVERIFY(!session.dots().empty());
        QVERIFY(session.label(QStringLiteral("ValueLbl"))->isVisible() ||
                session.label(QStringLiteral("ValueLbl2"))->isVisible());
        for (const Typed &typed : after)
            session.type(QString::fromLatin1(typed.box), QString::fromUtf8(typed.text));
        session.press(name);
        QVERIFY(session.dots().empty());
        QVERIFY(session.inkedPixels().empty());
        QVERIFY(!session.label(QStringLiteral("ValueLbl"))->isVisible());
        QVERIFY(!session.label(QStringLiteral("ValueLbl2"))->isVisible());
    };
}

// A key on the focused button draws what a click draws.
Scenario keyClicks(const char *button, Qt::Key key) {
    const QString name = QString::fromLatin1(button);
    return [=](Session &session) {
        auto *target = session.dialog().findChild<QPushButton *>(name);
        QVERIFY(target);
        session.press(name);
        const std::vector<QPointF> clicked = session.dots();
        QVERIFY(!clicked.empty());

        session.form1().refresh();
        session.form1().clearOps();
        session.dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session.dialog()));
        target->setFocus();
        QTest::keyClick(target, key);
        QCOMPARE(session.dots(), clicked);
        QVERIFY(!session.inkedPixels().empty());
    };
}

// Return or Enter in a coefficient box draws what its row's button draws,
// with the focus kept in the box.
Scenario keyInBox(const char *box, const char *button, Qt::Key key) {
    const QString boxName = QString::fromLatin1(box), buttonName = QString::fromLatin1(button);
    return [=](Session &session) {
        session.type(boxName, QStringLiteral("2"));
        session.press(buttonName);
        const std::vector<QPointF> clicked = session.dots();
        QVERIFY(!clicked.empty());

        session.form1().refresh();
        session.form1().clearOps();
        session.dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session.dialog()));
        QLineEdit *edit = session.box(boxName);
        edit->setFocus();
        QTest::keyClick(edit, key);
        QCOMPARE(session.dots(), clicked);
        QVERIFY(!session.inkedPixels().empty());
        QCOMPARE(QApplication::focusWidget(), edit);
    };
}

// Return in a magnification box draws nothing: it belongs to no row.
Scenario keyInMagnification(const char *box) {
    const QString boxName = QString::fromLatin1(box);
    return [=](Session &session) {
        session.dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session.dialog()));
        session.box(boxName)->setFocus();
        QTest::keyClick(session.box(boxName), Qt::Key_Return);
        QVERIFY(session.dots().empty());
        QVERIFY(session.inkedPixels().empty());
    };
}

// The caption ends before the control beside it (or within its own width),
// at its design size (the Gothic 15.75 points, or the window's font) where it
// fits, or at the largest half point below it that fits.
Scenario captionFits(const char *labelName, const char *besideName, bool gothic = true) {
    const QString name = QString::fromLatin1(labelName);
    const QString beside = besideName ? QString::fromLatin1(besideName) : QString();
    return [=](Session &session) {
        auto *label = session.dialog().findChild<QLabel *>(name);
        QVERIFY(label);
        double room = label->width();
        if (!beside.isEmpty()) {
            auto *control = session.dialog().findChild<QWidget *>(beside);
            QVERIFY(control);
            QCOMPARE(control->parentWidget(), label->parentWidget());
            room = std::min(room, double(control->x() - label->x()));
        }
        const QString caption = label->text();
        const QFont font = label->font();
        const auto width = [&](double points) {
            QFont sized = font;
            sized.setPointSizeF(points);
            return QFontMetricsF(sized, label).horizontalAdvance(caption);
        };
        QVERIFY2(
            width(font.pointSizeF()) <= room,
            qPrintable(QStringLiteral("%1 px in %2 px").arg(width(font.pointSizeF())).arg(room)));
        const double design = gothic ? 15.75 : session.dialog().font().pointSizeF();
        QVERIFY(font.pointSizeF() <= design);
        if (font.pointSizeF() < design) {
            QVERIFY(width(font.pointSizeF() + 0.5) > room);
            QCOMPARE(std::fmod(design - font.pointSizeF(), 0.5), 0.0);
        }
        // What is painted ends there too.
        const QImage image = label->grab().toImage();
        int lastInk = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    lastInk = std::max(lastInk, x);
        QVERIFY(lastInk >= 0);
        QVERIFY2(lastInk < room * label->devicePixelRatioF(), qPrintable(QString::number(lastInk)));
    };
}

// A canvas wider than 65,535 twips (4,369 px at 96 dpi) draws its curve
// across the whole width. The texts keep the curve inside 800 px of height.
Scenario wideCanvas(std::initializer_list<Typed> texts, const char *button, bool bothSides) {
    const std::vector<Typed> typed(texts);
    const QString name = QString::fromLatin1(button);
    return [=](Session &session) {
        dialog::Form1 &form = session.form1();
        const double width = ui::pixelsToTwips(4400);
        ui::sizeClientTwips(&form, width, ui::pixelsToTwips(800));
        QTRY_COMPARE(form.width(), 4400);
        for (const Typed &text : typed)
            session.type(QString::fromLatin1(text.box), QString::fromUtf8(text.text));
        session.press(name);
        const int firstOffset = bothSides ? -int(std::nearbyint(width / 2)) : 0;
        const std::vector<QPointF> dots = session.dots();
        const int last = int(std::nearbyint(width / 2));
        QCOMPARE(dots.size(), std::size_t(last - firstOffset + 1));
        QCOMPARE(dots.front().x(), width / 2 + firstOffset);
        QCOMPARE(dots.back().x(), width / 2 + last);
        int rightmost = -1;
        for (const QPoint &pixel : session.inkedPixels())
            rightmost = std::max(rightmost, pixel.x());
        QVERIFY2(rightmost >= (4400 - 1) * form.devicePixelRatioF() - 1,
                 qPrintable(QString::number(rightmost)));
    };
}

// Both windows, and every control of the tool window, on the screen's
// available area, at their design sizes.
Scenario windowsOnScreen() {
    return [](Session &session) {
        const QRect area = session.dialog().screen()->availableGeometry();
        const std::pair<QWidget *, QSize> windows[] = {
            {&session.form1(),
             QSize(ui::twipsToPixelsRounded(8895), ui::twipsToPixelsRounded(8265))},
            {&session.dialog(),
             QSize(ui::twipsToPixelsRounded(5025), ui::twipsToPixelsRounded(7560))},
        };
        for (const auto &[window, size] : windows) {
            QCOMPARE(window->size(), size);
            if (size.width() < area.width() && size.height() < area.height())
                QVERIFY2(area.contains(window->frameGeometry()),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                        .arg(window->objectName())
                                        .arg(window->frameGeometry().x())
                                        .arg(window->frameGeometry().y())
                                        .arg(window->frameGeometry().width())
                                        .arg(window->frameGeometry().height())));
            else
                QCOMPARE(window->frameGeometry().topLeft(), area.topLeft());
        }
        for (QPushButton *button : session.dialog().findChildren<QPushButton *>()) {
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(onScreen), qPrintable(button->objectName()));
        }
    };
}

// A box with full-width text draws what it draws with the ASCII text, with
// the same value labels.
Scenario fullWidth(const char *box, const char *wide, const char *ascii, const char *button) {
    const QString boxName = QString::fromLatin1(box), buttonName = QString::fromLatin1(button);
    const QString wideText = QString::fromUtf8(wide), asciiText = QString::fromLatin1(ascii);
    return [=](Session &session) {
        const auto labels = [&] {
            QStringList shown;
            for (const char *name : {"ValueLbl", "ValueLbl2"}) {
                dialog::CanvasLabel *label = session.label(QString::fromLatin1(name));
                shown << (label->isVisible() ? label->text() : QString());
            }
            return shown;
        };
        session.type(boxName, asciiText);
        session.press(buttonName);
        const std::vector<QPointF> expected = session.dots();
        const QStringList expectedLabels = labels();
        QVERIFY(!expected.empty());

        commit(session.box(boxName), wideText);
        QCOMPARE(session.box(boxName)->text(), wideText);
        session.press(buttonName);
        QCOMPARE(session.dots(), expected);
        QCOMPARE(labels(), expectedLabels);
    };
}

}  // namespace

class FirstUseTest : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<Session>(); }
    void cleanup() { session.reset(); }

    void newUser_data() {
        QTest::addColumn<Scenario>("scenario");
        const auto row = [](const char *name, Scenario scenario) {
            QTest::newRow(name) << scenario;
        };

        // A value label whose place cannot be set is hidden.
        row("root ten million units left, after 1, 1, 1",
            labelAfter({{{}, "ZisuuBtn"}, {{{"Zisuu1Txt", "0.0000001"}}, "ZisuuBtn"}}, "ValueLbl2",
                       nullptr));
        row("its y-intercept still shown",
            labelAfter({{{}, "ZisuuBtn"}, {{{"Zisuu1Txt", "0.0000001"}}, "ZisuuBtn"}}, "ValueLbl",
                       "1", centreX, centreY - 1000));
        row("log intercept ten million units right, after 1",
            labelAfter({{{}, "LogBtn"}, {{{"LogTxt", "0.0000001"}}, "LogBtn"}}, "ValueLbl",
                       nullptr));
        row("log intercept of a zero coefficient",
            labelAfter({{{}, "LogBtn"}, {{{"LogTxt", "0"}}, "LogBtn"}}, "ValueLbl", nullptr));
        row("constant 40 at 1000 twips a unit",
            labelAfter({{{}, "ZisuuBtn"}, {{{"Zisuu3Txt", "40"}}, "ZisuuBtn"}}, "ValueLbl",
                       nullptr));

        // A value label is as wide as its caption, which has at most six
        // significant digits.
        row("cube root of 2",
            labelAfter({{{{"Zisuu2Txt", "3"}, {"Zisuu3Txt", "-2"}}, "ZisuuBtn"}}, "ValueLbl2",
                       "1.25992", centreX + 1000 * std::cbrt(2.0), centreY));
        row("square root of 3",
            labelAfter({{{{"Zisuu2Txt", "2"}, {"Zisuu3Txt", "-3"}}, "ZisuuBtn"}}, "ValueLbl2",
                       "1.73205", centreX + 1000 * std::sqrt(3.0), centreY));
        row("minus ten million at 0.00001 %",
            labelAfter({{{{"Zisuu1Txt", "0.0000001"}, {"BairitsuXTxt", "0.00001"}}, "ZisuuBtn"}},
                       "ValueLbl2", "-10000000", centreX - 1e7 * 0.0001, 251 * 15));
        row("a third", labelAfter({{{{"LogTxt", "3"}}, "LogBtn"}}, "ValueLbl", "0.333333",
                                  centreX + 1000.0 / 3, centreY));
        row("constant -1234.56 at 0.1 %",
            labelAfter({{{{"Zisuu3Txt", "-1234.56"}, {"BairitsuYTxt", "0.1"}}, "ZisuuBtn"}},
                       "ValueLbl", "-1234.56", centreX, centreY + 1234.56));
        row("constant -32768 at 0.1 %, below the canvas",
            labelAfter({{{{"Zisuu3Txt", "-32768"}, {"BairitsuYTxt", "0.1"}}, "ZisuuBtn"}},
                       "ValueLbl", nullptr));

        // A press that draws nothing for want of a number shows no value.
        row("log abc after 2", drawsNothingAfter({{"LogTxt", "2"}}, {{"LogTxt", "abc"}}, "LogBtn"));
        row("e abc after 1", drawsNothingAfter({}, {{"ETxt", "abc"}}, "EBtn"));
        row("constant abc after 3",
            drawsNothingAfter({{"Zisuu3Txt", "3"}}, {{"Zisuu3Txt", "abc"}}, "ZisuuBtn"));
        row("constant beyond a double after 3",
            drawsNothingAfter({{"Zisuu3Txt", "3"}}, {{"Zisuu3Txt", "1e400"}}, "ZisuuBtn"));
        row("coefficient abc after 1", drawsNothingAfter({}, {{"Zisuu1Txt", "abc"}}, "ZisuuBtn"));
        row("exponent empty after 1", drawsNothingAfter({}, {{"Zisuu2Txt", ""}}, "ZisuuBtn"));

        // Return and Enter click the focused button.
        for (const char *button :
             {"ZisuuBtn", "SinBtn", "CosBtn", "TanBtn", "LogBtn", "EBtn", "AtanBtn", "SqrBtn"}) {
            QTest::newRow(qPrintable(QStringLiteral("Return on %1").arg(button)))
                << keyClicks(button, Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("Enter on %1").arg(button)))
                << keyClicks(button, Qt::Key_Enter);
        }

        // Return and Enter in a coefficient box press its row's button.
        const std::pair<const char *, const char *> rows[] = {
            {"Zisuu1Txt", "ZisuuBtn"}, {"Zisuu2Txt", "ZisuuBtn"}, {"Zisuu3Txt", "ZisuuBtn"},
            {"SinTxt", "SinBtn"},      {"CosTxt", "CosBtn"},      {"TanTxt", "TanBtn"},
            {"LogTxt", "LogBtn"},      {"ETxt", "EBtn"},          {"AtanTxt", "AtanBtn"},
            {"SqrTxt", "SqrBtn"},
        };
        for (const auto &[box, button] : rows) {
            QTest::newRow(qPrintable(QStringLiteral("Return in %1").arg(box)))
                << keyInBox(box, button, Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("Enter in %1").arg(box)))
                << keyInBox(box, button, Qt::Key_Enter);
        }
        row("Return in BairitsuXTxt", keyInMagnification("BairitsuXTxt"));
        row("Return in BairitsuYTxt", keyInMagnification("BairitsuYTxt"));

        // Captions before the control beside them.
        row("y = before a", captionFits("Label14", "Zisuu1Txt"));
        row("x before n", captionFits("Label15", "Zisuu2Txt"));
        row("+ before b", captionFits("Label22", "Zisuu3Txt"));
        row("y = sin( before its box", captionFits("Label2", "SinTxt"));
        row("y = cos( before its box", captionFits("Label8", "CosTxt"));
        row("y = tan( before its box", captionFits("Label9", "TanTxt"));
        row("y = log( before its box", captionFits("Label13", "LogTxt"));
        row("y = e before its box", captionFits("Label18", "ETxt"));
        row("y =Tan ( before its box", captionFits("Label17", "AtanTxt"));
        row("y =√ ( before its box", captionFits("Label20", "SqrTxt"));
        row("X： before its box", captionFits("Label5", "BairitsuXTxt"));
        row("Y： before its box", captionFits("Label6", "BairitsuYTxt"));
        row("sin's x) before its button", captionFits("Label3", "SinBtn"));
        row("atan's x) before its button", captionFits("Label4", "AtanBtn"));
        row("the instruction", captionFits("Label1", nullptr, false));

        // Wide canvases, small screens.
        row("4,400-px canvas, sine", wideCanvas({}, "SinBtn", true));
        row("4,400-px canvas, square root", wideCanvas({}, "SqrBtn", false));
        row("4,400-px canvas, degree n", wideCanvas({{"Zisuu1Txt", "0.1"}}, "ZisuuBtn", true));
        row("windows on the screen", windowsOnScreen());

        // Full-width forms in every number box.
        row("SinTxt ２", fullWidth("SinTxt", "２", "2", "SinBtn"));
        row("CosTxt －１", fullWidth("CosTxt", "－１", "-1", "CosBtn"));
        row("TanTxt ０．５", fullWidth("TanTxt", "０．５", "0.5", "TanBtn"));
        row("LogTxt ２", fullWidth("LogTxt", "２", "2", "LogBtn"));
        row("ETxt with ideographic spaces", fullWidth("ETxt", "　１．５　", "1.5", "EBtn"));
        row("AtanTxt ３", fullWidth("AtanTxt", "３", "3", "AtanBtn"));
        row("SqrTxt ４Ｅ－１", fullWidth("SqrTxt", "４Ｅ－１", "0.4", "SqrBtn"));
        row("Zisuu1Txt －０．５", fullWidth("Zisuu1Txt", "－０．５", "-0.5", "ZisuuBtn"));
        row("Zisuu2Txt ２", fullWidth("Zisuu2Txt", "２", "2", "ZisuuBtn"));
        row("Zisuu3Txt －１．５", fullWidth("Zisuu3Txt", "－１．５", "-1.5", "ZisuuBtn"));
        row("BairitsuXTxt ５０", fullWidth("BairitsuXTxt", "５０", "50", "SinBtn"));
        row("BairitsuYTxt ＋２００", fullWidth("BairitsuYTxt", "＋２００", "200", "CosBtn"));
    }

    void newUser() {
        QFETCH(Scenario, scenario);
        scenario(*session);
    }

private:
    std::unique_ptr<Session> session;
};

QTEST_MAIN(FirstUseTest)
#include "test_first_use.moc"
