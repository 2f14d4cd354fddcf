// SPDX-License-Identifier: MIT
// The window and every button on the screen's available area.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "gallery_fixture.h"

#include "data_rows.h"

#include <QScreen>
#include <QTest>
#include <functional>

using gallery::testing::ShownForm;

using gallery::testing::Scenario;

namespace {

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

class SmallScreen : public QObject {
    Q_OBJECT
private slots:
    void onTheScreen_data() {
        QTest::addColumn<Scenario>("scenario");
        row("window on the screen", windowOnScreen());
    }

    void onTheScreen() {
        QFETCH(Scenario, scenario);
        ShownForm shown;
        scenario(shown);
    }
};

QTEST_MAIN(SmallScreen)
#include "test_small_screen.moc"
