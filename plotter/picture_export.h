// SPDX-License-Identifier: MIT
// The surface's picture taken out of the program: onto the clipboard, or into
// a file as PNG (the picture's own pixels) or SVG (its recorded drawing
// operations replayed as vectors, so lines and labels stay lines and text).
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace ui {
class Surface;
}

namespace plotter {

void copyPicture(const ui::Surface &surface);

// SVG when the name ends in .svg (in any case), PNG otherwise. The file is
// replaced only when the whole picture was written. Returns the reason it
// failed, or an empty text.
QString savePicture(const ui::Surface &surface, const QString &fileName);

// The operations that made the current picture, as an SVG document of the
// surface's size in pixels.
QByteArray pictureSvg(const ui::Surface &surface);

// The save dialog "画像を保存"; empty when it was cancelled. It opens in the
// folder and with the format of the last save, when preferences are remembered.
QString askSaveFileName(QWidget *parent);
// Remembers a chosen file's folder and format for the next save dialog.
void rememberSaveChoice(const QString &fileName);

// While one lives, the save dialog is not shown and answers with its name
// (an empty one cancels), for tests.
class AnsweredSaveDialog {
public:
    explicit AnsweredSaveDialog(const QString &answer);
    ~AnsweredSaveDialog();
    AnsweredSaveDialog(const AnsweredSaveDialog &) = delete;
    AnsweredSaveDialog &operator=(const AnsweredSaveDialog &) = delete;
    const QString answer;
    int asked = 0;  // how often the dialog was asked for

private:
    AnsweredSaveDialog *outer_;
};

}  // namespace plotter
