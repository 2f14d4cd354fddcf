// SPDX-License-Identifier: MIT
// A window built from a control table: where its controls stand (at 15 twips
// a pixel, and at 10 under the 144 DPI screen), the tab order the table
// gives, finding controls by name, and the handlers wired from a handler
// table.
#include "ui/control_table.h"
#include "ui/surface.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

using K = ui::ControlRow;

QWidget *slider(QWidget *container) { return new QSlider(Qt::Horizontal, container); }
void markDressed(QWidget *control) { control->setProperty("dressed", true); }

// Rows in an order of their own, and a tab order of its own: the check box
// comes last on the window but first in the chain.
constexpr ui::ControlRow rows[] = {
    {"Panel", nullptr, K::Frame, "Coefficients", 120, 1200, 4815, 855},
    {"Caption", "Panel", K::Label, "y =", 240, 240, 1215, 495, K::noTab, nullptr, markDressed},
    {"Coefficient", "Panel", K::TextBox, "Coefficients", 840, 240, 615, 375, 2, "A number"},
    {"Draw", "Panel", K::Button, "Draw", 3360, 240, 1215, 375, 1},
    {"Picture", nullptr, K::SunkenSurface, "", 1440, 120, 2250, 1005, 4},
    {"Speed", nullptr, K::Own, "", 120, 120, 1215, 255, 3, nullptr, nullptr, slider},
    {"Sine", nullptr, K::CheckBox, "Sine", 120, 2160, 1455, 255, 0},
};

constexpr ui::ControlTable table("TestWindow", rows);

// Every text of the window's context comes back bracketed, so a test sees
// which were translated.
class Bracketing : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (QByteArrayView(context) != "TestWindow" || !*source)
            return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

class TestWindow : public QWidget {
public:
    TestWindow() { table.create(this); }

    void Draw_Click() { events << QStringLiteral("Draw_Click"); }
    void Coefficient_Change(const QString &text) {
        events << QStringLiteral("Coefficient_Change ") + text;
    }
    QStringList events;
};

QRect twipsRect(double left, double top, double width, double height, double twipsPerPixel) {
    const auto pixels = [&](double twips) { return qRound(twips / twipsPerPixel); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

}  // namespace

class TestControlTable : public QObject {
    Q_OBJECT
private slots:
    void placesInTwips_data();
    void placesInTwips();
    void nestsInTheNamedContainer();
    void translatesCaptionsButNotTexts();
    void dressesAndMakes();
    void tabOrderFollowsTheTabColumn();
    void findsByNameAndKind_data();
    void findsByNameAndKind();
    void wiresHandlersInTableOrder();
    void reportsWhatItCannotWire();
};

void TestControlTable::placesInTwips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("at15");  // pixels at 96 DPI
    QTest::addColumn<QRect>("at10");  // pixels at 144 DPI
    // Halves round away from zero: 1215 twips are 121.5 pixels at 144 DPI.
    QTest::newRow("frame") << "Panel" << QRect(8, 80, 321, 57) << QRect(12, 120, 482, 86);
    QTest::newRow("label") << "Caption" << QRect(16, 16, 81, 33) << QRect(24, 24, 122, 50);
    QTest::newRow("text box") << "Coefficient" << QRect(56, 16, 41, 25) << QRect(84, 24, 62, 38);
    QTest::newRow("button") << "Draw" << QRect(224, 16, 81, 25) << QRect(336, 24, 122, 38);
    QTest::newRow("own") << "Speed" << QRect(8, 8, 81, 17) << QRect(12, 12, 122, 26);
    QTest::newRow("check box") << "Sine" << QRect(8, 144, 97, 17) << QRect(12, 216, 146, 26);
}

void TestControlTable::placesInTwips() {
    QFETCH(QString, name);
    QFETCH(QRect, at15);
    QFETCH(QRect, at10);
    // The run on the 144 DPI screen says so.
    const double scale = qEnvironmentVariableIntValue("TWIPS_PER_PIXEL") == 10 ? 10 : 15;
    QCOMPARE(ui::twipsPerPixel(), scale);
    TestWindow window;
    const QWidget *control = ui::ControlTable::find(&window, name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), scale == 15 ? at15 : at10);
}

void TestControlTable::nestsInTheNamedContainer() {
    TestWindow window;
    const double scale = ui::twipsPerPixel();
    auto *panel = ui::ControlTable::find<QGroupBox>(&window, QStringLiteral("Panel"));
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), &window);
    for (const char *inside : {"Caption", "Coefficient", "Draw"})
        QCOMPARE(ui::ControlTable::find(&window, QString::fromLatin1(inside))->parentWidget(),
                 panel);
    // The sunken surface: the border takes the row's place, the surface fills
    // it inside the border's two pixels.
    auto *surface = ui::ControlTable::find<ui::Surface>(&window, QStringLiteral("Picture"));
    QVERIFY(surface);
    QWidget *border = surface->parentWidget();
    QCOMPARE(border->parentWidget(), &window);
    QVERIFY(border->objectName().isEmpty());
    QCOMPARE(border->geometry(), twipsRect(1440, 120, 2250, 1005, scale));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(surface->geometry(), border->rect().adjusted(2, 2, -2, -2));
}

void TestControlTable::translatesCaptionsButNotTexts() {
    Bracketing translator;
    QCoreApplication::installTranslator(&translator);
    TestWindow window;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(ui::ControlTable::find<QGroupBox>(&window, "Panel")->title(), "[Coefficients]");
    QCOMPARE(ui::ControlTable::find<QLabel>(&window, "Caption")->text(), "[y =]");
    QCOMPARE(ui::ControlTable::find<QPushButton>(&window, "Draw")->text(), "[Draw]");
    QCOMPARE(ui::ControlTable::find<QCheckBox>(&window, "Sine")->text(), "[Sine]");
    auto *box = ui::ControlTable::find<QLineEdit>(&window, "Coefficient");
    QCOMPARE(box->text(), "Coefficients");  // a text box's first text is not a caption
    QCOMPARE(box->toolTip(), "[A number]");
    QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
    QVERIFY(ui::ControlTable::find(&window, "Draw")->toolTip().isEmpty());
}

void TestControlTable::dressesAndMakes() {
    TestWindow window;
    int dressed = 0;
    for (const QWidget *control : window.findChildren<QWidget *>())
        dressed += control->property("dressed").toBool();
    QCOMPARE(dressed, 1);
    QVERIFY(ui::ControlTable::find(&window, "Caption")->property("dressed").toBool());
    QVERIFY(ui::ControlTable::find<QSlider>(&window, "Speed"));
}

void TestControlTable::tabOrderFollowsTheTabColumn() {
    TestWindow window;
    table.chainTabs(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ui::ControlTable::find(&window, "Sine")->setFocus();
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, QStringList({"Sine", "Draw", "Coefficient", "Speed", "Picture", "Sine"}));
}

void TestControlTable::findsByNameAndKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asLineEdit");  // found as a text box
    QTest::addColumn<bool>("asWidget");    // found as any control
    QTest::newRow("a text box inside a frame") << "Coefficient" << true << true;
    QTest::newRow("another kind") << "Draw" << false << true;
    QTest::newRow("a missing name") << "Cosine" << false << false;
    QTest::newRow("a name in another case") << "coefficient" << false << false;
    QTest::newRow("no name") << "" << false << false;
}

void TestControlTable::findsByNameAndKind() {
    QFETCH(QString, name);
    QFETCH(bool, asLineEdit);
    QFETCH(bool, asWidget);
    TestWindow window;
    QLineEdit *box = ui::ControlTable::find<QLineEdit>(&window, name);
    QCOMPARE(box != nullptr, asLineEdit);
    QWidget *control = ui::ControlTable::find(&window, name);
    QCOMPARE(control != nullptr, asWidget);
    if (control)
        QCOMPARE(control->objectName(), name);
}

void TestControlTable::wiresHandlersInTableOrder() {
    TestWindow window;
    int typed = 0;
    const ui::HandlerTable<TestWindow> handlers{
        {"Draw", ui::on(&QPushButton::clicked, &TestWindow::Draw_Click)},
        {"Coefficient", ui::on(&QLineEdit::textChanged, &TestWindow::Coefficient_Change)},
        {"Coefficient", ui::on(&QLineEdit::textChanged,
                               [&typed](TestWindow &shown) {
                                   ++typed;
                                   shown.events << QStringLiteral("after the change");
                               })},
    };
    QVERIFY(handlers.connect(&window).isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(ui::ControlTable::find(&window, "Draw"), Qt::LeftButton);
    QTest::keyClick(ui::ControlTable::find(&window, "Coefficient"), Qt::Key_2);
    QCOMPARE(window.events,
             QStringList({"Draw_Click", "Coefficient_Change Coefficients2", "after the change"}));
    QCOMPARE(typed, 1);
    // A click on a control without a handler runs none.
    QTest::mouseClick(ui::ControlTable::find(&window, "Sine"), Qt::LeftButton);
    QCOMPARE(window.events.size(), 3);
}

void TestControlTable::reportsWhatItCannotWire() {
    TestWindow window;
    const ui::HandlerTable<TestWindow> handlers{
        {"Cosine", ui::on(&QPushButton::clicked, &TestWindow::Draw_Click)},
        {"Caption", ui::on(&QPushButton::clicked, &TestWindow::Draw_Click)},
        {"Draw", ui::on(&QPushButton::clicked, &TestWindow::Draw_Click)},
    };
    QTest::ignoreMessage(QtWarningMsg, "no control Cosine for its handler");
    QTest::ignoreMessage(QtWarningMsg, "no control Caption for its handler");
    QCOMPARE(handlers.connect(&window), QStringList({"Cosine", "Caption"}));
    QTest::mouseClick(ui::ControlTable::find(&window, "Draw"), Qt::LeftButton);
    QCOMPARE(window.events, QStringList({"Draw_Click"}));
}

QTEST_MAIN(TestControlTable)
#include "test_control_table.moc"
