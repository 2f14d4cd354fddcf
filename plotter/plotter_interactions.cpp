// SPDX-License-Identifier: MIT
// What the window does beyond its designed controls: wheel and key zoom,
// arrow keys on the surface, Return in the boxes, Up and Down in a spinner's
// box, the coordinate readout, and the surface's menu with copy, save and the
// choice to skip undefined points. Every redraw goes through Command1_Click.
#include "plotter/plotter_window.h"

#include "plotter/picture_export.h"
#include "plotter/surface_overlay.h"
#include "ui/conversions.h"
#include "ui/message_box.h"
#include "ui/surface.h"
#include "ui/updown.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QWheelEvent>

namespace plotter {

namespace {

constexpr int arrowStep = 10;     // pixels the origin moves per arrow key
constexpr int fineArrowStep = 1;  // with Shift
constexpr double oneNotch = 120;  // of a wheel's angle delta

}  // namespace

void Sample4::createInteractions() {
    Picture1Overlay = new SurfaceOverlay(Picture1);
    Picture1->installEventFilter(this);

    Picture1Menu = new QMenu(this);
    Picture1Menu->setObjectName(QStringLiteral("Picture1Menu"));
    CopyPicture = Picture1Menu->addAction(tr("画像をコピー"));
    CopyPicture->setObjectName(QStringLiteral("CopyPicture"));
    // Shown in the menu; the key itself is read by the surface, so it copies
    // only while the surface has the focus.
    CopyPicture->setShortcut(QKeySequence::Copy);
    CopyPicture->setShortcutContext(Qt::WidgetShortcut);
    SavePicture = Picture1Menu->addAction(tr("画像を保存..."));
    SavePicture->setObjectName(QStringLiteral("SavePicture"));
    Picture1Menu->addSeparator();
    SkipUndefined = Picture1Menu->addAction(tr("定義されない点を飛ばす"));
    SkipUndefined->setObjectName(QStringLiteral("SkipUndefined"));
    SkipUndefined->setCheckable(true);
    SkipUndefined->setChecked(false);
    Picture1->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(Picture1, &QWidget::customContextMenuRequested, this, &Sample4::Picture1_ContextMenu);
    connect(CopyPicture, &QAction::triggered, this, &Sample4::CopyPicture_Click);
    connect(SavePicture, &QAction::triggered, this, &Sample4::SavePicture_Click);
    connect(SkipUndefined, &QAction::triggered, this, &Sample4::SkipUndefined_Click);

    for (ui::UpDown *spinner : {UpDown1, UpDown2, UpDown3, UpDown4})
        spinner->buddy()->installEventFilter(this);
}

bool Sample4::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Picture1)
        return Picture1_Event(event);
    if (event->type() == QEvent::KeyPress) {
        // Up and Down in a spinner's box step the spinner.
        const int key = static_cast<QKeyEvent *>(event)->key();
        for (ui::UpDown *spinner : {UpDown1, UpDown2, UpDown3, UpDown4}) {
            if (watched != spinner->buddy())
                continue;
            if (key == Qt::Key_Up)
                spinner->stepUp();
            else if (key == Qt::Key_Down)
                spinner->stepDown();
            else
                break;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns whether the event was used up; the surface still sees every mouse
// press, move and release, for the origin drag.
bool Sample4::Picture1_Event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Enter:
        pointer_ = static_cast<QEnterEvent *>(event)->position();
        updateReadout();
        return false;
    case QEvent::MouseMove:
        pointer_ = static_cast<QMouseEvent *>(event)->position();
        updateReadout();
        return false;
    case QEvent::Leave:
        pointer_.reset();
        updateReadout();
        return false;
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        Picture1_Wheel(wheel->angleDelta().y(), wheel->position());
        return true;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (Picture1_ExploreKey(key->key(), key->modifiers()))
            return true;
        if (key->matches(QKeySequence::Copy)) {
            CopyPicture_Click();
            return true;
        }
        return Picture1_KeyDown(key->key(), key->modifiers());
    }
    default:
        return false;
    }
}

bool Sample4::Picture1_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const QPointF centre(Picture1->width() / 2.0, Picture1->height() / 2.0);
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // "+" needs Shift on many keyboards, so Shift does not matter here.
        if (held & ~Qt::ShiftModifier)
            return false;
        if (shownView())
            zoomAbout(centre, wheelMagnification(shownView()->mag,
                                                 key == Qt::Key_Plus ? oneNotch : -oneNotch));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (held & ~Qt::ShiftModifier)
            return false;
        const int step = held & Qt::ShiftModifier ? fineArrowStep : arrowStep;
        const int right = key == Qt::Key_Right ? step : key == Qt::Key_Left ? -step : 0;
        const int down = key == Qt::Key_Down ? step : key == Qt::Key_Up ? -step : 0;
        moveOrigin(right, down);
        return true;
    }
    default:
        return false;
    }
}

void Sample4::Picture1_Wheel(double angleDelta, QPointF at) {
    // During a drag the origin follows the pointer from where the press left it.
    if (Dragging || !shownView())
        return;
    zoomAbout(at, wheelMagnification(shownView()->mag, angleDelta));
}

void Sample4::zoomAbout(QPointF at, double mag) {
    if (!shownView() || mag == shownView()->mag)
        return;
    const ViewMapping zoomed = shownView()->zoomedAbout(at, mag);
    editmx->setText(shortestText(zoomed.offX));
    editmy->setText(shortestText(zoomed.offY));
    // The new magnification is typed into its box, whose change redraws.
    editmag->setText(shortestText(mag));
    editmag->setCursorPosition(0);  // a long text shows its head, not its tail
}

void Sample4::moveOrigin(int right, int down) {
    const auto moved = [](const QLineEdit *box, int by) {
        return shortestText(ui::leadingNumber(box->text()) + by);
    };
    if (right)
        editmx->setText(moved(editmx, right));
    if (down)
        editmy->setText(moved(editmy, down));
    // As in a drag: after a run that stopped with a message, the origin moves
    // without a redraw until a run completes.
    if (PlotDone)
        Command1_Click();
}

void Sample4::updateReadout() {
    if (pointer_ && shownView() && QRectF(Picture1->rect()).contains(*pointer_)) {
        Picture1Overlay->showTrace(traceRows(*pointer_));
        Picture1Overlay->showReadout(readoutText(*shownView(), *pointer_));
    } else {
        Picture1Overlay->showTrace({});
        Picture1Overlay->hideReadout();
    }
}

void Sample4::Picture1_ContextMenu(QPoint at) { Picture1Menu->popup(Picture1->mapToGlobal(at)); }

void Sample4::CopyPicture_Click() { copyPicture(*Picture1); }

void Sample4::SavePicture_Click() {
    const QString fileName = askSaveFileName(this);
    if (fileName.isEmpty())
        return;
    const QString failure = savePicture(*Picture1, fileName);
    if (!failure.isEmpty())
        ui::messageBox(this, tr("画像を保存できませんでした: %1\n%2").arg(fileName, failure),
                       tr("画像を保存"));
}

void Sample4::SkipUndefined_Click() { Command1_Click(); }

}  // namespace plotter
