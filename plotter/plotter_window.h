// SPDX-License-Identifier: MIT
// The plotter's window: the drawing surface Picture1 above the panel Frame1,
// the plot state kept between redraws, and the event procedures of its
// controls.
#pragma once

#include "plotter/engine_binding.h"
#include "plotter/plot_settings.h"
#include "plotter/run_gate.h"
#include "plotter/surface_overlay.h"
#include "plotter/view_mapping.h"
#include "quorvex_build_info.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ui {
class Surface;
class UpDown;
}  // namespace ui

namespace plotter {

class ParameterWindow;
class SurfaceOverlay;

// The maker's page that "最新版を確認" opens: the build's QV_HOMEPAGE_URL.
inline constexpr auto makerPage = QUORVEX_HOMEPAGE_URL;

class Sample4 : public QWidget {
    Q_OBJECT
public:
    // The engine library is named for tests that need it missing.
    explicit Sample4(const QString &engineLibrary = QStringLiteral("Quorvex35"),
                     QWidget *parent = nullptr);

    // The plot routine: the "描画" button and every redraw. A call during a
    // run (or its message box) only asks for one more run after it.
    void Command1_Click();

    // Settings readers of the plot routine.
    bool CheckNumber(const QString &name, const QString &text, double &value);
    // What CheckNumber would say of the text, without saying it; empty when
    // the value is good (and then in value).
    QString numberProblem(const QString &name, const QString &text, double &value);
    double GetXScale() const;
    int GetDrawWidth() const;
    QString DecimalFormat() const;

    // Plot state kept between redraws.
    int16_t FuncNo = 0;
    double CurX = 0;
    double CurY = 0;
    bool PlotDone = false;
    bool Dragging = false;
    // The origin offsets at a drag's press are whole pixels; they are kept
    // wider than 16 bits so that a long way from the centre never overflows.
    int32_t DragStartX = 0, DragStartY = 0;
    int32_t DragBaseX = 0, DragBaseY = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void arrangeTabOrder();
    void keepPanelWhole();
    void connectHandlers();
    void plotRoutine();
    PlotSettings readPlotSettings(double mag, double offX, double offY) const;
    void numericBoxChanged(QLineEdit *box);
    // Why the magnification cannot be used, as the plot routine would say it.
    QString magnificationProblem();
    // A redraw that shows no message box: a change handler's.
    void quietRedraw();

    void Form_Initialize();
    void Form_Resize();
    void DrawWidthTxt_Change();
    void editmag_Change();
    void Xeditmag_Change();
    void SyouSutenTxt_Change();
    void KoutenCmb_Click();
    void MemoriCmb_Click();
    void XChk_Click();
    void YChk_Click();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int buttons, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);
    void Command2_Click();

    // Zoom, keys, the coordinate readout and the surface's menu.
    void createInteractions();
    bool Picture1_Event(QEvent *event);
    bool Picture1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Picture1_Wheel(double angleDelta, QPointF at);
    void zoomAbout(QPointF at, double mag);
    void moveOrigin(int right, int down);
    void Picture1_ContextMenu(QPoint at);
    void CopyPicture_Click();
    void SavePicture_Click();
    void SkipUndefined_Click();
    void updateReadout();

    EngineBinding engine_;
    RunGate runs_;
    bool loudAsked_ = false;          // a run was asked for that may show its message boxes
    std::optional<QPointF> pointer_;  // over the surface, in its pixels

    ui::Surface *Picture1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    std::array<QLineEdit *, expressionCount> editcalc{};
    QLabel *Label9 = nullptr;
    QLineEdit *DrawWidthTxt = nullptr;
    ui::UpDown *UpDown2 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *editmag = nullptr;
    ui::UpDown *UpDown1 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Xeditmag = nullptr;
    ui::UpDown *UpDown3 = nullptr;
    QLabel *Label11 = nullptr;
    QComboBox *MemoriCmb = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QCheckBox *XChk = nullptr;
    QCheckBox *YChk = nullptr;
    QLabel *Label13 = nullptr;
    QComboBox *KoutenCmb = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *SyouSutenTxt = nullptr;
    ui::UpDown *UpDown4 = nullptr;
    QPushButton *Command2 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label5 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *editmx = nullptr;
    QLineEdit *editmy = nullptr;
    QLabel *showscale = nullptr;

    SurfaceOverlay *Picture1Overlay = nullptr;
    QMenu *Picture1Menu = nullptr;
    QAction *CopyPicture = nullptr;
    QAction *SavePicture = nullptr;
    QAction *SkipUndefined = nullptr;

    // Exploring a family of curves: the parameters, the trace, the grid and
    // the vertical scale, the legend, the way home, the box zoom, the remedy
    // offered by an error box, the remembered preferences and long runs that
    // leave the window answering.
public:
    // How long a run goes in one piece before it starts to let events
    // through, and how often it does so then, in milliseconds.
    int runPatience = 100;
    int runSlice = 10;
    void ResetView_Click();

signals:
    // A run ended early because a newer request, Esc or closing the window stopped it.
    void runCancelled();

private:
    void createExploration();
    void readExplorationSettings(PlotSettings &settings) const;
    void expressionsChanged();
    void parametersChanged();
    void loadPreferences();
    void savePreferences() const;
    bool offerRemedy(int funcNo, int32_t code);
    bool runPace(double done);
    std::vector<TraceRow> traceRows(QPointF pixel) const;
    bool Picture1_ExploreKey(int key, Qt::KeyboardModifiers modifiers);
    bool zoomBoxMouseDown(int button, int shift, double x, double y);
    bool zoomBoxMouseMove(double x, double y);
    bool zoomBoxMouseUp(double x, double y);
    void cancelZoomBox();
    void zoomToBox(const QRectF &box);

    ParameterWindow *Parameters = nullptr;
    QAction *ShowGrid = nullptr;
    QAction *VerticalScale = nullptr;
    QAction *ShowLegend = nullptr;
    QAction *ResetView = nullptr;
    // What the picture on the surface was drawn from: that of the last run
    // that ended, none after one that stopped with a message.
    std::optional<PlotSettings> shownSettings_;
    const ViewMapping *shownView() const {
        return shownSettings_ ? &shownSettings_->view : nullptr;
    }
    std::optional<QPointF> zoomBoxStart_;
    QElapsedTimer runClock_;
    // While above 0, boxes are being set together: their change handlers ask
    // for no redraw, and the one setting them redraws once at the end.
    int heldRedraws_ = 0;
    qint64 lastSlice_ = 0;
    bool cancelRun_ = false;
};

}  // namespace plotter
