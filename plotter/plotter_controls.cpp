// SPDX-License-Identifier: MIT
// The controls of Sample4 as the window was designed: names, captions,
// initial texts, places in twips and the tab order; and the handler of each
// control's events.
#include "plotter/plotter_window.h"

#include "plotter/axis_labels.h"
#include "ui/caption_fit.h"
#include "ui/control_table.h"
#include "ui/fonts.h"
#include "ui/surface.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui/updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plotter {

namespace {

using K = ui::ControlRow;
constexpr auto noTab = K::noTab;

// Return in a combo's text would make the toolkit pick the item of that text
// and report it as a pick; a typed text only counts at the next redraw, so
// the key does nothing there.
class ReturnIgnored : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void fillCombo(QWidget *control, const QStringList &items) {
    auto *combo = static_cast<QComboBox *>(control);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    ui::liftLengthLimit(combo->lineEdit());
    combo->lineEdit()->installEventFilter(new ReturnIgnored(combo));
}

QWidget *spinner(QWidget *container, const char *buddy, int value, int increment, int minimum,
                 int maximum) {
    auto *box = ui::ControlTable::find<QLineEdit>(container, QString::fromLatin1(buddy));
    return new ui::UpDown(box, value, increment, minimum, maximum, container);
}

void setTextColor(QWidget *control, const QColor &color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

template <std::size_t Curve> void curveCaption(QWidget *label) {
    setTextColor(label, curveColors()[Curve]);
}

void picture(QWidget *control) {
    auto *surface = static_cast<ui::Surface *>(control);
    surface->scalePixels();
    surface->setBackColor(Qt::white);
}

void note(QWidget *control) {
    static_cast<QLabel *>(control)->setWordWrap(true);
    setTextColor(control, Qt::red);
}

constexpr const char *formulaTip =
    QT_TRANSLATE_NOOP("plotter::Sample4", "xを使った計算式を入力します");
constexpr const char *magnificationTip = QT_TRANSLATE_NOOP("plotter::Sample4", "倍率を入力します");

// The spinners do not write their buddies until clicked, so the boxes start
// with their own texts (the decimals box with 2 beside a spinner at 1).
constexpr ui::ControlRow controls[] = {
    // name, container, kind, caption or text, left, top, width, height, tab, tooltip, dress, make
    {"Picture1", nullptr, K::Surface, "", 360, 240, 2850, 2250, 0,
     QT_TRANSLATE_NOOP("plotter::Sample4", "ドラッグで動かせます"), picture},
    // Frame1 takes no focus itself; its place in the order is that of its controls.
    {"Frame1", nullptr, K::Panel, "", 120, 3480, 7215, 2535, 1},
    {"Label1", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "関数1"), 0, 165, 585, 240,
     noTab, nullptr, curveCaption<0>},
    {"Label6", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "関数2"), 0, 525, 585, 240,
     noTab, nullptr, curveCaption<1>},
    {"Label7", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "関数3"), 0, 885, 585, 240,
     noTab, nullptr, curveCaption<2>},
    {"Label8", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "関数4"), 0, 1245, 585,
     240, noTab, nullptr, curveCaption<3>},
    {"editcalc0", "Frame1", K::TextBox, "2*x+1", 720, 120, 2370, 315, 3, formulaTip},
    {"editcalc1", "Frame1", K::TextBox, "sin(x)", 720, 480, 2370, 315, 5, formulaTip},
    {"editcalc2", "Frame1", K::TextBox, "2*cos(x)", 720, 840, 2370, 315, 6, formulaTip},
    {"editcalc3", "Frame1", K::TextBox, "", 720, 1200, 2370, 315, 7, formulaTip},

    {"Label9", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "線の太さ："), 3480, 120,
     885, 225},
    {"DrawWidthTxt", "Frame1", K::TextBox, "1", 4440, 120, 735, 270, 8},
    // The spinner goes as far as the box: the widest pen painted.
    {"UpDown2", "Frame1", K::Own, "", 5160, 120, 255, 270, noTab, nullptr, nullptr,
     [](QWidget *frame) { return spinner(frame, "DrawWidthTxt", 1, 1, 1, ui::widestPen); }},

    {"Label2", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "全体拡大率："), 3120, 495,
     1245, 225},
    {"editmag", "Frame1", K::TextBox, "50", 4440, 480, 735, 270, 4, magnificationTip},
    {"UpDown1", "Frame1", K::Own, "", 5160, 480, 255, 255, noTab, nullptr, nullptr,
     [](QWidget *frame) { return spinner(frame, "editmag", 50, 10, 1, 100000); }},

    {"Label10", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "x方向拡大率："), 3120,
     855, 1245, 225},
    {"Xeditmag", "Frame1", K::TextBox, "100", 4440, 840, 720, 270, 9, magnificationTip},
    {"UpDown3", "Frame1", K::Own, "", 5160, 840, 255, 270, noTab, nullptr, nullptr,
     [](QWidget *frame) { return spinner(frame, "Xeditmag", 100, 10, 2, 100000); }},

    {"Label11", "Frame1", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "x軸の目盛り："), 3120,
     1200, 1215, 255},
    {"MemoriCmb", "Frame1", K::ComboBox, "", 4440, 1200, 975, 300, 10, nullptr,
     [](QWidget *combo) { fillCombo(combo, tickLabelItems()); }},

    {"Command1", "Frame1", K::Button, QT_TRANSLATE_NOOP("plotter::Sample4", "描画"), 5760, 120,
     1380, 465, 2},

    {"Frame3", "Frame1", K::Frame, QT_TRANSLATE_NOOP("plotter::Sample4", "交点座標表示"), 5520, 720,
     1695, 1455},
    {"XChk", "Frame3", K::CheckBox, QT_TRANSLATE_NOOP("plotter::Sample4", "x軸との交点"), 120, 240,
     1455, 255, 11},
    {"YChk", "Frame3", K::CheckBox, QT_TRANSLATE_NOOP("plotter::Sample4", "y軸との交点"), 120, 480,
     1455, 255, 12},
    {"Label13", "Frame3", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "交点の目盛り："), 120,
     840, 1215, 255},
    {"KoutenCmb", "Frame3", K::ComboBox, "", 480, 1080, 1095, 300, 13, nullptr,
     [](QWidget *combo) { fillCombo(combo, crossingLabelItems()); }},

    {"Label15", "Frame1", K::Label,
     QT_TRANSLATE_NOOP("plotter::Sample4", "※適度に拡大率をいじったり、最大化したりしてください"),
     1200, 1800, 4215, 375, noTab, nullptr, note},

    {"Label14", "Frame1", K::Label,
     QT_TRANSLATE_NOOP("plotter::Sample4", "目盛り判定に使う小数点以下の桁数(仮)："), 120, 1800,
     3405, 225},
    {"SyouSutenTxt", "Frame1", K::TextBox, "2", 3600, 1800, 570, 270},
    {"UpDown4", "Frame1", K::Own, "", 4200, 1800, 255, 270, noTab, nullptr, nullptr,
     [](QWidget *frame) { return spinner(frame, "SyouSutenTxt", 1, 1, 0, 5); }},

    {"Command2", "Frame1", K::Button, QT_TRANSLATE_NOOP("plotter::Sample4", "最新版を確認"), 120,
     2040, 1695, 375, 14},

    {"Frame2", nullptr, K::Frame, "Frame2", 360, 6120, 6735, 1095},
    {"Label5", "Frame2", K::Label, QT_TRANSLATE_NOOP("plotter::Sample4", "原点の位置"), 120, 600,
     1575, 255},
    {"Label3", "Frame2", K::Label, "x", 1560, 525, 615, 255},
    {"Label4", "Frame2", K::Label, "y", 3000, 540, 615, 255},
    {"editmx", "Frame2", K::TextBox, "0", 2220, 480, 870, 315, noTab,
     QT_TRANSLATE_NOOP("plotter::Sample4", "正の場合右、負の場合左に移動します")},
    {"editmy", "Frame2", K::TextBox, "0", 3690, 480, 870, 315, noTab,
     QT_TRANSLATE_NOOP("plotter::Sample4", "正の場合下、負の場合上に移動します")},
    {"showscale", "Frame2", K::Label, "", 120, 240, 2325, 270},
};

constexpr ui::ControlTable controlTable("plotter::Sample4", controls);

}  // namespace

void Sample4::createControls() {
    setWindowTitle(QStringLiteral("Ostrevin"));
    setWindowIcon(QIcon(QStringLiteral(":/plotter/ostrevin.png")));
    setFont(ui::japaneseGothicFont(9));
    ui::sizeClientTwips(this, 7395, 6000);

    controlTable.create(this);
    const auto find = [this]<typename Control>(Control *&control, const char *name) {
        control = ui::ControlTable::find<Control>(this, QString::fromLatin1(name));
    };
    find(Picture1, "Picture1");
    find(Frame1, "Frame1");
    find(Label1, "Label1");
    find(Label6, "Label6");
    find(Label7, "Label7");
    find(Label8, "Label8");
    for (std::size_t i = 0; i < expressionCount; ++i)
        find(editcalc[i], ("editcalc" + QByteArray::number(static_cast<int>(i))).constData());
    find(Label9, "Label9");
    find(DrawWidthTxt, "DrawWidthTxt");
    find(UpDown2, "UpDown2");
    find(Label2, "Label2");
    find(editmag, "editmag");
    find(UpDown1, "UpDown1");
    find(Label10, "Label10");
    find(Xeditmag, "Xeditmag");
    find(UpDown3, "UpDown3");
    find(Label11, "Label11");
    find(MemoriCmb, "MemoriCmb");
    find(Command1, "Command1");
    find(Frame3, "Frame3");
    find(XChk, "XChk");
    find(YChk, "YChk");
    find(Label13, "Label13");
    find(KoutenCmb, "KoutenCmb");
    find(Label15, "Label15");
    find(Label14, "Label14");
    find(SyouSutenTxt, "SyouSutenTxt");
    find(UpDown4, "UpDown4");
    find(Command2, "Command2");
    find(Frame2, "Frame2");
    find(Label5, "Label5");
    find(Label3, "Label3");
    find(Label4, "Label4");
    find(editmx, "editmx");
    find(editmy, "editmy");
    find(showscale, "showscale");

    for (QWidget *hidden :
         std::initializer_list<QWidget *>{Label14, SyouSutenTxt, UpDown4, Frame2, Label5, Label3,
                                          Label4, editmx, editmy, showscale})
        hidden->hide();
    // In a language whose captions are longer than the Japanese ones.
    ui::fitCaptions(this);
}

void Sample4::arrangeTabOrder() { controlTable.chainTabs(this); }

void Sample4::connectHandlers() {
    const ui::HandlerTable<Sample4> handlers{
        {"Command1", ui::on(&QPushButton::clicked, &Sample4::Command1_Click)},
        {"Command2", ui::on(&QPushButton::clicked, &Sample4::Command2_Click)},
        {"DrawWidthTxt", ui::on(&QLineEdit::textChanged, &Sample4::DrawWidthTxt_Change)},
        {"editmag", ui::on(&QLineEdit::textChanged, &Sample4::editmag_Change)},
        {"Xeditmag", ui::on(&QLineEdit::textChanged, &Sample4::Xeditmag_Change)},
        {"SyouSutenTxt", ui::on(&QLineEdit::textChanged, &Sample4::SyouSutenTxt_Change)},
        // Picking an item is the combo's click; typing into its text is not.
        {"KoutenCmb", ui::on(&QComboBox::activated, &Sample4::KoutenCmb_Click)},
        {"MemoriCmb", ui::on(&QComboBox::activated, &Sample4::MemoriCmb_Click)},
        {"XChk", ui::on(&QCheckBox::clicked, &Sample4::XChk_Click)},
        {"YChk", ui::on(&QCheckBox::clicked, &Sample4::YChk_Click)},
        {"Picture1", ui::on(&ui::Surface::mousePressed, &Sample4::Picture1_MouseDown)},
        {"Picture1", ui::on(&ui::Surface::mouseMoved, &Sample4::Picture1_MouseMove)},
        {"Picture1", ui::on(&ui::Surface::mouseReleased, &Sample4::Picture1_MouseUp)},
        // Return in a box that holds an expression or a number draws, as "描画" does.
        {"editcalc0", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
        {"editcalc1", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
        {"editcalc2", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
        {"editcalc3", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
        {"DrawWidthTxt", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
        {"editmag", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
        {"Xeditmag", ui::on(&QLineEdit::returnPressed, &Sample4::Command1_Click)},
    };
    handlers.connect(this);
}

}  // namespace plotter
