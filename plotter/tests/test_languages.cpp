// SPDX-License-Identifier: MIT
// Ostrevin started as the program starts: the language of the locale or of
// --lang, read back from the captions, the messages and a dialog of Qt's own.
#include "plotter_fixture.h"

#include "plotter/picture_export.h"
#include "ui/caption_fit.h"
#include "ui/command_line.h"
#include "ui/tests/language_start.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

using namespace fixture;

namespace {

const ui::ProgramDescription info{"ostrevin", "Ostrevin", {}};

struct Expected {
    QString draw, magnification, checkForUpdates, crossings, xAxis, firstFunction;
    QStringList ticks;
    QString emptyMagnification, divisionByZero, graphTitle, cancel;
};

const Expected japanese{"描画",
                        "全体拡大率：",
                        "最新版を確認",
                        "交点座標表示",
                        "x軸との交点",
                        "関数1",
                        {"なし", "数値", "π,2π,･･･"},
                        "倍率を入力してください",
                        "関数1 -> ゼロによる除算を行いました",
                        "ｸﾞﾗﾌ",
                        "キャンセル"};
const Expected english{"Draw",
                       "Magnification:",
                       "Check for updates",
                       "Axis crossings",
                       "x axis",
                       "f1",
                       {"None", "Values", "π, 2π, …"},
                       "Enter a value for \"Magnification\"",
                       "Function 1 -> Division by zero",
                       "Graph",
                       "Cancel"};

QStringList itemsOf(const QComboBox *combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The caption of the save dialog's cancel button, read while the dialog runs.
QString saveDialogCancel(QWidget *window) {
    QString caption;
    QTimer::singleShot(0, window, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
                caption = cancel->text();
        dialog->reject();
    });
    plotter::askSaveFileName(window);
    return caption;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The widget dialog, which the test can read, rather than a desktop's own.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void theWindowSpeaksTheLanguageOfTheStart_data() { language_start::addStartRows(); }

    void theWindowSpeaksTheLanguageOfTheStart() {
        const auto [translations, inJapanese] = language_start::startFromRow(info);
        const Expected &expected = inJapanese ? japanese : english;
        QCOMPARE(translations->language(),
                 inJapanese ? ui::Language::Japanese : ui::Language::English);
        QVERIFY(translations->hasQtTexts() || !inJapanese);

        plotter::Sample4 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrevin"));  // a name, in every language
        QCOMPARE(control<QPushButton>(&window, "Command1")->text(), expected.draw);
        QCOMPARE(control<QLabel>(&window, "Label2")->text(), expected.magnification);
        QCOMPARE(control<QPushButton>(&window, "Command2")->text(), expected.checkForUpdates);
        QCOMPARE(control<QGroupBox>(&window, "Frame3")->title(), expected.crossings);
        QCOMPARE(control<QCheckBox>(&window, "XChk")->text(), expected.xAxis);
        QCOMPARE(control<QLabel>(&window, "Label1")->text(), expected.firstFunction);
        QCOMPARE(itemsOf(control<QComboBox>(&window, "MemoriCmb")), expected.ticks);
        QCOMPARE(control<QComboBox>(&window, "MemoriCmb")->currentText(), expected.ticks[0]);
        QCOMPARE(control<QComboBox>(&window, "KoutenCmb")->currentText(), expected.ticks[1]);

        // The messages, put together from their pieces in either language.
        ui::CapturedMessages messages;
        box(&window, "editmag")->clear();
        pressDraw(&window);
        QCOMPARE(messages.messages.size(), std::size_t(1));
        QCOMPARE(messages.messages[0].text, expected.emptyMagnification);
        box(&window, "editmag")->setText(QStringLiteral("50"));
        box(&window, "editcalc0")->setText(QStringLiteral("1/x"));
        pressDraw(&window);
        QCOMPARE(messages.messages.size(), std::size_t(2));
        QCOMPARE(messages.messages[1].text, expected.divisionByZero);
        QCOMPARE(messages.messages[1].title, expected.graphTitle);

        // Qt's own dialog in the same language.
        QCOMPARE(saveDialogCancel(&window), expected.cancel);
    }

    void aComboTextChoosesInEitherLanguage_data() { language_start::addLanguageRows(); }

    // The combo boxes are editable: the Japanese item texts, as the program
    // is written, choose their labels also in English, besides the English ones.
    void aComboTextChoosesInEitherLanguage() {
        language_start::setLocale({"", "", "C"});
        const auto translations = language_start::startInRowLanguage(info);
        for (const QString &text : {plotter::tickLabelItems().at(1), QStringLiteral("数値")})
            QCOMPARE(plotter::axisLabelsFromText(text), plotter::AxisLabels::Numbers);
        for (const QString &text :
             {plotter::crossingLabelItems().at(1), QStringLiteral("π,2π,･･･")})
            QCOMPARE(plotter::axisLabelsFromText(text), plotter::AxisLabels::MultiplesOfPi);
        QCOMPARE(plotter::axisLabelsFromText(QStringLiteral("Values ")), plotter::AxisLabels::None);
        QCOMPARE(plotter::axisLabelsFromText(plotter::tickLabelItems().at(0)),
                 plotter::AxisLabels::None);
    }

    void captionsFitTheirControls_data() { language_start::addLanguageRows(); }

    void captionsFitTheirControls() {
        QFETCH(QString, language);
        const auto translations = language_start::startInRowLanguage(info);
        plotter::Sample4 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList overflowing = ui::overflowingCaptions(&window);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
        // The Japanese captions fit as designed: fitting them changed no font.
        if (language == u"ja")
            for (const QWidget *caption : window.findChildren<QWidget *>())
                if (qobject_cast<const QLabel *>(caption) ||
                    qobject_cast<const QPushButton *>(caption))
                    QVERIFY2(caption->font() == window.font(), qPrintable(caption->objectName()));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
