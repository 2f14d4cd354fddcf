// SPDX-License-Identifier: MIT
// The gallery's only window: a column of twelve preset buttons and the
// picture box they draw in.
#pragma once

#include "gallery/preset.h"

#include <QWidget>

class QPushButton;
class QStatusBar;

namespace ui {
class Surface;
}

namespace gallery {

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();

private:
    void connectHandlers();
    void Form_Load();
    void draw(PresetId id);

    ui::Surface *Picture1 = nullptr;
    QStatusBar *StatusBar = nullptr;
    Halves halves_;
};

}  // namespace gallery
