// SPDX-License-Identifier: MIT
// The surface's picture taken out of the program: onto the clipboard, or into
// a file as PNG (the picture's own pixels) or SVG (the shared layer's vector
// replay of it, titled with the program's name).
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

class QWidget;

namespace ui {
class Surface;
}

namespace plotter {

void copyPicture(const ui::Surface &surface);

// SVG when the name ends in .svg (in any case), PNG otherwise. The picture
// is made in memory, written to a new file in the same folder, flushed to
// the disk and renamed over the old file, so the old file is replaced only
// by the whole picture and stays as it was after any failure. Returns the
// reason it failed, or an empty text.
QString savePicture(const ui::Surface &surface, const QString &fileName);

// The current picture as the program's SVG document.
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

// While one lives, the picture save writes and flushes its file through
// these instead of write(2) and fsync(2), for tests of a full disk.
class SubstituteDiskCalls {
public:
    using Write = ssize_t (*)(int fd, const char *data, size_t size);
    using Sync = int (*)(int fd);
    SubstituteDiskCalls(Write write, Sync sync);
    ~SubstituteDiskCalls();
    SubstituteDiskCalls(const SubstituteDiskCalls &) = delete;
    SubstituteDiskCalls &operator=(const SubstituteDiskCalls &) = delete;
    const Write write;
    const Sync sync;

private:
    SubstituteDiskCalls *outer_;
};

}  // namespace plotter
