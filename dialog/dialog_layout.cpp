// SPDX-License-Identifier: MIT
#include "dialog/dialog_layout.h"

#include "dialog/banner_picture.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/return_key.h"
#include "ui/text_box.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace dialog {
namespace {

using C = ControlLayout;

constexpr int buttonLeft = 3360, buttonWidth = 1215, buttonHeight = 375;
constexpr int formulaLeft = 240, formulaWidth = 1215, wideFormulaWidth = 1575, formulaHeight = 495;
constexpr int boxLeft = 1320, boxWidth = 975, boxHeight = 375;
constexpr int closingLeft = 2400, closingWidth = 615;
constexpr double exponentPoints = 7.5;
constexpr double gothicPoints = 15.75;

constexpr const char *draw = QT_TRANSLATE_NOOP("dialog::Dialog", "描画");

constexpr auto controls = std::to_array<ControlLayout>({
    {nullptr, "Image1", C::Image, "", 2640, 120, 2280, 345, C::WindowFont, -1},
    {nullptr, "Label1", C::Label,
     QT_TRANSLATE_NOOP("dialog::Dialog", "関数の係数を入力してください　(整数または実数)"), 240,
     720, 4095, 375, C::WindowFont, -1},

    {nullptr, "Frame3", C::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "次数関数"), 120, 1200, 4815,
     855, C::WindowFont, -1},
    {"Frame3", "Label14", C::Label, "y =", 240, 240, 1215, 495, C::Gothic, -1},
    {"Frame3", "Zisuu1Txt", C::TextBox, "1", 840, 240, 615, 375, C::WindowFont, 0},
    {"Frame3", "Label15", C::Label, "x", 1560, 240, 615, 495, C::Gothic, -1},
    {"Frame3", "Zisuu2Txt", C::TextBox, "1", 1800, 240, 495, 270, C::Exponent, 1},
    {"Frame3", "Label22", C::Label, "+", 2400, 240, 1215, 495, C::Gothic, -1},
    {"Frame3", "Zisuu3Txt", C::TextBox, "1", 2640, 240, 615, 375, C::WindowFont, 2},
    {"Frame3", "ZisuuBtn", C::Button, draw, buttonLeft, 240, buttonWidth, buttonHeight,
     C::WindowFont, 3},

    {nullptr, "Frame1", C::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "三角関数"), 120, 2160, 4815,
     1815, C::WindowFont, -1},
    {"Frame1", "Label2", C::Label, "y = sin(", formulaLeft, 240, formulaWidth, formulaHeight,
     C::Gothic, -1},
    {"Frame1", "SinTxt", C::TextBox, "1", boxLeft, 240, boxWidth, boxHeight, C::WindowFont, 4},
    {"Frame1", "Label3", C::Label, "x)", closingLeft, 240, closingWidth, formulaHeight, C::Gothic,
     -1},
    {"Frame1", "SinBtn", C::Button, draw, buttonLeft, 240, buttonWidth, buttonHeight, C::WindowFont,
     5},
    {"Frame1", "Label8", C::Label, "y = cos(", formulaLeft, 720, formulaWidth, formulaHeight,
     C::Gothic, -1},
    {"Frame1", "CosTxt", C::TextBox, "1", boxLeft, 720, boxWidth, boxHeight, C::WindowFont, 6},
    {"Frame1", "Label7", C::Label, "x)", closingLeft, 720, closingWidth, formulaHeight, C::Gothic,
     -1},
    {"Frame1", "CosBtn", C::Button, draw, buttonLeft, 720, buttonWidth, buttonHeight, C::WindowFont,
     7},
    {"Frame1", "Label9", C::Label, "y = tan(", formulaLeft, 1200, formulaWidth, formulaHeight,
     C::Gothic, -1},
    {"Frame1", "TanTxt", C::TextBox, "1", boxLeft, 1200, boxWidth, boxHeight, C::WindowFont, 8},
    {"Frame1", "Label10", C::Label, "x)", closingLeft, 1200, closingWidth, formulaHeight, C::Gothic,
     -1},
    {"Frame1", "TanBtn", C::Button, draw, buttonLeft, 1200, buttonWidth, buttonHeight,
     C::WindowFont, 9},

    {nullptr, "Frame4", C::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "その他の関数"), 120, 4080,
     4815, 2295, C::WindowFont, -1},
    {"Frame4", "Label13", C::Label, "y = log(", formulaLeft, 240, formulaWidth, formulaHeight,
     C::Gothic, -1},
    {"Frame4", "LogTxt", C::TextBox, "1", boxLeft, 240, boxWidth, boxHeight, C::WindowFont, 10},
    {"Frame4", "Label16", C::Label, "x)", closingLeft, 240, closingWidth, formulaHeight, C::Gothic,
     -1},
    {"Frame4", "LogBtn", C::Button, draw, buttonLeft, 240, buttonWidth, buttonHeight, C::WindowFont,
     11},
    {"Frame4", "Label18", C::Label, "y = e", formulaLeft, 720, formulaWidth, formulaHeight,
     C::Gothic, -1},
    {"Frame4", "ETxt", C::TextBox, "1", 1080, 720, 615, 270, C::Exponent, 12},
    {"Frame4", "EBtn", C::Button, draw, buttonLeft, 720, buttonWidth, buttonHeight, C::WindowFont,
     13},
    {"Frame4", "Label17", C::Label, "y =Tan    (", formulaLeft, 1200, wideFormulaWidth,
     formulaHeight, C::Gothic, -1},
    {"Frame4", "Label19", C::Label, "-1", 1200, 1200, 255, 255, C::Exponent, -1},
    {"Frame4", "AtanTxt", C::TextBox, "1", 1680, 1200, 855, 375, C::WindowFont, 14},
    {"Frame4", "Label4", C::Label, "x)", 2640, 1200, closingWidth, formulaHeight, C::Gothic, -1},
    {"Frame4", "AtanBtn", C::Button, draw, buttonLeft, 1200, buttonWidth, buttonHeight,
     C::WindowFont, 15},
    {"Frame4", "Label20", C::Label, "y =√ (", formulaLeft, 1680, wideFormulaWidth, formulaHeight,
     C::Gothic, -1},
    {"Frame4", "SqrTxt", C::TextBox, "1", boxLeft, 1680, boxWidth, boxHeight, C::WindowFont, 16},
    {"Frame4", "Label21", C::Label, "x)", closingLeft, 1680, closingWidth, formulaHeight, C::Gothic,
     -1},
    {"Frame4", "SqrBtn", C::Button, draw, buttonLeft, 1680, buttonWidth, buttonHeight,
     C::WindowFont, 17},

    {nullptr, "Frame2", C::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "グラフの表示倍率"), 120,
     6480, 4815, 975, C::WindowFont, -1},
    {"Frame2", "Label5", C::Label, QT_TRANSLATE_NOOP("dialog::Dialog", "X："), 240, 360, 735, 375,
     C::Gothic, -1},
    {"Frame2", "BairitsuXTxt", C::TextBox, "100", 720, 360, 855, 375, C::WindowFont, 18},
    {"Frame2", "Label11", C::Label, "%", 1680, 480, 495, 255, C::WindowFont, -1},
    {"Frame2", "Label6", C::Label, QT_TRANSLATE_NOOP("dialog::Dialog", "Y："), 2280, 360, 735, 375,
     C::Gothic, -1},
    {"Frame2", "BairitsuYTxt", C::TextBox, "100", 2760, 360, 855, 375, C::WindowFont, 19},
    {"Frame2", "Label12", C::Label, "%", 3720, 480, 495, 255, C::WindowFont, -1},
});

// The box the focus starts in: the sine's, as the tool window always had it,
// although the tab order now starts with the row above.
constexpr const char *firstFocus = "SinTxt";

// Return in a coefficient box presses the "描画" of its row: the button in
// the same frame at the same top. The magnification boxes have none.
void pressRowButtonOnReturn(QWidget *window) {
    for (const ControlLayout &box : controls) {
        if (box.kind != C::TextBox)
            continue;
        for (const ControlLayout &button : controls) {
            if (button.kind != C::Button || button.top != box.top ||
                std::string_view(button.container) != box.container)
                continue;
            ui::clickOnReturn(window->findChild<QLineEdit *>(QString::fromLatin1(box.name)),
                              window->findChild<QPushButton *>(QString::fromLatin1(button.name)));
        }
    }
}

QWidget *createControl(const ControlLayout &layout, QWidget *parent) {
    // Captions in the language of the windows; a text box's initial text is a number.
    const QString caption = layout.kind == C::TextBox
                                ? QString::fromUtf8(layout.caption)
                                : QCoreApplication::translate("dialog::Dialog", layout.caption);
    switch (layout.kind) {
    case C::Frame:
        return ui::captionedFrame(caption, parent);
    case C::Label: {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case C::TextBox:
        return ui::textBox(parent, caption);
    case C::Button:
        return new QPushButton(caption, parent);
    case C::Image: {
        auto *image = new QLabel(parent);
        image->setPixmap(bannerPicture());
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    }
    return nullptr;
}

void applyFace(QWidget *control, ControlLayout::Face face) {
    if (face == C::Gothic) {
        control->setFont(ui::japaneseGothicFont(gothicPoints));
    } else if (face == C::Exponent) {
        QFont small = control->font();
        small.setPointSizeF(exponentPoints);
        control->setFont(small);
        if (auto *box = qobject_cast<QLineEdit *>(control))
            box->setTextMargins(0, 0, 0, 0);
    }
}

}  // namespace

std::span<const ControlLayout> dialogControls() { return controls; }

void buildDialogControls(QWidget *window) {
    std::vector<std::pair<int, QWidget *>> tabbed;
    for (const ControlLayout &layout : controls) {
        QWidget *parent = window;
        if (layout.container)
            parent = window->findChild<QWidget *>(QString::fromLatin1(layout.container));
        QWidget *control = createControl(layout, parent);
        control->setObjectName(QString::fromLatin1(layout.name));
        applyFace(control, layout.face);
        ui::placeTwips(control, layout.left, layout.top, layout.width, layout.height);
        if (layout.tab >= 0)
            tabbed.emplace_back(layout.tab, control);
        else
            control->setFocusPolicy(Qt::NoFocus);
    }
    std::sort(tabbed.begin(), tabbed.end());
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
    if (auto *first = window->findChild<QWidget *>(QString::fromLatin1(firstFocus)))
        first->setFocus();
    pressRowButtonOnReturn(window);
}

}  // namespace dialog
