// SPDX-License-Identifier: MIT
// What the tool window takes at its limits: coefficient texts of any length
// (a 100,000-character paste stays whole), and the face of the controls
// inside its captioned frames.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "ui/fonts.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <limits>

using dialog::testing::Session;

class TextLimitsTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void no_text_box_has_a_length_limit() {
        const auto edits = session->dialog().findChildren<QLineEdit *>();
        QVERIFY(edits.size() >= 10);
        for (const QLineEdit *edit : edits)
            QVERIFY2(edit->maxLength() == std::numeric_limits<int>::max(),
                     qPrintable(edit->objectName()));
    }

    void a_long_paste_stays_whole() {
        QLineEdit *box = session->box("SinTxt");
        const QString text = QStringLiteral("1") + QString(99999, u' ');
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text().size(), 100000);
        QCOMPARE(box->text(), text);
    }

    // A button keeps the tool window's face inside a frame, and a formula
    // label keeps the Gothic face it was given.
    void controls_inside_frames_keep_their_faces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gothic");
        row("SinBtn", "SinBtn", false);
        row("ZisuuBtn", "ZisuuBtn", false);
        row("BairitsuXTxt", "BairitsuXTxt", false);
        row("Label2", "Label2", true);
        row("Label5", "Label5", true);
    }

    void controls_inside_frames_keep_their_faces() {
        QFETCH(QString, name);
        QFETCH(bool, gothic);
        const auto *control = session->dialog().findChild<QWidget *>(name);
        QVERIFY(control);
        QVERIFY(qobject_cast<const QGroupBox *>(control->parentWidget()));
        const QFontInfo font(control->font());
        const QFontInfo expected(gothic ? ui::japaneseGothicFont(15.75) : session->dialog().font());
        QCOMPARE(font.family(), expected.family());
        QCOMPARE(font.pointSizeF(), expected.pointSizeF());
    }
};

QTEST_MAIN(TextLimitsTest)
#include "test_text_limits.moc"
