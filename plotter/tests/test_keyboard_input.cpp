// SPDX-License-Identifier: MIT
// The window takes the shared layer's keyboard habits: Return on a focused
// button clicks it, and full-width forms (as a Japanese input method
// delivers them) read as their ASCII in every box. Each is one row that
// visits every button or box; the layer's own tests hold the cases.
#include "plotter_fixture.h"

#include "data_rows.h"
#include "input_method.h"
#include "scenario_steps.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <functional>

using namespace fixture;

class KeyboardInput;
using Scenario = std::function<void(KeyboardInput &)>;
Q_DECLARE_METATYPE(Scenario)

class KeyboardInput : public PlotterFixture {
    Q_OBJECT
public:
    using PlotterFixture::surface;
    using PlotterFixture::window;
    QList<QUrl> opened;

    QLineEdit *box(const QString &name) { return control<QLineEdit>(window, name); }
    void press(const char *button) {
        surface->clearOps();
        QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    // Replaces a box's text with what an input method commits.
    void commit(const QString &name, const QString &text) {
        commitText(box(name), text);
        QCOMPARE(box(name)->text(), text);
    }
    // What a redraw puts on the surface: the operations and the picture.
    std::pair<std::vector<QString>, QImage> redraw() {
        press("Command1");
        std::vector<QString> ops;
        for (const ui::DrawOp &op : surface->ops())
            ops.push_back(QStringLiteral("%1 %2,%3 %4,%5 %6")
                              .arg(int(op.kind))
                              .arg(op.from.x())
                              .arg(op.from.y())
                              .arg(op.to.x())
                              .arg(op.to.y())
                              .arg(op.text));
        return {ops, rendered(surface)};
    }

public slots:
    void openUrl(const QUrl &url) { opened << url; }

protected:
    void windowOpened() override { opened.clear(); }

private slots:
    void everyControl_data();
    void everyControl() {
        QFETCH(Scenario, scenario);
        scenario(*this);
        QVERIFY(messages->messages.empty());
    }
};

namespace {

// A key on the focused "描画" redraws as a click does.
Scenario keyRedraws(Qt::Key key) {
    return [=](KeyboardInput &test) {
        auto *button = control<QPushButton>(test.window, QStringLiteral("Command1"));
        test.surface->cls();
        test.surface->clearOps();
        button->setFocus();
        QTest::keyClick(button, key);
        QCOMPARE(opsOf(*test.surface, ui::DrawOp::Cls), 1);
        QCOMPARE(curveColorsIn(rendered(test.surface)),
                 (std::set<QRgb>{blue.rgb(), red.rgb(), orange.rgb()}));
    };
}

// A key on the focused "最新版を確認" opens the maker's page.
Scenario keyOpensThePage(Qt::Key key) {
    return [=](KeyboardInput &test) {
        QDesktopServices::setUrlHandler("https", &test, "openUrl");
        QDesktopServices::setUrlHandler("http", &test, "openUrl");
        auto *button = control<QPushButton>(test.window, QStringLiteral("Command2"));
        button->setFocus();
        QTest::keyClick(button, key);
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(test.opened, QList<QUrl>{QUrl(QString::fromLatin1(plotter::makerPage))});
    };
}

// Full-width text in a box draws what the ASCII text draws.
Scenario fullWidth(const char *box, const char *wide, const char *ascii) {
    const QString name = QString::fromLatin1(box);
    const QString wideText = QString::fromUtf8(wide), asciiText = QString::fromLatin1(ascii);
    return [=](KeyboardInput &test) {
        test.box(name)->setText(asciiText);
        const auto expected = test.redraw();
        QVERIFY(expected.first.size() > 10);
        test.commit(name, wideText);
        const auto drawn = test.redraw();
        QCOMPARE(drawn.first, expected.first);
        QCOMPARE(drawn.second, expected.second);
    };
}

}  // namespace

void KeyboardInput::everyControl_data() {
    QTest::addColumn<Scenario>("scenario");
    row("Return on every button",
        inTurn<KeyboardInput>({{"描画", keyRedraws(Qt::Key_Return)},
                               {"最新版を確認", keyOpensThePage(Qt::Key_Return)}}));
    row("full-width text in every box",
        inTurn<KeyboardInput>({
            {"expression ｓｉｎ（ｘ）＊２", fullWidth("editcalc0", "ｓｉｎ（ｘ）＊２", "sin(x)*2")},
            {"expression with ideographic spaces", fullWidth("editcalc1", "ｘ　＾　２", "x ^ 2")},
            {"upper-case function name", fullWidth("editcalc2", "ＣＯＳ（ｘ）／２", "COS(x)/2")},
            {"last expression box", fullWidth("editcalc3", "－ｘ／３", "-x/3")},
            {"magnification", fullWidth("editmag", "３０", "30")},
            {"magnification as an expression", fullWidth("editmag", "１０＊３", "10*3")},
            {"x stretch", fullWidth("Xeditmag", "２００", "200")},
            {"line width", fullWidth("DrawWidthTxt", "３", "3")},
            {"decimals", fullWidth("SyouSutenTxt", "１", "1")},
            {"origin x", fullWidth("editmx", "－２０", "-20")},
            {"origin y", fullWidth("editmy", "１５．５", "15.5")},
        }));
}

QTEST_MAIN(KeyboardInput)
#include "test_keyboard_input.moc"
