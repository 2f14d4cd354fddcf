// SPDX-License-Identifier: MIT
// What a new user meets first, as one table: Return and Enter on every
// button, button captions within their buttons, a picture box wider than
// 4,369 px drawn across, and the window on a small screen.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "gallery_fixture.h"

#include <QFontMetricsF>
#include <QScreen>
#include <QStyleOptionButton>
#include <cmath>
#include <functional>

using gallery::testing::ShownForm;

using Scenario = std::function<void(ShownForm &)>;
Q_DECLARE_METATYPE(Scenario)

namespace {

// The kinds and texts of the recorded operations: what a press drew.
QStringList drawing(const ui::Surface &picture) {
    QStringList ops;
    for (const ui::DrawOp &op : picture.ops())
        ops << QStringLiteral("%1 %2").arg(int(op.kind)).arg(op.text);
    return ops;
}

// A key on the focused button draws what a click draws.
Scenario keyClicks(const char *button, Qt::Key key) {
    return [=](ShownForm &shown) {
        ui::Surface &picture = shown.picture();
        picture.setRecording(true);
        shown.press(button);
        const QStringList clicked = drawing(picture);
        QVERIFY(clicked.size() > 10);

        picture.cls();
        picture.clearOps();
        QApplication::setActiveWindow(&shown.form());
        shown.button(button).setFocus();
        QTest::keyClick(&shown.button(button), key);
        QCOMPARE(drawing(picture), clicked);
        const QImage image = picture.picture();
        QVERIFY(gallery::testing::inkBounds(image, image.rect()).width() > image.width() / 4);
    };
}

// The caption fits the button's face, at the window's font size or the
// largest half point below it that fits, and what is painted stays inside.
Scenario captionFits(const char *button) {
    return [=](ShownForm &shown) {
        QPushButton &target = shown.button(button);
        QStyleOptionButton option;
        option.initFrom(&target);
        option.text = target.text();
        const double room =
            target.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &target).width();
        const auto width = [&](double points) {
            QFont sized = target.font();
            sized.setPointSizeF(points);
            return QFontMetricsF(sized, &target).horizontalAdvance(target.text());
        };
        const double points = target.font().pointSizeF();
        const double design = shown.form().font().pointSizeF();
        QVERIFY(width(points) <= room);
        QVERIFY(points <= design);
        if (points < design)
            QVERIFY(width(points + 0.5) > room);

        // Without the focus, whose frame would count as ink.
        shown.picture().setFocus();
        QVERIFY(!target.hasFocus());
        const QImage image = target.grab().toImage();
        const QRect ink = gallery::testing::inkBounds(image, image.rect());
        QVERIFY(!ink.isNull());
        const double dpr = target.devicePixelRatioF();
        QVERIFY(ink.left() >= 2 * dpr && ink.right() < image.width() - 2 * dpr);
    };
}

// A picture box 4,400 px wide: the curve reaches both edges of a T frame.
Scenario widePicture(const char *button, double (*f)(double)) {
    return [=](ShownForm &shown) {
        ui::Surface &picture = shown.picture();
        QWidget *border = picture.parentWidget();
        border->resize(4400 + border->width() - picture.width(), border->height());
        QTRY_COMPARE(picture.width(), 4400);
        shown.press(button);
        const QImage image = picture.picture();
        const double dpr = image.devicePixelRatio();
        for (const double x : {-6.99, -3.0, 0.5, 3.0, 6.5, 6.99}) {
            const QPointF at = picture.toPixels(x, f(x)) * dpr;
            QVERIFY2(gallery::testing::inkNear(image, at, int(3 * dpr)),
                     qPrintable(QStringLiteral("x = %1 at %2, %3").arg(x).arg(at.x()).arg(at.y())));
        }
        QVERIFY(picture.toPixels(6.99, 0).x() > 4369);
    };
}

double sine(double x) { return std::sin(x); }
double halfArcTangent(double x) { return std::atan(x) / 2; }

Scenario windowOnScreen() {
    return [](ShownForm &shown) {
        const QRect area = shown.form().screen()->availableGeometry();
        QVERIFY2(area.contains(shown.form().frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(shown.form().frameGeometry().x())
                                .arg(shown.form().frameGeometry().y())
                                .arg(shown.form().frameGeometry().width())
                                .arg(shown.form().frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        for (QPushButton *button : shown.form().findChildren<QPushButton *>())
            QVERIFY(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    };
}

}  // namespace

class TestFirstUse : public QObject {
    Q_OBJECT
private slots:
    void newUser_data() {
        QTest::addColumn<Scenario>("scenario");
        const char *buttons[] = {"Command5",  "Command4",  "Command3", "Command2",
                                 "Command1",  "Command6",  "Command7", "Command9",
                                 "Command10", "Command11", "Command12"};
        for (const char *button : buttons) {
            QTest::newRow(qPrintable(QStringLiteral("Return on %1").arg(button)))
                << keyClicks(button, Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("Enter on %1").arg(button)))
                << keyClicks(button, Qt::Key_Enter);
        }
        // "Rnd" draws other values each time, but the same operations.
        QTest::newRow("Return on Command8") << keyClicks("Command8", Qt::Key_Return);
        for (const char *button : buttons)
            QTest::newRow(qPrintable(QStringLiteral("caption of %1").arg(button)))
                << captionFits(button);
        QTest::newRow("caption of Command8") << captionFits("Command8");
        QTest::newRow("4,400-px picture, sin") << widePicture("Command2", sine);
        QTest::newRow("4,400-px picture, arc tan") << widePicture("Command9", halfArcTangent);
        QTest::newRow("window on the screen") << windowOnScreen();
    }

    void newUser() {
        QFETCH(Scenario, scenario);
        ShownForm shown;
        scenario(shown);
    }
};

QTEST_MAIN(TestFirstUse)
#include "test_first_use.moc"
