// SPDX-License-Identifier: MIT
#include "dialog/axes.h"

#include "dialog/canvas_label.h"
#include "dialog/canvas_window.h"
#include "ui/conversions.h"

namespace dialog {
namespace {

constexpr float arrowStroke = 200;
constexpr float letterOffset = 400;
constexpr float letterGap = 100;

void setEnds(ui::LineObject &line, float x1, float x2, float y1, float y2) {
    line.x1 = x1;
    line.x2 = x2;
    line.y1 = y1;
    line.y2 = y2;
}

}  // namespace

void JikuDraw(Form1 &form) {
    // The client size is read afresh for every assignment, as the window may
    // have been resized since the last drawing.
    const auto SW = [&form] { return ui::toSingle(form.scaleWidth()); };
    const auto SH = [&form] { return ui::toSingle(form.scaleHeight()); };

    form.ValueLbl->setVisible(false);
    form.ValueLbl2->setVisible(false);
    form.ValueLbl3->setVisible(false);

    setEnds(*form.Line1, 0, SW(), SH() / 2, SH() / 2);
    setEnds(*form.Line2, SW() / 2, SW() / 2, 0, SH());
    setEnds(*form.Line3, SW(), SW() - arrowStroke, SH() / 2, SH() / 2 + arrowStroke);
    setEnds(*form.Line4, SW(), SW() - arrowStroke, SH() / 2, SH() / 2 - arrowStroke);
    setEnds(*form.Line5, SW() / 2, SW() / 2 + arrowStroke, 0, arrowStroke);
    setEnds(*form.Line6, SW() / 2, SW() / 2 - arrowStroke, 0, arrowStroke);
    form.updateLineObjects();

    form.XLbl->setTop(SH() / 2);
    form.XLbl->setLeft(SW() - letterOffset);
    form.YLbl->setTop(arrowStroke);
    form.YLbl->setLeft(SW() / 2 + letterGap);

    form.refresh();

    form.ZeroValue->setLeft(SW() / 2);
    form.ZeroValue->setTop(SH() / 2);
    form.ZeroValue->setText(QStringLiteral("0"));
}

}  // namespace dialog
