// SPDX-License-Identifier: MIT
// The window as designed: every control's kind, caption, place, colour,
// tooltip and visibility, the spinners, the combos and the tab order.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"
#include "ui/updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fixture;

namespace {

QString captionOf(const QWidget *widget) {
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return {};
}

QRect twipsRect(int left, int top, int width, int height) {
    return {ui::twipsToPixelsRounded(left), ui::twipsToPixelsRounded(top),
            ui::twipsToPixelsRounded(width), ui::twipsToPixelsRounded(height)};
}

}  // namespace

class WindowControls : public PlotterFixture {
    Q_OBJECT
public:
    // Constructed, not yet shown or sized; a real box would wait for a click.
    WindowControls() : PlotterFixture({.shown = false}) {}

private slots:
    void window_is_captioned_and_sized() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ostrevin"));
        QCOMPARE(window->size(),
                 QSize(ui::twipsToPixelsRounded(7395), ui::twipsToPixelsRounded(6000)));
        QVERIFY(window->isWindow());
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!window->windowIcon().pixmap(32, 32).isNull());
    }

    void controls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("hidden");
        const auto row = [](const char *name, const char *kind, const char *container,
                            const char *caption, QRect place, bool hidden = false) {
            QTest::newRow(name) << kind << container << QString::fromUtf8(caption) << place
                                << hidden;
        };
        row("Label1", "QLabel", "Frame1", "関数1", twipsRect(0, 165, 585, 240));
        row("Label6", "QLabel", "Frame1", "関数2", twipsRect(0, 525, 585, 240));
        row("Label7", "QLabel", "Frame1", "関数3", twipsRect(0, 885, 585, 240));
        row("Label8", "QLabel", "Frame1", "関数4", twipsRect(0, 1245, 585, 240));
        row("editcalc0", "QLineEdit", "Frame1", "2*x+1", twipsRect(720, 120, 2370, 315));
        row("editcalc1", "QLineEdit", "Frame1", "sin(x)", twipsRect(720, 480, 2370, 315));
        row("editcalc2", "QLineEdit", "Frame1", "2*cos(x)", twipsRect(720, 840, 2370, 315));
        row("editcalc3", "QLineEdit", "Frame1", "", twipsRect(720, 1200, 2370, 315));
        row("Label9", "QLabel", "Frame1", "線の太さ：", twipsRect(3480, 120, 885, 225));
        row("DrawWidthTxt", "QLineEdit", "Frame1", "1", twipsRect(4440, 120, 735, 270));
        row("UpDown2", "ui::UpDown", "Frame1", "", twipsRect(5160, 120, 255, 270));
        row("Label2", "QLabel", "Frame1", "全体拡大率：", twipsRect(3120, 495, 1245, 225));
        row("editmag", "QLineEdit", "Frame1", "50", twipsRect(4440, 480, 735, 270));
        row("UpDown1", "ui::UpDown", "Frame1", "", twipsRect(5160, 480, 255, 255));
        row("Label10", "QLabel", "Frame1", "x方向拡大率：", twipsRect(3120, 855, 1245, 225));
        row("Xeditmag", "QLineEdit", "Frame1", "100", twipsRect(4440, 840, 720, 270));
        row("UpDown3", "ui::UpDown", "Frame1", "", twipsRect(5160, 840, 255, 270));
        row("Label11", "QLabel", "Frame1", "x軸の目盛り：", twipsRect(3120, 1200, 1215, 255));
        row("MemoriCmb", "QComboBox", "Frame1", "なし", twipsRect(4440, 1200, 975, 300));
        row("Command1", "QPushButton", "Frame1", "描画", twipsRect(5760, 120, 1380, 465));
        row("Frame3", "QGroupBox", "Frame1", "交点座標表示", twipsRect(5520, 720, 1695, 1455));
        row("XChk", "QCheckBox", "Frame3", "x軸との交点", twipsRect(120, 240, 1455, 255));
        row("YChk", "QCheckBox", "Frame3", "y軸との交点", twipsRect(120, 480, 1455, 255));
        row("Label13", "QLabel", "Frame3", "交点の目盛り：", twipsRect(120, 840, 1215, 255));
        row("KoutenCmb", "QComboBox", "Frame3", "数値", twipsRect(480, 1080, 1095, 300));
        row("Label15", "QLabel", "Frame1", "※適度に拡大率をいじったり、最大化したりしてください",
            twipsRect(1200, 1800, 4215, 375));
        row("Label14", "QLabel", "Frame1", "目盛り判定に使う小数点以下の桁数(仮)：",
            twipsRect(120, 1800, 3405, 225), true);
        row("SyouSutenTxt", "QLineEdit", "Frame1", "2", twipsRect(3600, 1800, 570, 270), true);
        row("UpDown4", "ui::UpDown", "Frame1", "", twipsRect(4200, 1800, 255, 270), true);
        row("Command2", "QPushButton", "Frame1", "最新版を確認", twipsRect(120, 2040, 1695, 375));
        row("Frame2", "QGroupBox", "Sample4", "Frame2", twipsRect(360, 6120, 6735, 1095), true);
        row("Label5", "QLabel", "Frame2", "原点の位置", twipsRect(120, 600, 1575, 255), true);
        row("Label3", "QLabel", "Frame2", "x", twipsRect(1560, 525, 615, 255), true);
        row("Label4", "QLabel", "Frame2", "y", twipsRect(3000, 540, 615, 255), true);
        row("editmx", "QLineEdit", "Frame2", "0", twipsRect(2220, 480, 870, 315), true);
        row("editmy", "QLineEdit", "Frame2", "0", twipsRect(3690, 480, 870, 315), true);
        row("showscale", "QLabel", "Frame2", "W/2=1425 , H/2=1125", twipsRect(120, 240, 2325, 270),
            true);
    }

    void controls() {
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, hidden);
        window->show();
        const QWidget *widget = control(window, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        QCOMPARE(widget->parentWidget()->objectName(), container);
        QCOMPARE(captionOf(widget), caption);
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->isVisible(), !hidden);
    }

    void surface_and_panel_before_the_first_resize() {
        auto *surface = picture(window);
        QCOMPARE(surface->geometry(), twipsRect(360, 240, 2850, 2250));
        QCOMPARE(surface->backColor(), QColor(Qt::white));
        QCOMPARE(surface->scaleWidth(), double(surface->width()));  // pixel units
        QCOMPARE(surface->toolTip(), QStringLiteral("ドラッグで動かせます"));
        auto *panel = control<QGroupBox>(window, "Frame1");
        QCOMPARE(panel->geometry(), twipsRect(120, 3480, 7215, 2535));
        QVERIFY(panel->title().isEmpty());
    }

    void caption_colours_data() {
        QTest::addColumn<QColor>("color");
        row("Label1", blue);
        row("Label6", red);
        row("Label7", orange);
        row("Label8", magenta);
        row("Label15", QColor(Qt::red));
    }

    void caption_colours() {
        QFETCH(QColor, color);
        const auto *label = control<QLabel>(window, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
    }

    void tooltips_data() {
        QTest::addColumn<QString>("tooltip");
        const QString expression = QStringLiteral("xを使った計算式を入力します");
        for (const char *name : {"editcalc0", "editcalc1", "editcalc2", "editcalc3"})
            row(name, expression);
        row("editmag", QStringLiteral("倍率を入力します"));
        row("Xeditmag", QStringLiteral("倍率を入力します"));
        row("editmx", QStringLiteral("正の場合右、負の場合左に移動します"));
        row("editmy", QStringLiteral("正の場合下、負の場合上に移動します"));
    }

    void tooltips() {
        QFETCH(QString, tooltip);
        QCOMPARE(control(window, QString::fromLatin1(QTest::currentDataTag()))->toolTip(), tooltip);
    }

    void spinners_data() {
        QTest::addColumn<QString>("buddy");
        QTest::addColumn<QList<int>>("valueIncrementMinMax");
        row("UpDown2", "DrawWidthTxt", QList<int>{1, 1, 1, 100});
        row("UpDown1", "editmag", QList<int>{50, 10, 1, 100000});
        row("UpDown3", "Xeditmag", QList<int>{100, 10, 2, 100000});
        row("UpDown4", "SyouSutenTxt", QList<int>{1, 1, 0, 5});
    }

    void spinners() {
        QFETCH(QString, buddy);
        QFETCH(QList<int>, valueIncrementMinMax);
        const auto *spinner =
            control<ui::UpDown>(window, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(spinner->buddy(), control<QLineEdit>(window, buddy));
        QCOMPARE((QList<int>{spinner->value(), spinner->increment(), spinner->minimum(),
                             spinner->maximum()}),
                 valueIncrementMinMax);
    }

    void combos_data() {
        QTest::addColumn<QStringList>("items");
        row("MemoriCmb", QStringList{"なし", "数値", "π,2π,･･･"});
        row("KoutenCmb", QStringList{"数値", "π,2π,･･･"});
    }

    void combos() {
        QFETCH(QStringList, items);
        const auto *combo =
            control<QComboBox>(window, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(combo->isEditable());
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i)
            actual << combo->itemText(i);
        QCOMPARE(actual, items);
    }

    void check_boxes_start_unchecked() {
        QVERIFY(!control<QCheckBox>(window, "XChk")->isChecked());
        QVERIFY(!control<QCheckBox>(window, "YChk")->isChecked());
    }

    void tab_order_starts_at_the_surface() {
        window->show();
        QStringList order;
        QWidget *at = picture(window);
        for (int i = 0; i < 4; ++i) {
            order << at->objectName();
            do
                at = at->nextInFocusChain();
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible());
        }
        QCOMPARE(order, (QStringList{"Picture1", "Command1", "editcalc0", "editmag"}));
        QCOMPARE(picture(window)->nextInFocusChain()->objectName(), QStringLiteral("Frame1"));
    }
};

QTEST_MAIN(WindowControls)
#include "test_window_controls.moc"
