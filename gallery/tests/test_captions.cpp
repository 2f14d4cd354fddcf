// SPDX-License-Identifier: MIT
// The buttons' captions fitted by the shared layer: each within its button's
// face, at the window's font size or the largest half point below it that
// fits. One row visits every button; the layer's own tests hold the cases.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "gallery_fixture.h"

#include "data_rows.h"
#include "scenario_steps.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>

using gallery::testing::ShownForm;

using gallery::testing::Scenario;

namespace {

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

}  // namespace

class Captions : public QObject {
    Q_OBJECT
private slots:
    void captions_data() {
        QTest::addColumn<Scenario>("scenario");
        row("every caption in its button", gallery::testing::atEveryButton(captionFits));
    }

    void captions() {
        QFETCH(Scenario, scenario);
        ShownForm shown;
        scenario(shown);
    }
};

QTEST_MAIN(Captions)
#include "test_captions.moc"
