// SPDX-License-Identifier: MIT
// Sample4's event procedures, the plot routine around plotExpressions, and
// the settings readers it calls.
#include "plotter/plotter_window.h"

#include "plotter/engine_messages.h"
#include "plotter/plot_routine.h"
#include "plotter/settings_readers.h"
#include "ui/conversions.h"
#include "ui/failure.h"
#include "ui/message_box.h"
#include "ui/return_key.h"
#include "ui/surface.h"
#include "ui/twips.h"
#include "ui/updown.h"
#include "ui/web_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

constexpr double panelHeight = 2535;  // twips: Frame1 keeps it whatever the window's size
constexpr int smallestSurface = 100;  // pixels of the drawing surface a window always keeps
QString graphTitle() { return QCoreApplication::translate("plotter::Sample4", "ｸﾞﾗﾌ"); }
QString magnificationName() { return QCoreApplication::translate("plotter::Sample4", "倍率"); }
QString positiveMagnification() {
    return QCoreApplication::translate("plotter::Sample4", "倍率は正の数値を入力してください");
}
// The tooltip of a box whose own reading (not the engine's) refuses its text.
QString positiveNumber() {
    return QCoreApplication::translate("plotter::Sample4", "正の数値を入力してください");
}

// A box whose value cannot be used gets a red frame and the reason as its
// tooltip; the tooltip it had comes back when the value is good again.
void markBox(QLineEdit *box, const QString &problem) {
    const char *saved = "usualToolTip";
    const bool marked = box->property("unusable").toBool();
    if (problem.isEmpty()) {
        if (!marked)
            return;
        box->setProperty("unusable", false);
        box->setStyleSheet(QString());
        box->setToolTip(box->property(saved).toString());
        return;
    }
    if (!marked) {
        box->setProperty(saved, box->toolTip());
        box->setProperty("unusable", true);
        box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid rgb(220, 0, 0); }"));
    }
    box->setToolTip(problem);
}

// A whole number of pixels from a pointer position or an origin text, halves
// to even; far values are pinned well inside 32 bits.
int32_t wholePixels(double value) {
    constexpr double limit = 1e9;
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, -limit, limit)));
}

}  // namespace

Sample4::Sample4(const QString &engineLibrary, QWidget *parent)
    : QWidget(parent), engine_(engineLibrary), runs_([this] {
          // A run-time failure (an unreadable decimals text) ends the redraw
          // where it is, whichever handler asked for it.
          ui::leaveOnFailure([this] { plotRoutine(); });
      }) {
    setObjectName(QStringLiteral("Sample4"));
    createControls();
    keepPanelWhole();
    ui::clickButtonsOnReturn(this);
    arrangeTabOrder();
    Form_Initialize();
    connectHandlers();
    createInteractions();
    createExploration();
}

// ---- start-up and layout ----------------------------------------------------

void Sample4::keepPanelWhole() {
    // The window never gets narrower than the panel's controls reach, nor
    // lower than the panel over a small surface.
    QRect controls;
    for (const QWidget *control : Frame1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            controls |= control->geometry();
    setMinimumSize(controls.right() + 1 + controls.left(),
                   ui::twipsToPixelsRounded(panelHeight) + smallestSurface);
}

void Sample4::Form_Initialize() {
    // The program's folder was made current by main before the window existed.
    const auto half = [](int pixels) {
        return ui::numberTextSingle(static_cast<float>(ui::pixelsToTwips(pixels) / 2));
    };
    showscale->setText(QStringLiteral("W/2=") + half(Picture1->width()) +
                       QStringLiteral(" , H/2=") + half(Picture1->height()));
    Dragging = false;
    DragStartX = 0;
    DragStartY = 0;
    PlotDone = false;
}

void Sample4::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Sample4::Form_Resize() {
    const double width = ui::pixelsToTwips(this->width());
    const double height = ui::pixelsToTwips(this->height());
    // A client area lower than the panel (a minimised window) leaves the
    // surface empty rather than negative.
    ui::placeTwips(Picture1, 0, 0, width, std::max(0.0, height - panelHeight));
    ui::placeTwips(Frame1, 0, height - panelHeight, width, panelHeight);
    if (Picture1->width() > 0 && Picture1->height() > 0)
        Command1_Click();
}

// ---- the settings readers ---------------------------------------------------

bool Sample4::CheckNumber(const QString &name, const QString &text, double &value) {
    const QString problem = numberProblem(name, text, value);
    if (problem.isEmpty())
        return true;
    // A missing engine is the program's fault, not the field's.
    ui::messageBox(this, problem, problem == engine_.failureText() ? graphTitle() : name);
    return false;
}

QString Sample4::numberProblem(const QString &name, const QString &text, double &value) {
    if (text.isEmpty())
        return tr("%1を入力してください").arg(name);
    if (!engine_.bind())
        return engine_.failureText();
    const int32_t code = engine_.evaluate(engineText(text), 0.0, &value);
    // The bare message: the field is named by the title, and no expression is involved.
    return code != 0 ? engineMessage(code) : QString();
}

QString Sample4::magnificationProblem() {
    double mag = 0;
    QString problem = numberProblem(magnificationName(), editmag->text(), mag);
    if (problem.isEmpty() && !(mag > 0))
        problem = positiveMagnification();
    return problem;
}

double Sample4::GetXScale() const { return xScaleFromText(Xeditmag->text()); }

int Sample4::GetDrawWidth() const { return drawWidthFromText(DrawWidthTxt->text()); }

QString Sample4::DecimalFormat() const { return decimalPatternFromText(SyouSutenTxt->text()); }

PlotSettings Sample4::readPlotSettings(double mag, double offX, double offY) const {
    PlotSettings settings;
    settings.view = {static_cast<double>(Picture1->width()),
                     static_cast<double>(Picture1->height()),
                     mag,
                     offX,
                     offY,
                     GetXScale()};
    settings.drawWidth = GetDrawWidth();
    settings.decimalPattern = DecimalFormat();
    for (std::size_t i = 0; i < expressionCount; ++i)
        settings.expressions[i] = engineText(editcalc[i]->text());
    settings.labelVerticalCrossings = XChk->isChecked();
    settings.labelHorizontalCrossings = YChk->isChecked();
    settings.crossingLabels = axisLabelsFromText(KoutenCmb->currentText());
    settings.tickLabels = axisLabelsFromText(MemoriCmb->currentText());
    settings.skipUndefined = SkipUndefined->isChecked();
    readExplorationSettings(settings);
    return settings;
}

// ---- the plot routine -------------------------------------------------------

void Sample4::Command1_Click() {
    loudAsked_ = true;
    if (heldRedraws_ > 0)
        return;  // the holder redraws once when it is done
    runs_.request();
}

void Sample4::quietRedraw() {
    if (heldRedraws_ > 0)
        return;  // the holder redraws once when it is done
    runs_.request();
}

void Sample4::plotRoutine() {
    // A run that only a change handler asked for shows no message box.
    const bool quiet = !loudAsked_;
    loudAsked_ = false;
    shownSettings_.reset();
    updateReadout();
    Picture1->cls();
    PlotDone = false;
    Picture1->setDrawWidth(1);

    double mag = 0;
    if (!CheckNumber(magnificationName(), editmag->text(), mag)) {
        markBox(editmag, magnificationProblem());
        editmag->setFocus();
        return;
    }
    if (!(mag > 0)) {
        markBox(editmag, positiveMagnification());
        ui::messageBox(this, positiveMagnification(), magnificationName());
        editmag->setFocus();
        return;
    }
    markBox(editmag, {});
    double offX = 0, offY = 0;
    if (!CheckNumber(tr("x移動"), editmx->text(), offX))
        return;
    if (!CheckNumber(tr("y移動"), editmy->text(), offY))
        return;

    const PlotSettings settings = readPlotSettings(mag, offX, offY);
    runClock_.start();
    lastSlice_ = 0;
    cancelRun_ = false;
    const PlotOutcome outcome = plotExpressions(settings, *Picture1, engine_,
                                                [this](double done) { return runPace(done); });
    Picture1Overlay->hideProgress();
    FuncNo = static_cast<int16_t>(outcome.funcNo);
    // A run that evaluated nothing (every box empty, or the first sample
    // failing) leaves the last sample of an earlier run where it was.
    if (outcome.sampled) {
        CurX = outcome.curX;
        CurY = outcome.curY;
    }
    for (QLineEdit *box : editcalc)
        markBox(box, {});
    switch (outcome.status) {
    case PlotOutcome::Status::Completed:
        PlotDone = true;
        shownSettings_ = settings;
        updateReadout();
        return;
    case PlotOutcome::Status::EngineFailed:
        if (quiet)
            markBox(editcalc[static_cast<std::size_t>(outcome.funcNo)],
                    ErrorMessage(outcome.funcNo, outcome.code));
        else if (!offerRemedy(outcome.funcNo, outcome.code))
            ui::messageBox(this, ErrorMessage(outcome.funcNo, outcome.code), graphTitle());
        break;
    case PlotOutcome::Status::Cancelled:
        // What is done so far stays; a newer request runs next.
        emit runCancelled();
        return;
    case PlotOutcome::Status::EngineMissing:
        if (!quiet)
            ui::messageBox(this, engine_.failureText(), graphTitle());
        break;
    }
    Picture1->cls();
}

// ---- reactions to the controls ----------------------------------------------

void Sample4::numericBoxChanged(QLineEdit *box) {
    // A value that cannot be used marks its box and leaves the last good
    // picture; the message box waits until the user asks for a plot. The
    // magnification is read as the plot reads it, through the engine; the
    // other boxes by their own readers.
    ui::leaveOnFailure([&] {
        QString problem;
        if (box == editmag) {
            problem = magnificationProblem();
        } else {
            const auto number = ui::parseDouble(box->text());
            if (!number || !(*number > 0))
                problem = positiveNumber();
        }
        markBox(box, problem);
        if (!problem.isEmpty() || (box != editmag && !magnificationProblem().isEmpty()))
            return;
        double offset = 0;
        if (!numberProblem(tr("x移動"), editmx->text(), offset).isEmpty() ||
            !numberProblem(tr("y移動"), editmy->text(), offset).isEmpty())
            return;
        quietRedraw();
    });
}

void Sample4::DrawWidthTxt_Change() { numericBoxChanged(DrawWidthTxt); }
void Sample4::editmag_Change() { numericBoxChanged(editmag); }
void Sample4::Xeditmag_Change() { numericBoxChanged(Xeditmag); }
void Sample4::SyouSutenTxt_Change() { numericBoxChanged(SyouSutenTxt); }

void Sample4::KoutenCmb_Click() { Command1_Click(); }
void Sample4::MemoriCmb_Click() { Command1_Click(); }
void Sample4::XChk_Click() { Command1_Click(); }
void Sample4::YChk_Click() { Command1_Click(); }

// ---- the origin drag --------------------------------------------------------

void Sample4::Picture1_MouseDown(int button, int shift, double x, double y) {
    if (zoomBoxMouseDown(button, shift, x, y))
        return;
    if (button != 1)
        return;
    Dragging = true;
    DragStartX = wholePixels(x);
    DragStartY = wholePixels(y);
    DragBaseX = wholePixels(ui::leadingNumber(editmx->text()));
    DragBaseY = wholePixels(ui::leadingNumber(editmy->text()));
}

void Sample4::Picture1_MouseMove(int buttons, int, double x, double y) {
    if (zoomBoxMouseMove(x, y))
        return;
    if (!Dragging || buttons != 1)
        return;
    const auto offset = [](int32_t base, int32_t start, double at) {
        return ui::numberTextSingle(static_cast<float>(base) -
                                    (static_cast<float>(start) - static_cast<float>(at)));
    };
    editmx->setText(offset(DragBaseX, DragStartX, x));
    editmy->setText(offset(DragBaseY, DragStartY, y));
    if (PlotDone)
        Command1_Click();
}

void Sample4::Picture1_MouseUp(int, int, double x, double y) {
    if (zoomBoxMouseUp(x, y))
        return;
    Dragging = false;
}

void Sample4::Command2_Click() {
    // Without a browser the user still gets the address, to copy.
    const QString address = QString::fromLatin1(makerPage);
    if (!ui::openWebPage(address))
        ui::selectableMessageBox(
            this,
            tr("ブラウザを起動できませんでした。次のアドレスを開いてください：\n%1").arg(address),
            tr("最新版を確認"), ui::MessageIcon::Information);
}

}  // namespace plotter
