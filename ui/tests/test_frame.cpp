// SPDX-License-Identifier: MIT
// The captioned frame: the controls inside take the face and size of the
// window around them, as controls outside a frame do.
#include "ui/frame.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void controlsInsideKeepTheWindowFace() {
        QWidget window;
        QFont face(QStringLiteral("DejaVu Serif"));
        face.setPointSizeF(13);
        window.setFont(face);
        QGroupBox *frame = ui::captionedFrame(QStringLiteral("交点座標表示"), &window);
        auto *inside = new QCheckBox(QStringLiteral("x軸との交点"), frame);
        auto *outside = new QLabel(QStringLiteral("outside"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(frame->title(), QStringLiteral("交点座標表示"));
        QCOMPARE(QFontInfo(inside->font()).family(), QFontInfo(outside->font()).family());
        QCOMPARE(inside->font().pointSizeF(), 13.0);
        // A face set on one control inside stays its own.
        QFont own = face;
        own.setPointSizeF(20);
        inside->setFont(own);
        QCOMPARE(inside->font().pointSizeF(), 20.0);
    }
};

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
