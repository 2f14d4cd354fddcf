// SPDX-License-Identifier: MIT
#include "dialog/dialog_window.h"

#include "dialog/axes.h"
#include "dialog/canvas_window.h"
#include "dialog/dialog_layout.h"
#include "dialog/magnification.h"
#include "ui/caption_fit.h"
#include "ui/control_table.h"
#include "ui/conversions.h"
#include "ui/return_key.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace dialog {

Dialog::Dialog(Form1 &form1, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form1_(form1) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("グラフの描画"));
    buildDialogControls(this);
    ui::fitCaptions(this);
    ui::clickButtonsOnReturn(this);
    ui::sizeClientTwips(this, 5025, 7560);
    ui::moveClientTwips(this, 9600, 555);
    setFixedSize(size());
    wireHandlers();
}

void Dialog::wireHandlers() {
    // Every press goes through press(), which keeps what the redraw repeats.
    const auto pressing = [](Handler handler) {
        return ui::on(&QPushButton::clicked, [handler](Dialog &dialog) { dialog.press(handler); });
    };
    const ui::HandlerTable<Dialog> handlers{
        {"SinBtn", pressing(&Dialog::SinBtn_Click)},
        {"CosBtn", pressing(&Dialog::CosBtn_Click)},
        {"TanBtn", pressing(&Dialog::TanBtn_Click)},
        {"AtanBtn", pressing(&Dialog::AtanBtn_Click)},
        {"LogBtn", pressing(&Dialog::LogBtn_Click)},
        {"SqrBtn", pressing(&Dialog::SqrBtn_Click)},
        {"EBtn", pressing(&Dialog::EBtn_Click)},
        {"ZisuuBtn", pressing(&Dialog::ZisuuBtn_Click)},
    };
    handlers.connect(this);
    // A resized canvas shows the last curve again, with its axes centred, once
    // a burst of resize events has passed.
    connect(&form1_, &Form1::resized, this, [this] {
        if (redrawPending_)
            return;
        redrawPending_ = true;
        QTimer::singleShot(0, this, [this] {
            redrawPending_ = false;
            redrawLastPress();
        });
    });
}

void Dialog::press(Handler handler) {
    lastPress_ = handler;
    lastTexts_.clear();
    for (const QLineEdit *edit : findChildren<QLineEdit *>())
        lastTexts_.insert(edit->objectName(), edit->text());
    (this->*handler)();
}

void Dialog::redrawLastPress() {
    if (!lastPress_) {
        Form_Load();
        return;
    }
    replaying_ = true;
    (this->*lastPress_)();
    replaying_ = false;
}

QString Dialog::text(const char *name) const {
    if (replaying_)
        return lastTexts_.value(QString::fromLatin1(name));
    return box(name)->text();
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
    return ui::ControlTable::find<QLineEdit>(this, QString::fromLatin1(name));
}

void Dialog::GetBairitsu() {
    dialog::GetBairitsu(state_, text("BairitsuXTxt"), text("BairitsuYTxt"));
}

double Dialog::SW() const { return ui::toSingle(form1_.scaleWidth()); }

double Dialog::SH() const { return ui::toSingle(form1_.scaleHeight()); }

}  // namespace dialog
