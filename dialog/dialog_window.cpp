// SPDX-License-Identifier: MIT
#include "dialog/dialog_window.h"

#include "dialog/axes.h"
#include "dialog/canvas_window.h"
#include "dialog/dialog_layout.h"
#include "dialog/magnification.h"
#include "ui/caption_fit.h"
#include "ui/conversions.h"
#include "ui/return_key.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace pelnor {

Dialog::Dialog(Form1 &form1, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form1_(form1) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("グラフの描画"));
    buildDialogControls(this);
    ui::fitCaptions(this);
    ui::clickButtonsOnReturn(this);
    ui::sizeClientTwips(this, 5025, 7560);
    ui::moveClientTwips(this, 9600, 555);
    setFixedSize(size());
    wireHandlers();
}

void Dialog::wireHandlers() {
    const std::pair<const char *, void (Dialog::*)()> handlers[] = {
        {"SinBtn", &Dialog::SinBtn_Click}, {"CosBtn", &Dialog::CosBtn_Click},
        {"TanBtn", &Dialog::TanBtn_Click}, {"AtanBtn", &Dialog::AtanBtn_Click},
        {"LogBtn", &Dialog::LogBtn_Click}, {"SqrBtn", &Dialog::SqrBtn_Click},
        {"EBtn", &Dialog::EBtn_Click},     {"ZisuuBtn", &Dialog::ZisuuBtn_Click},
    };
    for (const auto &[name, handler] : handlers) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, handler);
    }
}

void Dialog::Form_Load() {
    // Failures of the start-up layout are trapped: the windows open regardless.
    ui::ResumeNext next;
    next([&] { JikuDraw(form1_); });
}

void Dialog::closeEvent(QCloseEvent *event) {
    event->accept();
    emit unloaded();
}

QLineEdit *Dialog::box(const char *name) const {
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void Dialog::GetBairitsu() {
    pelnor::GetBairitsu(state_, box("BairitsuXTxt")->text(), box("BairitsuYTxt")->text());
}

double Dialog::SW() const { return ui::toSingle(form1_.scaleWidth()); }

double Dialog::SH() const { return ui::toSingle(form1_.scaleHeight()); }

}  // namespace pelnor
