// SPDX-License-Identifier: MIT
// The tool window's captions fitted by the shared layer: each ends before the
// control beside it, at its design size or the largest half point below it
// that fits. One row visits every caption; the layer's own tests hold the
// cases.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "dialog_fixture.h"

#include "data_rows.h"
#include "scenario_steps.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

using dialog::testing::Session;

using dialog::testing::Scenario;

namespace {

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

}  // namespace

class Captions : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void captions_data() {
        QTest::addColumn<Scenario>("scenario");
        // Captions before the control beside them.
        row("every caption in its room",
            inTurn<Session>({
                {"y = before a", captionFits("Label14", "Zisuu1Txt")},
                {"x before n", captionFits("Label15", "Zisuu2Txt")},
                {"+ before b", captionFits("Label22", "Zisuu3Txt")},
                {"y = sin( before its box", captionFits("Label2", "SinTxt")},
                {"y = cos( before its box", captionFits("Label8", "CosTxt")},
                {"y = tan( before its box", captionFits("Label9", "TanTxt")},
                {"y = log( before its box", captionFits("Label13", "LogTxt")},
                {"y = e before its box", captionFits("Label18", "ETxt")},
                {"y =Tan ( before its box", captionFits("Label17", "AtanTxt")},
                {"y =√ ( before its box", captionFits("Label20", "SqrTxt")},
                {"X： before its box", captionFits("Label5", "BairitsuXTxt")},
                {"Y： before its box", captionFits("Label6", "BairitsuYTxt")},
                {"sin's x) before its button", captionFits("Label3", "SinBtn")},
                {"atan's x) before its button", captionFits("Label4", "AtanBtn")},
                {"the instruction", captionFits("Label1", nullptr, false)},
            }));
    }

    void captions() {
        QFETCH(Scenario, scenario);
        scenario(*session);
    }
};

QTEST_MAIN(Captions)
#include "test_captions.moc"
