// SPDX-License-Identifier: MIT
// Both windows on the screen's available area at their design sizes.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt), where the windows no longer fit at their twip
// positions.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

using dialog::testing::Session;

using dialog::testing::Scenario;

namespace {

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

}  // namespace

class SmallScreen : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void onTheScreen_data() {
        QTest::addColumn<Scenario>("scenario");
        row("windows on the screen", windowsOnScreen());
    }

    void onTheScreen() {
        QFETCH(Scenario, scenario);
        scenario(*session);
    }
};

QTEST_MAIN(SmallScreen)
#include "test_small_screen.moc"
