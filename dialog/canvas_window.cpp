// SPDX-License-Identifier: MIT
#include "dialog/canvas_window.h"

#include "dialog/canvas_label.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QIcon>

namespace dialog {
namespace {

constexpr int dotsPerRepaint = 300;

CanvasLabel *addLabel(Form1 *form, const char *name, const char *caption, double left, double top,
                      double width, double height) {
    auto *label = new CanvasLabel(QString::fromLatin1(name), QString::fromUtf8(caption), left, top,
                                  width, height, form);
    label->setFont(ui::japaneseGothicFont(15.75));
    return label;
}

}  // namespace

Form1::Form1(QWidget *parent)
    : ui::Surface(parent),
      // Design positions only: JikuDraw places every one of them before the first show.
      ZeroValue(addLabel(this, "ZeroValue", "0", 120, 1800, 255, 375)),
      ValueLbl2(addLabel(this, "ValueLbl2", "Value", 120, 1440, 855, 375)),
      ValueLbl3(addLabel(this, "ValueLbl3", "Value", 120, 2160, 855, 375)),
      ValueLbl(addLabel(this, "ValueLbl", "Value", 120, 1080, 855, 375)),
      YLbl(addLabel(this, "YLbl", "y", 3000, 3840, 615, 375)),
      XLbl(addLabel(this, "XLbl", "x", 3840, 3840, 615, 375)),
      Line1(addLineObject(QStringLiteral("Line1"))), Line2(addLineObject(QStringLiteral("Line2"))),
      Line3(addLineObject(QStringLiteral("Line3"))), Line4(addLineObject(QStringLiteral("Line4"))),
      Line5(addLineObject(QStringLiteral("Line5"))), Line6(addLineObject(QStringLiteral("Line6"))) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pelnor"));
    setWindowIcon(QIcon(QStringLiteral(":/pelnor/pelnor.png")));
    scaleTwips();
    ui::sizeClientTwips(this, 8895, 8265);
    ui::moveClientTwips(this, 645, 630);
}

void Form1::plotDot(float x, float y) {
    pset(x, y, Qt::black);
    if (++dotsSinceRepaint_ >= dotsPerRepaint) {
        dotsSinceRepaint_ = 0;
        if (isVisible())
            repaint();
    }
}

void Form1::resizeEvent(QResizeEvent *event) {
    ui::Surface::resizeEvent(event);
    emit resized();
}

void Form1::closeEvent(QCloseEvent *event) {
    event->accept();
    emit unloaded();
}

}  // namespace dialog
