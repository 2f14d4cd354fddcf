// SPDX-License-Identifier: MIT
// The eight "描画" handlers of Dialog. Each runs its statements one by one
// with failures trapped: a statement that fails is abandoned and the handler
// goes on with the next one, so bad input draws nothing and shows no message.
#include "dialog/axes.h"
#include "dialog/canvas_label.h"
#include "dialog/canvas_window.h"
#include "dialog/checked_math.h"
#include "dialog/dialog_window.h"
#include "dialog/function_draw.h"
#include "dialog/value_labels.h"
#include "dialog/x_intercept.h"
#include "ui/conversions.h"

#include <QLineEdit>

namespace dialog {

void Dialog::plotLoop(ui::ResumeNext &next, Side side, const Statement &pointValue) {
    // The bounds are computed once, before the loop, as a For statement does.
    // They are 32-bit, so a canvas wider than 65,535 twips is drawn across.
    // The left side ends at the origin as the right one starts there.
    int32_t firstOffset = 0, lastOffset = 0;
    double width = 0, height = 0;
    const bool bounded = next([&] {
        firstOffset = side == Side::Right ? 0 : ui::roundToInt32(-SW() / 2);
        lastOffset = side == Side::Left ? 0 : ui::roundToInt32(SW() / 2);
        state_.PosX = firstOffset;
        width = SW();
        height = SH();
    });
    drewOnCanvas_ = false;
    if (!bounded)
        return;
    while (state_.PosX <= lastOffset) {
        // A point whose value fails is skipped: plotting it anyway would put a
        // dot at the stale screen y of the point before.
        if (next(pointValue) && next([&] { FunctionDraw(state_, form1_); })) {
            const double x = number(state_.GraphX), y = number(state_.GraphY);
            drewOnCanvas_ = drewOnCanvas_ || (x >= 0 && x <= width && y >= 0 && y <= height);
        }
        if (state_.PosX == lastOffset)
            break;  // never stepping past the last offset, even at the 32-bit limit
        ++state_.PosX;
    }
}

bool Dialog::plotSingleCoefficient(ui::ResumeNext &next, const char *boxName, double (*f)(double),
                                   Domain domain) {
    next([&] { JikuDraw(form1_); });
    next([&] { GetBairitsu(); });
    next([&] { state_.Keisuu.emplace(text(boxName)); });
    // Every point of a coefficient that is not a number fails: nothing to draw.
    if (!isNumber(state_.Keisuu))
        return false;
    // The logarithm and the root exist where Keisuu·x > 0 (≥ 0): right of
    // the y axis for a positive coefficient, left of it for a negative one.
    Side side = Side::Both;
    if (domain == Domain::PositiveArgument && number(state_.Keisuu) != 0.0)
        side = number(state_.Keisuu) > 0.0 ? Side::Right : Side::Left;
    plotLoop(next, side, [&] {
        const double t = math::divided(math::times(state_.PosX, number(state_.Keisuu)),
                                       number(state_.BairitsuX));
        state_.GraphY = math::times(f(t), state_.BairitsuY);
    });
    return true;
}

// A value label shows only what this press placed: its top, its left and its
// caption all set, at a point on the canvas, beside a curve that was drawn
// there. A point off the canvas (a root ten million units away, a constant
// far above the window) leaves it hidden, where it would otherwise show the
// new value at the place of an earlier press, or stand where no curve can be
// seen; so does a magnification of 0, which draws no curve of any shape. The
// origin is labelled "0" already. A label that would cover another label, an
// axis letter or an arrowhead moves to the first free place beside its point.
void Dialog::showValueLabel(ui::ResumeNext &next, CanvasLabel &label,
                            const std::function<double()> &top, const std::function<double()> &left,
                            const std::function<QString()> &caption) {
    label.setVisible(false);
    const bool placed = next([&] { label.setTop(top()); }) &&
                        next([&] { label.setLeft(left()); }) &&
                        next([&] { label.setCaption(caption()); });
    if (!placed || !drewOnCanvas_ || number(state_.BairitsuX) == 0 || state_.BairitsuY == 0)
        return;
    const bool atOrigin = label.pos() == form1_.ZeroValue->pos() && label.text() == u"0";
    bool shown = false;
    next([&] {
        const bool onCanvas =
            label.left() >= 0 && label.left() <= SW() && label.top() >= 0 && label.top() <= SH();
        shown = onCanvas && !atOrigin && moveClear(form1_, label);
    });
    label.setVisible(shown);
}

void Dialog::SinBtn_Click() {
    ui::ResumeNext next;
    plotSingleCoefficient(next, "SinTxt", math::sine, Domain::WholeLine);
}

void Dialog::CosBtn_Click() {
    ui::ResumeNext next;
    plotSingleCoefficient(next, "CosTxt", math::cosine, Domain::WholeLine);
}

void Dialog::TanBtn_Click() {
    ui::ResumeNext next;
    plotSingleCoefficient(next, "TanTxt", math::tangent, Domain::WholeLine);
}

void Dialog::AtanBtn_Click() {
    ui::ResumeNext next;
    plotSingleCoefficient(next, "AtanTxt", math::arcTangent, Domain::WholeLine);
}

void Dialog::SqrBtn_Click() {
    ui::ResumeNext next;
    plotSingleCoefficient(next, "SqrTxt", math::squareRoot, Domain::PositiveArgument);
}

// JikuDraw hid the value labels; a press that drew nothing for want of a
// number leaves them hidden.
void Dialog::LogBtn_Click() {
    ui::ResumeNext next;
    if (!plotSingleCoefficient(next, "LogTxt", math::logarithm, Domain::PositiveArgument))
        return;
    // The x-intercept, where log(Keisuu·x) = 0.
    showValueLabel(
        next, *form1_.ValueLbl, [&] { return SH() / 2; },
        [&] {
            return SW() / 2 + number(state_.BairitsuX) * math::divided(1, number(state_.Keisuu));
        },
        [&] { return valueCaption(math::divided(1, number(state_.Keisuu))); });
}

void Dialog::EBtn_Click() {
    ui::ResumeNext next;
    if (!plotSingleCoefficient(next, "ETxt", math::exponential, Domain::WholeLine))
        return;
    // The y-intercept, e^0 = 1.
    showValueLabel(
        next, *form1_.ValueLbl, [&] { return SH() / 2 - state_.BairitsuY; },
        [&] { return SW() / 2; }, [] { return QStringLiteral("1"); });
}

void Dialog::ZisuuBtn_Click() {
    ui::ResumeNext next;
    next([&] { JikuDraw(form1_); });
    next([&] { GetBairitsu(); });
    next([&] { state_.Keisuu.emplace(text("Zisuu1Txt")); });
    next([&] { state_.Zisuu.emplace(text("Zisuu2Txt")); });
    next([&] { state_.Teisuu.emplace(text("Zisuu3Txt")); });
    // A coefficient that cannot be read draws nothing and shows no value.
    if (!isNumber(state_.Keisuu) || !isNumber(state_.Zisuu) || !isNumber(state_.Teisuu))
        return;
    plotLoop(next, Side::Both, [&] {
        // v = a·u^n + b with u = PosX ÷ BairitsuX, in twips. b is a real
        // number like a and n: the heading asks for integers or reals.
        const double n = number(state_.Zisuu);
        const double scaled =
            math::divided(math::times(number(state_.Keisuu), math::power(state_.PosX, n)),
                          math::power(number(state_.BairitsuX), n));
        state_.GraphY = math::plus(math::times(state_.BairitsuY, scaled),
                                   math::times(number(state_.Teisuu), state_.BairitsuY));
    });

    // The y-intercept, the value at u = 0, where there is one.
    std::optional<double> yIntercept;
    next([&] {
        yIntercept = degreeFunctionYIntercept(number(state_.Keisuu), number(state_.Zisuu),
                                              number(state_.Teisuu));
    });
    if (yIntercept)
        showValueLabel(
            next, *form1_.ValueLbl,
            [&] { return SH() / 2 - math::times(*yIntercept, state_.BairitsuY); },
            [&] { return SW() / 2; }, [&] { return valueCaption(*yIntercept); });

    // The x-intercepts, shown only where the curve really meets the x axis:
    // both roots of an even power.
    std::vector<double> roots;
    next([&] {
        roots =
            degreeFunctionRoots(number(state_.Keisuu), number(state_.Zisuu), number(state_.Teisuu));
    });
    CanvasLabel *const rootLabels[] = {form1_.ValueLbl2, form1_.ValueLbl3};
    for (std::size_t i = 0; i < roots.size() && i < std::size(rootLabels); ++i) {
        const double root = roots[i];
        showValueLabel(
            next, *rootLabels[i], [&] { return SH() / 2; },
            [&] { return SW() / 2 + root * number(state_.BairitsuX); },
            [&] { return valueCaption(root); });
    }
}

}  // namespace dialog
