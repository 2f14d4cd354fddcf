// SPDX-License-Identifier: MIT
// A picture box wider than 4,369 px, past 16-bit twips, drawn across.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "gallery_fixture.h"

#include "data_rows.h"

#include <QTest>
#include <cmath>
#include <functional>

using gallery::testing::ShownForm;

using gallery::testing::Scenario;

namespace {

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

}  // namespace

class WidePicture : public QObject {
    Q_OBJECT
private slots:
    void acrossTheWidth_data() {
        QTest::addColumn<Scenario>("scenario");
        row("4,400-px picture, sin", widePicture("Command2", sine));
        row("4,400-px picture, arc tan", widePicture("Command9", halfArcTangent));
    }

    void acrossTheWidth() {
        QFETCH(Scenario, scenario);
        ShownForm shown;
        scenario(shown);
    }
};

QTEST_MAIN(WidePicture)
#include "test_wide_picture.moc"
