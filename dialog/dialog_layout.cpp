// SPDX-License-Identifier: MIT
#include "dialog/dialog_layout.h"

#include "dialog/banner_picture.h"
#include "ui/control_table.h"
#include "ui/fonts.h"
#include "ui/return_key.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string_view>

namespace dialog {
namespace {

using K = ui::ControlRow;
constexpr auto noTab = K::noTab;

constexpr int buttonLeft = 3360, buttonWidth = 1215, buttonHeight = 375;
constexpr int formulaLeft = 240, formulaWidth = 1215, wideFormulaWidth = 1575, formulaHeight = 495;
constexpr int boxLeft = 1320, boxWidth = 975, boxHeight = 375;
constexpr int closingLeft = 2400, closingWidth = 615;
constexpr double exponentPoints = 7.5;
constexpr double gothicPoints = 15.75;

constexpr const char *draw = QT_TRANSLATE_NOOP("dialog::Dialog", "描画");

// The faces of the controls. A label's caption stands at the top left of its
// place, in every face.
void windowFace(QWidget *control) {
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void gothic(QWidget *control) {
    windowFace(control);
    control->setFont(ui::japaneseGothicFont(gothicPoints));
}

void exponent(QWidget *control) {
    windowFace(control);
    QFont small = control->font();
    small.setPointSizeF(exponentPoints);
    control->setFont(small);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setTextMargins(0, 0, 0, 0);
}

QWidget *banner(QWidget *container) {
    auto *image = new QLabel(container);
    image->setPixmap(bannerPicture());
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

// name, container, kind, caption or text, left, top, width, height, tab, tooltip, face
constexpr ui::ControlRow controls[] = {
    {"Image1", nullptr, K::Own, "", 2640, 120, 2280, 345, noTab, nullptr, nullptr, banner},
    {"Label1", nullptr, K::Label,
     QT_TRANSLATE_NOOP("dialog::Dialog", "関数の係数を入力してください　(整数または実数)"), 240,
     720, 4095, 375, noTab, nullptr, windowFace},
    {"Frame3", nullptr, K::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "次数関数"), 120, 1200, 4815,
     855, noTab, nullptr, windowFace},
    {"Label14", "Frame3", K::Label, "y =", 240, 240, 1215, 495, noTab, nullptr, gothic},
    {"Zisuu1Txt", "Frame3", K::TextBox, "1", 840, 240, 615, 375, 0, nullptr, windowFace},
    {"Label15", "Frame3", K::Label, "x", 1560, 240, 615, 495, noTab, nullptr, gothic},
    {"Zisuu2Txt", "Frame3", K::TextBox, "1", 1800, 240, 495, 270, 1, nullptr, exponent},
    {"Label22", "Frame3", K::Label, "+", 2400, 240, 1215, 495, noTab, nullptr, gothic},
    {"Zisuu3Txt", "Frame3", K::TextBox, "1", 2640, 240, 615, 375, 2, nullptr, windowFace},
    {"ZisuuBtn", "Frame3", K::Button, draw, buttonLeft, 240, buttonWidth, buttonHeight, 3, nullptr,
     windowFace},

    {"Frame1", nullptr, K::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "三角関数"), 120, 2160, 4815,
     1815, noTab, nullptr, windowFace},
    {"Label2", "Frame1", K::Label, "y = sin(", formulaLeft, 240, formulaWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"SinTxt", "Frame1", K::TextBox, "1", boxLeft, 240, boxWidth, boxHeight, 4, nullptr,
     windowFace},
    {"Label3", "Frame1", K::Label, "x)", closingLeft, 240, closingWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"SinBtn", "Frame1", K::Button, draw, buttonLeft, 240, buttonWidth, buttonHeight, 5, nullptr,
     windowFace},
    {"Label8", "Frame1", K::Label, "y = cos(", formulaLeft, 720, formulaWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"CosTxt", "Frame1", K::TextBox, "1", boxLeft, 720, boxWidth, boxHeight, 6, nullptr,
     windowFace},
    {"Label7", "Frame1", K::Label, "x)", closingLeft, 720, closingWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"CosBtn", "Frame1", K::Button, draw, buttonLeft, 720, buttonWidth, buttonHeight, 7, nullptr,
     windowFace},
    {"Label9", "Frame1", K::Label, "y = tan(", formulaLeft, 1200, formulaWidth, formulaHeight,
     noTab, nullptr, gothic},
    {"TanTxt", "Frame1", K::TextBox, "1", boxLeft, 1200, boxWidth, boxHeight, 8, nullptr,
     windowFace},
    {"Label10", "Frame1", K::Label, "x)", closingLeft, 1200, closingWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"TanBtn", "Frame1", K::Button, draw, buttonLeft, 1200, buttonWidth, buttonHeight, 9, nullptr,
     windowFace},

    {"Frame4", nullptr, K::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "その他の関数"), 120, 4080,
     4815, 2295, noTab, nullptr, windowFace},
    {"Label13", "Frame4", K::Label, "y = log(", formulaLeft, 240, formulaWidth, formulaHeight,
     noTab, nullptr, gothic},
    {"LogTxt", "Frame4", K::TextBox, "1", boxLeft, 240, boxWidth, boxHeight, 10, nullptr,
     windowFace},
    {"Label16", "Frame4", K::Label, "x)", closingLeft, 240, closingWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"LogBtn", "Frame4", K::Button, draw, buttonLeft, 240, buttonWidth, buttonHeight, 11, nullptr,
     windowFace},
    {"Label18", "Frame4", K::Label, "y = e", formulaLeft, 720, formulaWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"ETxt", "Frame4", K::TextBox, "1", 1080, 720, 615, 270, 12, nullptr, exponent},
    {"EBtn", "Frame4", K::Button, draw, buttonLeft, 720, buttonWidth, buttonHeight, 13, nullptr,
     windowFace},
    {"Label17", "Frame4", K::Label, "y =Tan    (", formulaLeft, 1200, wideFormulaWidth,
     formulaHeight, noTab, nullptr, gothic},
    {"Label19", "Frame4", K::Label, "-1", 1200, 1200, 255, 255, noTab, nullptr, exponent},
    {"AtanTxt", "Frame4", K::TextBox, "1", 1680, 1200, 855, 375, 14, nullptr, windowFace},
    {"Label4", "Frame4", K::Label, "x)", 2640, 1200, closingWidth, formulaHeight, noTab, nullptr,
     gothic},
    {"AtanBtn", "Frame4", K::Button, draw, buttonLeft, 1200, buttonWidth, buttonHeight, 15, nullptr,
     windowFace},
    {"Label20", "Frame4", K::Label, "y =√ (", formulaLeft, 1680, wideFormulaWidth, formulaHeight,
     noTab, nullptr, gothic},
    {"SqrTxt", "Frame4", K::TextBox, "1", boxLeft, 1680, boxWidth, boxHeight, 16, nullptr,
     windowFace},
    {"Label21", "Frame4", K::Label, "x)", closingLeft, 1680, closingWidth, formulaHeight, noTab,
     nullptr, gothic},
    {"SqrBtn", "Frame4", K::Button, draw, buttonLeft, 1680, buttonWidth, buttonHeight, 17, nullptr,
     windowFace},

    {"Frame2", nullptr, K::Frame, QT_TRANSLATE_NOOP("dialog::Dialog", "グラフの表示倍率"), 120,
     6480, 4815, 975, noTab, nullptr, windowFace},
    {"Label5", "Frame2", K::Label, QT_TRANSLATE_NOOP("dialog::Dialog", "X："), 240, 360, 735, 375,
     noTab, nullptr, gothic},
    {"BairitsuXTxt", "Frame2", K::TextBox, "100", 720, 360, 855, 375, 18, nullptr, windowFace},
    {"Label11", "Frame2", K::Label, "%", 1680, 480, 495, 255, noTab, nullptr, windowFace},
    {"Label6", "Frame2", K::Label, QT_TRANSLATE_NOOP("dialog::Dialog", "Y："), 2280, 360, 735, 375,
     noTab, nullptr, gothic},
    {"BairitsuYTxt", "Frame2", K::TextBox, "100", 2760, 360, 855, 375, 19, nullptr, windowFace},
    {"Label12", "Frame2", K::Label, "%", 3720, 480, 495, 255, noTab, nullptr, windowFace},
};

constexpr ui::ControlTable controlTable("dialog::Dialog", controls);

// The box the focus starts in: the sine's, as the tool window always had it,
// although the tab order now starts with the row above.
constexpr const char *firstFocus = "SinTxt";

// Return in a coefficient box presses the "描画" of its row: the button in
// the same frame at the same top. The magnification boxes have none.
void pressRowButtonOnReturn(QWidget *window) {
    for (const ui::ControlRow &box : controls) {
        if (box.kind != K::TextBox)
            continue;
        for (const ui::ControlRow &button : controls) {
            if (button.kind != K::Button || button.top != box.top ||
                std::string_view(button.container) != box.container)
                continue;
            ui::clickOnReturn(
                ui::ControlTable::find<QLineEdit>(window, QString::fromLatin1(box.name)),
                ui::ControlTable::find<QPushButton>(window, QString::fromLatin1(button.name)));
        }
    }
}

}  // namespace

void buildDialogControls(QWidget *window) {
    controlTable.create(window);
    controlTable.chainTabs(window);
    if (QWidget *first = ui::ControlTable::find(window, QString::fromLatin1(firstFocus)))
        first->setFocus();
    pressRowButtonOnReturn(window);
}

}  // namespace dialog
