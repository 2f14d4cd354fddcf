// SPDX-License-Identifier: MIT
// The window takes the shared layer's Return: on a focused button it draws
// what a click draws. One row visits every button; the layer's own tests
// hold the cases.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "gallery_fixture.h"

#include "data_rows.h"
#include "scenario_steps.h"

#include <QApplication>
#include <QTest>
#include <functional>

using gallery::testing::ShownForm;

using gallery::testing::Scenario;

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
        picture.clearOps();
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

}  // namespace

class KeyboardInput : public QObject {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<Scenario>("scenario");
        // "Rnd" (Command8) draws other values each time, but the same operations.
        row("Return on every button", gallery::testing::atEveryButton([](const char *button) {
                return keyClicks(button, Qt::Key_Return);
            }));
    }

    void keys() {
        QFETCH(Scenario, scenario);
        ShownForm shown;
        scenario(shown);
    }
};

QTEST_MAIN(KeyboardInput)
#include "test_keyboard_input.moc"
