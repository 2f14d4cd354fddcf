// SPDX-License-Identifier: MIT
#include "gallery/gallery_window.h"

#include "gallery/draw_preset.h"
#include "ui/caption_fit.h"
#include "ui/failure.h"
#include "ui/fonts.h"
#include "ui/return_key.h"
#include "ui/surface.h"
#include "ui/twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QStatusBar>
#include <array>

namespace gallery {
namespace {

struct ButtonRow {
    const char *name;
    const char *caption;  // UTF-8
    int top;              // twips
    int tab;
    void (Form1::*click)();
};

constexpr int buttonLeft = 120, buttonWidth = 1215, buttonHeight = 495;
constexpr int pictureTab = 1;

}  // namespace

Form1::Form1(QWidget *parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle(tr("いろいろなグラフ"));
    setWindowIcon(QIcon(QStringLiteral(":/gallery/graph.png")));
    setFont(ui::japaneseGothicFont(9));
    ui::sizeClientTwips(this, 10740, 7290);

    // The buttons in their on-screen order, each wired to its handler here.
    const std::array<ButtonRow, 12> buttons = {{
        {"Command5", "x", 120, 5, &Form1::Command5_Click},
        {"Command4", "x^2", 720, 4, &Form1::Command4_Click},
        {"Command3", "x^3", 1320, 3, &Form1::Command3_Click},
        {"Command2", "sin", 1920, 2, &Form1::Command2_Click},
        {"Command1", "cos", 2520, 0, &Form1::Command1_Click},
        {"Command6", "tan", 3120, 6, &Form1::Command6_Click},
        {"Command7", "log", 3720, 7, &Form1::Command7_Click},
        {"Command8", "Rnd", 4320, 8, &Form1::Command8_Click},
        {"Command9", QT_TRANSLATE_NOOP("gallery::Form1", "アークtan"), 4920, 9,
         &Form1::Command9_Click},
        {"Command10", "e^x", 5520, 10, &Form1::Command10_Click},
        {"Command11", "sgn", 6120, 11, &Form1::Command11_Click},
        {"Command12", "√", 6720, 12, &Form1::Command12_Click},
    }};

    std::array<QWidget *, buttons.size() + 1> tabOrder{};
    for (const ButtonRow &row : buttons) {
        auto *button = new QPushButton(tr(row.caption), this);
        button->setObjectName(row.name);
        ui::placeTwips(button, buttonLeft, row.top, buttonWidth, buttonHeight);
        connect(button, &QPushButton::clicked, this, row.click);
        tabOrder[row.tab] = button;
    }

    // The picture box's three-dimensional border is a sunken panel; the
    // surface inside it is the drawing area.
    auto *border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(2);
    ui::placeTwips(border, 1440, 120, 9255, 7095);
    auto *layout = new QHBoxLayout(border);
    layout->setContentsMargins(0, 0, 0, 0);
    Picture1 = new ui::Surface(border);
    Picture1->setObjectName("Picture1");
    layout->addWidget(Picture1);
    tabOrder[pictureTab] = Picture1;

    // The status line below the picture tells a newcomer what to do, until
    // the first press.
    auto *status = new QStatusBar(this);
    status->setObjectName("StatusBar");
    status->setSizeGripEnabled(false);
    status->showMessage(tr("ボタンを押すとグラフが表示されます"));
    const int statusTop = ui::twipsToPixelsRounded(7290);
    status->setGeometry(0, statusTop, width(), status->sizeHint().height());
    StatusBar = status;

    ui::fitCaptions(this);
    ui::clickButtonsOnReturn(this);

    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    tabOrder.front()->setFocus();

    Form_Load();
    // Its content's size, fixed: there is nothing a larger window would show.
    setFixedSize(width(), statusTop + status->height());
}

void Form1::Form_Load() {
    Picture1->setFontSize(20);
    Picture1->setDrawWidth(5);
    Picture1->setRoundJoins(true);
}

// The handlers have no error trapping of their own: a run-time failure ends
// the drawing where it is, and the program goes on.
void Form1::draw(PresetId id) {
    StatusBar->clearMessage();
    ui::leaveOnFailure([&] { drawPreset(*Picture1, preset(id), halves_); });
}

void Form1::Command1_Click() { draw(PresetId::Cos); }
void Form1::Command2_Click() { draw(PresetId::Sin); }
void Form1::Command3_Click() { draw(PresetId::Cube); }
void Form1::Command4_Click() { draw(PresetId::Square); }
void Form1::Command5_Click() { draw(PresetId::X); }
void Form1::Command6_Click() { draw(PresetId::Tan); }
void Form1::Command7_Click() { draw(PresetId::Log); }
void Form1::Command8_Click() { draw(PresetId::Rnd); }
void Form1::Command9_Click() { draw(PresetId::ArcTan); }
void Form1::Command10_Click() { draw(PresetId::Exp); }
void Form1::Command11_Click() { draw(PresetId::Sgn); }
void Form1::Command12_Click() { draw(PresetId::Sqrt); }

}  // namespace gallery
