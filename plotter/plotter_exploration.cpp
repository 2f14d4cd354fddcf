// SPDX-License-Identifier: MIT
// What the window offers for exploring a family of curves: the parameter
// window for the registers [A]..[Z], the trace under the readout, the check
// items for the grid, the vertical scale and the legend, the way home and
// the box zoom, the remedy button of an error box, the remembered
// preferences, and runs that let the window answer while they take long.
#include "plotter/engine_messages.h"
#include "plotter/parameter_window.h"
#include "plotter/plotter_window.h"
#include "plotter/preferences.h"
#include "ui/message_box.h"
#include "ui/surface.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

QString graphTitle() { return QCoreApplication::translate("plotter::Sample4", "ｸﾞﾗﾌ"); }
QString remedyCaption() {
    return QCoreApplication::translate("plotter::Sample4", "定義されない点を飛ばして描く(&S)");
}

// The view the window starts with: the texts of its boxes.
const QString initialOffset = QStringLiteral("0");
const QString initialMagnification = QStringLiteral("50");
const QString initialStretch = QStringLiteral("100");

// The ranges of the spinners beside the magnification and the x stretch (in percent).
constexpr double smallestStretch = 2, largestStretch = 100000;
// A box smaller than this on either side is taken for a click.
constexpr double smallestZoomBox = 4;

QString roundedText(double value) { return QString::number(value, 'g', 6); }

QAction *checkItem(QMenu *menu, const char *name, const QString &caption) {
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    item->setChecked(false);
    return item;
}

QString rangeKey(int index, const char *end) {
    return QLatin1String(preference::parameters) + u'/' + QChar(u'A' + index) + u'/' +
           QLatin1String(end);
}

}  // namespace

void Sample4::createExploration() {
    // In the menu after "定義されない点を飛ばす", which createInteractions added last.
    ShowGrid = checkItem(Picture1Menu, "ShowGrid", tr("格子を表示"));
    VerticalScale = checkItem(Picture1Menu, "VerticalScale", tr("y軸の目盛り"));
    ShowLegend = checkItem(Picture1Menu, "ShowLegend", tr("凡例を表示"));
    Picture1Menu->addSeparator();
    ResetView = Picture1Menu->addAction(tr("表示を元に戻す"));
    ResetView->setObjectName(QStringLiteral("ResetView"));
    ResetView->setShortcut(Qt::Key_Home);  // shown in the menu; the surface reads the key
    ResetView->setShortcutContext(Qt::WidgetShortcut);

    for (QAction *item : {ShowGrid, VerticalScale, ShowLegend})
        connect(item, &QAction::triggered, this, [this] {
            savePreferences();
            Command1_Click();
        });
    connect(SkipUndefined, &QAction::triggered, this, [this] { savePreferences(); });
    connect(ResetView, &QAction::triggered, this, &Sample4::ResetView_Click);

    Parameters = new ParameterWindow(this);
    connect(Parameters, &ParameterWindow::valuesChanged, this, &Sample4::parametersChanged);
    connect(Parameters, &ParameterWindow::rangesChanged, this, [this] { savePreferences(); });
    for (QLineEdit *box : editcalc)
        connect(box, &QLineEdit::textChanged, this, &Sample4::expressionsChanged);
    // A drag, an arrow key or a zoom during a long run moves the origin: the
    // run in progress no longer shows it.
    for (QLineEdit *box : {editmx, editmy})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (runs_.running())
                quietRedraw();
        });

    // Esc anywhere in the window stops a long run and a box zoom being dragged.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        cancelZoomBox();
        if (runs_.running())
            cancelRun_ = true;
    });

    loadPreferences();
    expressionsChanged();
}

// ---- settings of a run ------------------------------------------------------

void Sample4::readExplorationSettings(PlotSettings &settings) const {
    settings.registers = Parameters->registers();
    settings.grid = ShowGrid->isChecked();
    settings.verticalScale = VerticalScale->isChecked();
    settings.legend = ShowLegend->isChecked();
    for (std::size_t i = 0; i < expressionCount; ++i)
        settings.captions[i] = editcalc[i]->text();
}

// ---- parameters -------------------------------------------------------------

void Sample4::expressionsChanged() {
    // Typing into an expression box during a long run stops it for a run of the new texts.
    if (runs_.running())
        quietRedraw();
    RegisterSet used;
    for (const QLineEdit *box : editcalc)
        if (!box->text().isEmpty())
            used |= registersIn(engineText(box->text()));
    const bool wasShown = Parameters->used().any();
    Parameters->setUsed(used);
    if (used.none()) {
        Parameters->hide();
        return;
    }
    if (!wasShown || !Parameters->isVisible()) {
        // Beside the main window, on the right, as far as the screen allows.
        QPoint at = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen *screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            at.setX(std::clamp(at.x(), room.left(),
                               std::max(room.left(), room.right() - Parameters->width())));
            at.setY(std::clamp(at.y(), room.top(),
                               std::max(room.top(), room.bottom() - Parameters->height())));
        }
        Parameters->move(at);
        if (isVisible())
            Parameters->show();
    }
}

void Sample4::parametersChanged() {
    // A slider follows live; a value where an expression fails marks its box
    // instead of opening a message box under the moving handle.
    quietRedraw();
}

// ---- preferences ------------------------------------------------------------

void Sample4::loadPreferences() {
    const auto store = preferenceStore();
    if (!store)
        return;
    SkipUndefined->setChecked(
        store->value(QLatin1String(preference::skipUndefined), false).toBool());
    ShowGrid->setChecked(store->value(QLatin1String(preference::grid), false).toBool());
    VerticalScale->setChecked(
        store->value(QLatin1String(preference::verticalScale), false).toBool());
    ShowLegend->setChecked(store->value(QLatin1String(preference::legend), false).toBool());
    for (int index = 0; index < registerCount; ++index) {
        const QVariant low = store->value(rangeKey(index, "low"));
        const QVariant high = store->value(rangeKey(index, "high"));
        if (low.isValid() && high.isValid())
            Parameters->setRange(index, {low.toDouble(), high.toDouble()});
    }
}

void Sample4::savePreferences() const {
    const auto store = preferenceStore();
    if (!store)
        return;
    store->setValue(QLatin1String(preference::skipUndefined), SkipUndefined->isChecked());
    store->setValue(QLatin1String(preference::grid), ShowGrid->isChecked());
    store->setValue(QLatin1String(preference::verticalScale), VerticalScale->isChecked());
    store->setValue(QLatin1String(preference::legend), ShowLegend->isChecked());
    for (int index = 0; index < registerCount; ++index) {
        const ParameterRange range = Parameters->range(index);
        if (range.low == defaultLow && range.high == defaultHigh) {
            store->remove(rangeKey(index, "low"));
            store->remove(rangeKey(index, "high"));
            continue;
        }
        store->setValue(rangeKey(index, "low"), range.low);
        store->setValue(rangeKey(index, "high"), range.high);
    }
}

// ---- the error box's remedy -------------------------------------------------

bool Sample4::offerRemedy(int funcNo, int32_t code) {
    if (!undefinedAtPoint(code) || SkipUndefined->isChecked())
        return false;
    if (ui::messageBoxWithChoice(this, ErrorMessage(funcNo, code), graphTitle(), remedyCaption())) {
        SkipUndefined->setChecked(true);
        savePreferences();
        Command1_Click();  // runs once this run has ended
    }
    return true;
}

// ---- the trace --------------------------------------------------------------

std::vector<TraceRow> Sample4::traceRows(QPointF pixel) const {
    std::vector<TraceRow> rows;
    if (!shownSettings_ || !engine_.bound())
        return rows;
    const PlotSettings &settings = *shownSettings_;
    const ViewMapping &view = settings.view;
    // The x the readout names, so that the two never disagree, and the row
    // the plot puts a value at.
    const double x = view.drawnPoint(pixel).x();
    const SampleGrid grid = view.samples();
    for (int i = 0; i < expressionCount; ++i) {
        const QByteArray &text = settings.expressions[static_cast<std::size_t>(i)];
        if (text.isEmpty())
            continue;
        double value = 0;
        std::optional<double> at;
        if (engine_.evaluate(text, x, &value, &settings.registers) == 0 && std::isfinite(value))
            at = value;
        TraceRow row;
        row.text = traceText(i, at, view.decimalsY());
        row.color = curveColors()[static_cast<std::size_t>(i)];
        if (at) {
            const double dotRow = grid.rowOf(*at);
            if (dotRow > -8 && dotRow < view.height + 8)
                row.dot = QPointF(pixel.x(), dotRow);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- home, the box zoom and the keys ----------------------------------------

void Sample4::ResetView_Click() {
    cancelZoomBox();
    ++heldRedraws_;
    editmx->setText(initialOffset);
    editmy->setText(initialOffset);
    editmag->setText(initialMagnification);
    Xeditmag->setText(initialStretch);
    --heldRedraws_;
    Command1_Click();
}

bool Sample4::Picture1_ExploreKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Home && held == Qt::NoModifier) {
        ResetView_Click();
        return true;
    }
    return false;
}

bool Sample4::zoomBoxMouseDown(int button, int shift, double x, double y) {
    if (zoomBoxStart_)
        return true;  // another button during the box: ignored
    if (button != 1 || shift != 1 || !shownView())
        return false;
    zoomBoxStart_ = QPointF(x, y);
    Picture1Overlay->showZoomBox(QRectF(*zoomBoxStart_, *zoomBoxStart_));
    return true;
}

bool Sample4::zoomBoxMouseMove(double x, double y) {
    if (!zoomBoxStart_)
        return false;
    Picture1Overlay->showZoomBox(QRectF(*zoomBoxStart_, QPointF(x, y)));
    return true;
}

bool Sample4::zoomBoxMouseUp(double x, double y) {
    if (!zoomBoxStart_)
        return false;
    const QRectF box = QRectF(*zoomBoxStart_, QPointF(x, y)).normalized();
    cancelZoomBox();
    if (box.width() >= smallestZoomBox && box.height() >= smallestZoomBox)
        zoomToBox(box);
    return true;
}

void Sample4::cancelZoomBox() {
    zoomBoxStart_.reset();
    Picture1Overlay->hideZoomBox();
}

void Sample4::zoomToBox(const QRectF &box) {
    if (!shownView())
        return;
    const ViewMapping &view = *shownView();
    const QPointF centre = view.plotPoint(box.center());
    // The box's height fills the surface's, and its width the surface's width.
    const double mag = roundedText(std::clamp(view.mag * view.height / box.height(),
                                              smallestMagnification, largestMagnification))
                           .toDouble();
    const double perUnitX = view.mag * view.xScale * view.width / box.width();
    const double stretch =
        roundedText(std::clamp(perUnitX / mag * 100, smallestStretch, largestStretch)).toDouble();
    const ViewMapping zoomed = view.centredOn(centre, mag, stretch / 100);
    ++heldRedraws_;
    editmx->setText(shortestText(zoomed.offX));
    editmy->setText(shortestText(zoomed.offY));
    editmag->setText(roundedText(mag));
    editmag->setCursorPosition(0);
    Xeditmag->setText(roundedText(stretch));
    Xeditmag->setCursorPosition(0);
    --heldRedraws_;
    Command1_Click();
}

// ---- long runs --------------------------------------------------------------

bool Sample4::runPace(double done) {
    const qint64 now = runClock_.elapsed();
    if (now < runPatience)
        return true;
    if (lastSlice_ != 0 && now - lastSlice_ < runSlice)
        return true;
    lastSlice_ = std::max<qint64>(now, 1);
    Picture1Overlay->showProgress(done);
    // Typing, a resize or a newer request reaches the gate as a request for
    // one more run, which ends this one; the picture painted so far shows.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !(runs_.stale() || cancelRun_ || !isVisible());
}

}  // namespace plotter
