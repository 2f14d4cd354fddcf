// The eight "描画" handlers of Dialog. Each runs its statements one by one
// with failures trapped: a statement that fails is abandoned and the handler
// goes on with the next one, so bad input draws nothing and shows no message.
#include "dialog/axes.h"
#include "dialog/canvas_label.h"
#include "dialog/canvas_window.h"
#include "dialog/checked_math.h"
#include "dialog/dialog_window.h"
#include "dialog/function_draw.h"
#include "dialog/x_intercept.h"
#include "ui/conversions.h"

#include <QLineEdit>

namespace pelnor {

void Dialog::plotLoop(ui::ResumeNext &next, FirstOffset first, const Statement &pointValue)
{
    // The bounds are computed once, before the loop, as a For statement does.
    int16_t firstOffset = 0, lastOffset = 0;
    const bool bounded = next([&] {
        firstOffset = first == FirstOffset::Origin ? int16_t{0} : ui::roundToInt16(-SW() / 2);
        lastOffset = ui::roundToInt16(SW() / 2);
        state_.PosX = firstOffset;
    });
    if (!bounded)
        return;
    while (state_.PosX <= lastOffset) {
        // A point whose value fails is skipped: plotting it anyway would put a
        // dot at the stale screen y of the point before.
        if (next(pointValue))
            next([&] { FunctionDraw(state_, form1_); });
        if (!next([&] { state_.PosX = ui::add16(state_.PosX, 1); }))
            break;
    }
}

void Dialog::plotSingleCoefficient(ui::ResumeNext &next, const char *boxName,
                                   double (*f)(double), FirstOffset first)
{
    next([&] { JikuDraw(form1_); });
    next([&] { GetBairitsu(); });
    next([&] { state_.Keisuu.emplace(box(boxName)->text()); });
    plotLoop(next, first, [&] {
        const double t = math::divided(math::times(state_.PosX, number(state_.Keisuu)),
                                       number(state_.BairitsuX));
        state_.GraphY = math::times(f(t), state_.BairitsuY);
    });
}

void Dialog::SinBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "SinTxt", math::sine, FirstOffset::LeftEdge);
}

void Dialog::CosBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "CosTxt", math::cosine, FirstOffset::LeftEdge);
}

void Dialog::TanBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "TanTxt", math::tangent, FirstOffset::LeftEdge);
}

void Dialog::AtanBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "AtanTxt", math::arcTangent, FirstOffset::LeftEdge);
}

void Dialog::SqrBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "SqrTxt", math::squareRoot, FirstOffset::Origin);
}

void Dialog::LogBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "LogTxt", math::logarithm, FirstOffset::Origin);
    // The x-intercept, where log(Keisuu·x) = 0.
    CanvasLabel &label = *form1_.ValueLbl;
    next([&] { label.setTop(SH() / 2); });
    next([&] {
        label.setLeft(SW() / 2 + number(state_.BairitsuX) * math::divided(1, number(state_.Keisuu)));
    });
    next([&] { label.setText(ui::numberText(math::divided(1, number(state_.Keisuu)))); });
    next([&] { label.setVisible(true); });
}

void Dialog::EBtn_Click()
{
    ui::ResumeNext next;
    plotSingleCoefficient(next, "ETxt", math::exponential, FirstOffset::LeftEdge);
    // The y-intercept, e^0 = 1.
    CanvasLabel &label = *form1_.ValueLbl;
    next([&] { label.setTop(SH() / 2 - state_.BairitsuY); });
    next([&] { label.setLeft(SW() / 2); });
    next([&] { label.setText(QStringLiteral("1")); });
    next([&] { label.setVisible(true); });
}

void Dialog::ZisuuBtn_Click()
{
    ui::ResumeNext next;
    next([&] { JikuDraw(form1_); });
    next([&] { GetBairitsu(); });
    next([&] { state_.Keisuu.emplace(box("Zisuu1Txt")->text()); });
    next([&] { state_.Zisuu.emplace(box("Zisuu2Txt")->text()); });
    next([&] { state_.Teisuu = ui::textToInt16(box("Zisuu3Txt")->text()); });
    plotLoop(next, FirstOffset::LeftEdge, [&] {
        // v = a·u^n + b with u = PosX ÷ BairitsuX, in twips; b × BairitsuY is
        // a 16-bit product and fails on overflow.
        const double n = number(state_.Zisuu);
        const double scaled =
            math::divided(math::times(number(state_.Keisuu), math::power(state_.PosX, n)),
                          math::power(number(state_.BairitsuX), n));
        state_.GraphY = math::plus(math::times(state_.BairitsuY, scaled),
                                   ui::mul16(state_.Teisuu, state_.BairitsuY));
    });

    // The y-intercept b.
    CanvasLabel &yIntercept = *form1_.ValueLbl;
    next([&] { yIntercept.setTop(SH() / 2 - ui::mul16(state_.Teisuu, state_.BairitsuY)); });
    next([&] { yIntercept.setLeft(SW() / 2); });
    next([&] { yIntercept.setText(ui::numberText(state_.Teisuu)); });
    next([&] { yIntercept.setVisible(true); });

    // The x-intercept, shown only where the curve really meets the x axis.
    CanvasLabel &xIntercept = *form1_.ValueLbl2;
    std::optional<double> root;
    next([&] {
        root = degreeFunctionRoot(number(state_.Keisuu), number(state_.Zisuu), state_.Teisuu);
    });
    next([&] { xIntercept.setTop(SH() / 2); });
    if (!root)
        return;
    next([&] { xIntercept.setLeft(SW() / 2 + *root * number(state_.BairitsuX)); });
    next([&] { xIntercept.setText(ui::numberText(*root)); });
    next([&] { xIntercept.setVisible(true); });
}

}  // namespace pelnor
