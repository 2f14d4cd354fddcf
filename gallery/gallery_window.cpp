// SPDX-License-Identifier: MIT
#include "gallery/gallery_window.h"

#include "gallery/draw_preset.h"
#include "ui/caption_fit.h"
#include "ui/control_table.h"
#include "ui/failure.h"
#include "ui/fonts.h"
#include "ui/return_key.h"
#include "ui/surface.h"
#include "ui/twips.h"

#include <QIcon>
#include <QPushButton>
#include <QStatusBar>

namespace gallery {
namespace {

using K = ui::ControlRow;

constexpr int buttonLeft = 120, buttonWidth = 1215, buttonHeight = 495;

// The buttons in their on-screen order, then the picture box, whose
// three-dimensional border is a sunken panel around the drawing area.
constexpr ui::ControlRow controls[] = {
    {"Command5", nullptr, K::Button, "x", buttonLeft, 120, buttonWidth, buttonHeight, 5},
    {"Command4", nullptr, K::Button, "x^2", buttonLeft, 720, buttonWidth, buttonHeight, 4},
    {"Command3", nullptr, K::Button, "x^3", buttonLeft, 1320, buttonWidth, buttonHeight, 3},
    {"Command2", nullptr, K::Button, "sin", buttonLeft, 1920, buttonWidth, buttonHeight, 2},
    {"Command1", nullptr, K::Button, "cos", buttonLeft, 2520, buttonWidth, buttonHeight, 0},
    {"Command6", nullptr, K::Button, "tan", buttonLeft, 3120, buttonWidth, buttonHeight, 6},
    {"Command7", nullptr, K::Button, "log", buttonLeft, 3720, buttonWidth, buttonHeight, 7},
    {"Command8", nullptr, K::Button, "Rnd", buttonLeft, 4320, buttonWidth, buttonHeight, 8},
    {"Command9", nullptr, K::Button, QT_TRANSLATE_NOOP("gallery::Form1", "アークtan"), buttonLeft,
     4920, buttonWidth, buttonHeight, 9},
    {"Command10", nullptr, K::Button, "e^x", buttonLeft, 5520, buttonWidth, buttonHeight, 10},
    {"Command11", nullptr, K::Button, "sgn", buttonLeft, 6120, buttonWidth, buttonHeight, 11},
    {"Command12", nullptr, K::Button, "√", buttonLeft, 6720, buttonWidth, buttonHeight, 12},
    {"Picture1", nullptr, K::SunkenSurface, "", 1440, 120, 9255, 7095, 1},
};

constexpr ui::ControlTable controlTable("gallery::Form1", controls);

}  // namespace

Form1::Form1(QWidget *parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle(tr("いろいろなグラフ"));
    setWindowIcon(QIcon(QStringLiteral(":/gallery/graph.png")));
    setFont(ui::japaneseGothicFont(9));
    ui::sizeClientTwips(this, 10740, 7290);

    controlTable.create(this);
    Picture1 = ui::ControlTable::find<ui::Surface>(this, QStringLiteral("Picture1"));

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

    controlTable.chainTabs(this);
    ui::ControlTable::find(this, QStringLiteral("Command1"))->setFocus();
    connectHandlers();

    Form_Load();
    // Its content's size, fixed: there is nothing a larger window would show.
    setFixedSize(width(), statusTop + status->height());
}

void Form1::connectHandlers() {
    const ui::HandlerTable<Form1> handlers{
        {"Command1", ui::on(&QPushButton::clicked, &Form1::Command1_Click)},
        {"Command2", ui::on(&QPushButton::clicked, &Form1::Command2_Click)},
        {"Command3", ui::on(&QPushButton::clicked, &Form1::Command3_Click)},
        {"Command4", ui::on(&QPushButton::clicked, &Form1::Command4_Click)},
        {"Command5", ui::on(&QPushButton::clicked, &Form1::Command5_Click)},
        {"Command6", ui::on(&QPushButton::clicked, &Form1::Command6_Click)},
        {"Command7", ui::on(&QPushButton::clicked, &Form1::Command7_Click)},
        {"Command8", ui::on(&QPushButton::clicked, &Form1::Command8_Click)},
        {"Command9", ui::on(&QPushButton::clicked, &Form1::Command9_Click)},
        {"Command10", ui::on(&QPushButton::clicked, &Form1::Command10_Click)},
        {"Command11", ui::on(&QPushButton::clicked, &Form1::Command11_Click)},
        {"Command12", ui::on(&QPushButton::clicked, &Form1::Command12_Click)},
    };
    handlers.connect(this);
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
