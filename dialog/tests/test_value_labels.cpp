// SPDX-License-Identifier: MIT
// The value labels as a whole: their six-digit captions, the free place a
// label takes, no label after a press that drew no curve, and the property,
// over every family that labels and a sweep of coefficients, magnifications
// and canvas sizes, that the labels shown are legible and true: on the
// canvas, clear of each other, of the axis letters, the arrowheads and the
// origin's "0", beside the point they mark, and each value an intercept of
// the curve drawn, to within one pixel.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "dialog/value_labels.h"
#include "ui/twips.h"

#include <QTest>
#include <cmath>

using dialog::testing::Session;

namespace {

struct Press {
    const char *button;
    std::vector<std::pair<const char *, const char *>> texts;
};

// Which axis a value label of a press marks.
bool marksTheYAxis(const QString &button, const QString &label) {
    return label == u"ValueLbl" && (button == u"EBtn" || button == u"ZisuuBtn");
}

// The dots of the last press as the curve's points in twips.
bool crossesTheXAxisNear(const std::vector<QPointF> &dots, double x, double axisY, double slack) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (std::abs(dots[i].x() - x) > slack)
            continue;
        if (dots[i].y() == axisY)
            return true;
        if (i > 0 && (dots[i - 1].y() - axisY) * (dots[i].y() - axisY) < 0)
            return true;
        if (i + 1 < dots.size() && (dots[i + 1].y() - axisY) * (dots[i].y() - axisY) < 0)
            return true;
    }
    return false;
}

double distance(const QRect &rect, QPoint point) {
    const int dx = std::max({rect.left() - point.x(), point.x() - rect.right() - 1, 0});
    const int dy = std::max({rect.top() - point.y(), point.y() - rect.bottom() - 1, 0});
    return std::hypot(dx, dy);
}

}  // namespace

Q_DECLARE_METATYPE(Press)

class ValueLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void captionsHaveAtMostSixSignificantDigits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("caption");
        row("√3", std::sqrt(3.0), "1.73205");
        row("-∛2", -std::cbrt(2.0), "-1.25992");
        row("1/3", 1.0 / 3, "0.333333");
        row("2/3 rounds up", 2.0 / 3, "0.666667");
        row("2.5 as it is", 2.5, "2.5");
        row("0", 0.0, "0");
        row("-0", -0.0, "0");
        row("123456.7", 123456.7, "123457");
        row("-10000000", -1e7, "-10000000");
        row("9.999996 carries", 9.999996, "10");
        row("1e-7", 1e-7, "1E-07");
        row("1.23456789e20", 1.23456789e20, "1.23457E+20");
    }

    void captionsHaveAtMostSixSignificantDigits() {
        QFETCH(double, value);
        QFETCH(QString, caption);
        QCOMPARE(dialog::valueCaption(value), caption);
    }

    void aLabelTakesTheFirstFreePlace_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QList<QRect>>("taken");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QPoint>("place");
        // A 40 × 20 label on a 200 × 100 canvas.
        row("free: its top-left corner at the point", QPoint(50, 50), QList<QRect>{}, true,
            QPoint(50, 50));
        row("under something: above the axis", QPoint(50, 50), QList<QRect>{{60, 55, 10, 10}}, true,
            QPoint(50, 30));
        row("below and above taken: left of the point", QPoint(50, 50),
            QList<QRect>{{60, 55, 10, 10}, {60, 35, 10, 10}}, true, QPoint(10, 50));
        row("at the right edge: moved inward", QPoint(190, 50), QList<QRect>{}, true,
            QPoint(160, 50));
        row("at the bottom edge: moved inward", QPoint(50, 95), QList<QRect>{}, true,
            QPoint(50, 80));
        row("past the left and top edges", QPoint(-5, -5), QList<QRect>{}, true, QPoint(0, 0));
        row("all four corners taken: past the nearest in the way", QPoint(100, 50),
            QList<QRect>{{55, 25, 90, 50}}, true, QPoint(100, 75));
        row("nowhere near: hidden", QPoint(100, 50), QList<QRect>{{0, 0, 200, 100}}, false,
            QPoint());
    }

    void aLabelTakesTheFirstFreePlace() {
        QFETCH(QPoint, point);
        QFETCH(QList<QRect>, taken);
        QFETCH(bool, found);
        QFETCH(QPoint, place);
        const std::vector<QRect> rects(taken.begin(), taken.end());
        const auto result = dialog::freePlace(point, QSize(40, 20), QRect(0, 0, 200, 100), rects);
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(*result, place);
    }

    void noLabelWithoutACurve_data() {
        QTest::addColumn<Press>("press");
        QTest::addColumn<QString>("ink");  // "none", "axis" (the row of the x axis only) or "some"
        row("log at X 0 %", Press{"LogBtn", {{"BairitsuXTxt", "0"}}}, "none");
        row("log at Y 0 %", Press{"LogBtn", {{"BairitsuYTxt", "0"}}}, "axis");
        row("e at X 0 %", Press{"EBtn", {{"BairitsuXTxt", "0"}}}, "none");
        row("e at Y 0 %", Press{"EBtn", {{"BairitsuYTxt", "0"}}}, "axis");
        row("x + 1 at X 0 %", Press{"ZisuuBtn", {{"BairitsuXTxt", "0"}}}, "none");
        row("x + 1 at Y 0 %", Press{"ZisuuBtn", {{"BairitsuYTxt", "0"}}}, "axis");
        row("x + 1 at Y 0.04 %, rounded to 0", Press{"ZisuuBtn", {{"BairitsuYTxt", "0.04"}}},
            "axis");
        row("log 0x", Press{"LogBtn", {{"LogTxt", "0"}}}, "none");
        row("x + 40, above the canvas", Press{"ZisuuBtn", {{"Zisuu3Txt", "40"}}}, "none");
        row("e^1000x, its intercept above the canvas",
            Press{"EBtn", {{"ETxt", "1000"}, {"BairitsuYTxt", "1000"}}}, "some");
    }

    void noLabelWithoutACurve() {
        QFETCH(Press, press);
        QFETCH(QString, ink);
        Session session;
        session.press(QString::fromLatin1(press.button));  // labels shown before
        for (const auto &[box, text] : press.texts)
            session.type(QString::fromLatin1(box), QString::fromUtf8(text));
        session.press(QString::fromLatin1(press.button));
        for (const char *name : {"ValueLbl", "ValueLbl2", "ValueLbl3"})
            QVERIFY2(!session.label(QString::fromLatin1(name))->isVisible(), name);
        const std::vector<QPoint> pixels = session.inkedPixels();
        QCOMPARE(pixels.empty(), ink == u"none");
        if (ink == u"axis") {
            const double dpr = session.form1().picture().devicePixelRatio();
            const int row = dialog::testing::pixelOf(session.form1().scaleHeight() / 2);
            for (const QPoint &pixel : pixels)
                QCOMPARE(int(pixel.y() / dpr), row);
        }
    }

    void labelsAreLegibleAndTrue_data() {
        QTest::addColumn<Press>("press");
        QTest::addColumn<QSize>("canvas");  // pixels; empty: the design size
        const std::vector<Press> families = {
            {"LogBtn", {{"LogTxt", "1"}}},
            {"LogBtn", {{"LogTxt", "3"}}},
            {"LogBtn", {{"LogTxt", "-2"}}},
            {"LogBtn", {{"LogTxt", "0.3"}}},
            {"LogBtn", {{"LogTxt", "-0.7"}}},
            {"LogBtn", {{"LogTxt", "7"}}},
            {"EBtn", {{"ETxt", "1"}}},
            {"EBtn", {{"ETxt", "-2"}}},
            {"ZisuuBtn", {}},
            {"ZisuuBtn", {{"Zisuu2Txt", "2"}, {"Zisuu3Txt", "-3"}}},
            {"ZisuuBtn", {{"Zisuu2Txt", "3"}, {"Zisuu3Txt", "-2"}}},
            {"ZisuuBtn", {{"Zisuu1Txt", "0.5"}, {"Zisuu2Txt", "2"}, {"Zisuu3Txt", "-2"}}},
            {"ZisuuBtn", {{"Zisuu2Txt", "2"}, {"Zisuu3Txt", "-1"}}},
            {"ZisuuBtn", {{"Zisuu1Txt", "2"}, {"Zisuu3Txt", "1"}}},
            {"ZisuuBtn", {{"Zisuu2Txt", "-1"}, {"Zisuu3Txt", "2"}}},
            {"ZisuuBtn", {{"Zisuu2Txt", "-2"}, {"Zisuu3Txt", "-4"}}},
            {"ZisuuBtn", {{"Zisuu2Txt", "0.5"}, {"Zisuu3Txt", "-1"}}},
            {"ZisuuBtn", {{"Zisuu1Txt", "-1"}, {"Zisuu2Txt", "4"}, {"Zisuu3Txt", "1"}}},
            {"ZisuuBtn", {{"Zisuu2Txt", "2"}, {"Zisuu3Txt", "-0.1"}}},
            {"ZisuuBtn", {{"Zisuu1Txt", "3"}, {"Zisuu3Txt", "-0.2"}}},
            {"ZisuuBtn", {{"Zisuu3Txt", "0.01"}}},
            {"ZisuuBtn", {{"Zisuu1Txt", "0.3"}, {"Zisuu3Txt", "-2"}}},
        };
        const std::pair<const char *, const char *> magnifications[] = {
            {"100", "100"}, {"50", "200"},    {"10", "10"},
            {"250", "40"},  {"1000", "1000"}, {"3", "500"},
        };
        const QSize canvases[] = {QSize(), QSize(300, 250), QSize(1200, 160)};
        int count = 0;
        for (const QSize &canvas : canvases)
            for (const auto &[x, y] : magnifications)
                for (Press press : families) {
                    press.texts.emplace_back("BairitsuXTxt", x);
                    press.texts.emplace_back("BairitsuYTxt", y);
                    QString name = QStringLiteral("%1 %2x%3 X%4 Y%5")
                                       .arg(++count)
                                       .arg(canvas.width())
                                       .arg(canvas.height())
                                       .arg(x)
                                       .arg(y);
                    for (const auto &[box, text] : press.texts)
                        name += QStringLiteral(" %1=%2").arg(box, text);
                    row(name, press, canvas);
                }
    }

    void labelsAreLegibleAndTrue() {
        QFETCH(Press, press);
        QFETCH(QSize, canvas);
        if (!session)
            session = std::make_unique<Session>();
        dialog::Form1 &form = session->form1();
        const QSize size =
            canvas.isEmpty() ? QSize(ui::twipsToPixelsRounded(8895), ui::twipsToPixelsRounded(8265))
                             : canvas;
        if (form.size() != size) {
            form.resize(size);
            QTRY_COMPARE(form.size(), size);
        }
        for (const auto &[box, text] : press.texts)
            session->type(QString::fromLatin1(box), QString::fromUtf8(text));
        const QString button = QString::fromLatin1(press.button);
        session->press(button);

        const double SW = form.scaleWidth(), SH = form.scaleHeight();
        const double bx = session->dialog().state().BairitsuX.value_or(0);
        const double by = session->dialog().state().BairitsuY;
        const std::vector<QPointF> dots = session->dots();
        const double pixel = ui::pixelsToTwips(1);
        std::vector<QRect> shown;
        for (const char *name : {"ValueLbl", "ValueLbl2", "ValueLbl3"}) {
            dialog::CanvasLabel *label = session->label(QString::fromLatin1(name));
            if (!label->isVisible())
                continue;
            const QRect rect = dialog::textRect(*label);
            QVERIFY2(form.rect().contains(rect), name);
            for (const QRect &taken : dialog::takenRects(form, *label))
                QVERIFY2(!taken.intersects(rect), name);
            for (const QRect &other : shown)
                QVERIFY2(!other.intersects(rect), name);
            shown.push_back(rect);

            bool ok = false;
            const double value = label->text().toDouble(&ok);
            QVERIFY2(ok, qPrintable(label->text()));
            QPointF point;
            if (marksTheYAxis(button, QString::fromLatin1(name))) {
                point = {SW / 2, SH / 2 - value * by};
                const auto atOrigin = std::find_if(dots.begin(), dots.end(), [&](const QPointF &p) {
                    return p.x() == float(SW / 2);
                });
                QVERIFY2(atOrigin != dots.end(), name);
                QVERIFY2(std::abs(atOrigin->y() - point.y()) <= pixel,
                         qPrintable(QStringLiteral("%1 at %2, the curve at %3")
                                        .arg(name)
                                        .arg(point.y())
                                        .arg(atOrigin->y())));
            } else {
                point = {SW / 2 + value * bx, SH / 2};
                QVERIFY2(crossesTheXAxisNear(dots, point.x(), float(SH / 2), pixel),
                         qPrintable(QStringLiteral("%1 %2").arg(name, label->text())));
            }
            // Beside its point: a corner on it, or within two label sizes.
            const QPoint at(int(std::floor(ui::twipsToPixels(point.x()))),
                            int(std::floor(ui::twipsToPixels(point.y()))));
            QVERIFY2(distance(rect, at) <= 2.0 * std::max(rect.width(), rect.height()) + 1,
                     qPrintable(QStringLiteral("%1 %2 px away").arg(name).arg(distance(rect, at))));
        }
        // At the design size and 100 % every one of these presses has an
        // intercept on the canvas, and it is labelled.
        if (canvas.isEmpty() && bx == 1000 && by == 1000)
            QVERIFY(!shown.empty());
    }

    void cleanupTestCase() { session.reset(); }

private:
    std::unique_ptr<Session> session;
};

QTEST_MAIN(ValueLabelsTest)
#include "test_value_labels.moc"
