// SPDX-License-Identifier: MIT
// The controls of Sample4 as the window was designed: names, captions,
// initial texts and places in twips.
#include "plotter/plotter_window.h"

#include "plotter/axis_labels.h"
#include "ui/caption_fit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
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

struct Place {
    double left, top, width, height;  // twips, relative to the container
};

template <typename Control> Control *placed(Control *control, const char *name, const Place &at) {
    control->setObjectName(QString::fromLatin1(name));
    ui::placeTwips(control, at.left, at.top, at.width, at.height);
    return control;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, const Place &at) {
    return placed(new QLabel(caption, parent), name, at);
}

QLineEdit *textBox(QWidget *parent, const char *name, const Place &at,
                   const QString &tooltip = {}) {
    auto *box = placed(ui::textBox(parent), name, at);
    if (!tooltip.isEmpty())
        box->setToolTip(tooltip);
    return box;
}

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

QComboBox *comboBox(QWidget *parent, const char *name, const QStringList &items, const Place &at) {
    auto *combo = placed(new QComboBox(parent), name, at);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    ui::liftLengthLimit(combo->lineEdit());
    combo->lineEdit()->installEventFilter(new ReturnIgnored(combo));
    return combo;
}

ui::UpDown *upDown(QWidget *parent, const char *name, QLineEdit *buddy, int value, int increment,
                   int minimum, int maximum, const Place &at) {
    return placed(new ui::UpDown(buddy, value, increment, minimum, maximum, parent), name, at);
}

void setTextColor(QWidget *control, const QColor &color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

}  // namespace

void Sample4::createControls() {
    setWindowTitle(QStringLiteral("Ostrevin"));
    setWindowIcon(QIcon(QStringLiteral(":/plotter/ostrevin.png")));
    setFont(ui::japaneseGothicFont(9));
    ui::sizeClientTwips(this, 7395, 6000);

    Picture1 = placed(new ui::Surface(this), "Picture1", {360, 240, 2850, 2250});
    Picture1->scalePixels();
    Picture1->setBackColor(Qt::white);
    Picture1->setToolTip(tr("ドラッグで動かせます"));

    Frame1 = placed(new QGroupBox(this), "Frame1", {120, 3480, 7215, 2535});

    const std::array<QLabel *, expressionCount> captions{
        Label1 = label(Frame1, "Label1", tr("関数1"), {0, 165, 585, 240}),
        Label6 = label(Frame1, "Label6", tr("関数2"), {0, 525, 585, 240}),
        Label7 = label(Frame1, "Label7", tr("関数3"), {0, 885, 585, 240}),
        Label8 = label(Frame1, "Label8", tr("関数4"), {0, 1245, 585, 240}),
    };
    const std::array<const char *, expressionCount> initialExpressions{"2*x+1", "sin(x)",
                                                                       "2*cos(x)", ""};
    for (std::size_t i = 0; i < expressionCount; ++i) {
        setTextColor(captions[i], curveColors()[i]);
        const QByteArray name = "editcalc" + QByteArray::number(static_cast<int>(i));
        editcalc[i] = textBox(Frame1, name.constData(), {720, 120 + 360.0 * i, 2370, 315},
                              tr("xを使った計算式を入力します"));
        editcalc[i]->setText(QString::fromLatin1(initialExpressions[i]));
    }

    Label9 = label(Frame1, "Label9", tr("線の太さ："), {3480, 120, 885, 225});
    DrawWidthTxt = textBox(Frame1, "DrawWidthTxt", {4440, 120, 735, 270});
    // The spinner goes as far as the box: the widest pen painted.
    UpDown2 =
        upDown(Frame1, "UpDown2", DrawWidthTxt, 1, 1, 1, ui::widestPen, {5160, 120, 255, 270});

    Label2 = label(Frame1, "Label2", tr("全体拡大率："), {3120, 495, 1245, 225});
    editmag = textBox(Frame1, "editmag", {4440, 480, 735, 270}, tr("倍率を入力します"));
    UpDown1 = upDown(Frame1, "UpDown1", editmag, 50, 10, 1, 100000, {5160, 480, 255, 255});

    Label10 = label(Frame1, "Label10", tr("x方向拡大率："), {3120, 855, 1245, 225});
    Xeditmag = textBox(Frame1, "Xeditmag", {4440, 840, 720, 270}, tr("倍率を入力します"));
    UpDown3 = upDown(Frame1, "UpDown3", Xeditmag, 100, 10, 2, 100000, {5160, 840, 255, 270});

    Label11 = label(Frame1, "Label11", tr("x軸の目盛り："), {3120, 1200, 1215, 255});
    MemoriCmb = comboBox(Frame1, "MemoriCmb", tickLabelItems(), {4440, 1200, 975, 300});

    Command1 = placed(new QPushButton(tr("描画"), Frame1), "Command1", {5760, 120, 1380, 465});

    Frame3 =
        placed(ui::captionedFrame(tr("交点座標表示"), Frame1), "Frame3", {5520, 720, 1695, 1455});
    XChk = placed(new QCheckBox(tr("x軸との交点"), Frame3), "XChk", {120, 240, 1455, 255});
    YChk = placed(new QCheckBox(tr("y軸との交点"), Frame3), "YChk", {120, 480, 1455, 255});
    Label13 = label(Frame3, "Label13", tr("交点の目盛り："), {120, 840, 1215, 255});
    KoutenCmb = comboBox(Frame3, "KoutenCmb", crossingLabelItems(), {480, 1080, 1095, 300});

    Label15 = label(Frame1, "Label15", tr("※適度に拡大率をいじったり、最大化したりしてください"),
                    {1200, 1800, 4215, 375});
    Label15->setWordWrap(true);
    setTextColor(Label15, Qt::red);

    Label14 = label(Frame1, "Label14", tr("目盛り判定に使う小数点以下の桁数(仮)："),
                    {120, 1800, 3405, 225});
    SyouSutenTxt = textBox(Frame1, "SyouSutenTxt", {3600, 1800, 570, 270});
    UpDown4 = upDown(Frame1, "UpDown4", SyouSutenTxt, 1, 1, 0, 5, {4200, 1800, 255, 270});

    Command2 =
        placed(new QPushButton(tr("最新版を確認"), Frame1), "Command2", {120, 2040, 1695, 375});

    Frame2 = placed(ui::captionedFrame(QStringLiteral("Frame2"), this), "Frame2",
                    {360, 6120, 6735, 1095});
    Label5 = label(Frame2, "Label5", tr("原点の位置"), {120, 600, 1575, 255});
    Label3 = label(Frame2, "Label3", "x", {1560, 525, 615, 255});
    Label4 = label(Frame2, "Label4", "y", {3000, 540, 615, 255});
    editmx =
        textBox(Frame2, "editmx", {2220, 480, 870, 315}, tr("正の場合右、負の場合左に移動します"));
    editmy =
        textBox(Frame2, "editmy", {3690, 480, 870, 315}, tr("正の場合下、負の場合上に移動します"));
    showscale = label(Frame2, "showscale", "", {120, 240, 2325, 270});

    // The spinners do not write their buddies until clicked, so the boxes
    // start with their own texts (the decimals box with 2 beside a spinner at 1).
    DrawWidthTxt->setText(QStringLiteral("1"));
    editmag->setText(QStringLiteral("50"));
    Xeditmag->setText(QStringLiteral("100"));
    SyouSutenTxt->setText(QStringLiteral("2"));
    editmx->setText(QStringLiteral("0"));
    editmy->setText(QStringLiteral("0"));

    for (QWidget *hidden :
         std::initializer_list<QWidget *>{Label14, SyouSutenTxt, UpDown4, Frame2, Label5, Label3,
                                          Label4, editmx, editmy, showscale})
        hidden->hide();
    // In a language whose captions are longer than the Japanese ones.
    ui::fitCaptions(this);
}

void Sample4::arrangeTabOrder() {
    // Frame1 takes no focus itself; its place in the order is that of its controls.
    const std::initializer_list<QWidget *> order{
        Picture1,    Frame1,      Command1,    editcalc[0],  editmag,
        editcalc[1], editcalc[2], editcalc[3], DrawWidthTxt, Xeditmag,
        MemoriCmb,   XChk,        YChk,        KoutenCmb,    Command2};
    QWidget *previous = nullptr;
    for (QWidget *control : order) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace plotter
