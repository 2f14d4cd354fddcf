// SPDX-License-Identifier: MIT
// Dialog, the tool window "グラフの描画": one row per function family with its
// coefficient box(es) and "描画" button, and the two magnification boxes. It
// owns the module state the drawing procedures share and the button handlers,
// which draw on the canvas Form1.
#pragma once

#include "dialog/dialog_state.h"
#include "ui/failure.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace dialog {

class CanvasLabel;
class Form1;

class Dialog : public QWidget {
    Q_OBJECT
public:
    explicit Dialog(Form1 &form1, QWidget *parent = nullptr);

    void Form_Load();  // lays out the axes before either window is first shown

    const DialogState &state() const { return state_; }

    // Draws the last button press again, with the texts it read, on the
    // canvas at its present size; before the first press, lays out the axes.
    void redrawLastPress();

    void SinBtn_Click();
    void CosBtn_Click();
    void TanBtn_Click();
    void AtanBtn_Click();
    void LogBtn_Click();
    void SqrBtn_Click();
    void EBtn_Click();
    void ZisuuBtn_Click();

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Where a family is drawn: across the canvas, or on the side of the y axis
    // where the coefficient times x is positive (the logarithm, the root).
    enum class Domain { WholeLine, PositiveArgument };
    enum class Side { Both, Right, Left };  // of the y axis, where the loop runs
    using Statement = std::function<void()>;

    using Handler = void (Dialog::*)();

    void wireHandlers();
    void press(Handler handler);
    QLineEdit *box(const char *name) const;
    // The text of a box as the press being drawn read it.
    QString text(const char *name) const;
    void GetBairitsu();
    // False when the coefficient is not a number, and nothing was drawn.
    bool plotSingleCoefficient(ui::ResumeNext &next, const char *boxName, double (*f)(double),
                               Domain domain);
    void plotLoop(ui::ResumeNext &next, Side side, const Statement &pointValue);
    void showValueLabel(ui::ResumeNext &next, CanvasLabel &label,
                        const std::function<double()> &top, const std::function<double()> &left,
                        const std::function<QString()> &caption);
    double SW() const;
    double SH() const;

    Form1 &form1_;
    DialogState state_;
    bool drewOnCanvas_ = false;  // the last loop put a dot on the canvas
    Handler lastPress_ = nullptr;
    QHash<QString, QString> lastTexts_;  // every box's text at the last press
    bool replaying_ = false;
    bool redrawPending_ = false;
};

}  // namespace dialog
