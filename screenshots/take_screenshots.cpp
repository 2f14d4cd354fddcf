// SPDX-License-Identifier: MIT
// take_screenshots FOLDER: the software centres' pictures of the three window
// programs, drawn on Qt's offscreen platform as each program draws after one
// press of a button, and saved as FOLDER/<program>.png.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "dialog/program.h"
#include "gallery/gallery_window.h"
#include "plotter/plotter_window.h"
#include "ui/program_folder.h"

namespace {

void press(QWidget *window, const char *name) {
    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name));
    if (!button) {
        std::fprintf(stderr, "take_screenshots: no button %s\n", name);
        std::exit(1);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

// Lets the window lay itself out and finish what its first show draws.
void settle(QWidget *window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        QTest::qWait(200);
    QTest::qWait(100);
}

bool save(const QImage &image, const QString &folder, const char *name) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name) + ".png");
    if (!image.save(path)) {
        std::fprintf(stderr, "take_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

// Pelnor's two windows side by side, the canvas first, as they open.
QImage sideBySide(const QImage &left, const QImage &right) {
    constexpr int kGap = 16;
    QImage both(left.width() + kGap + right.width(), std::max(left.height(), right.height()),
                QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + kGap, 0, right);
    return both;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    ui::enterProgramFolder();  // where the plotter finds the engine

    plotter::Sample4 plotter;
    settle(&plotter);  // its first resize plots the expressions it opens with
    // The offscreen pointer starts over the surface, whose readout of its
    // place belongs to no picture: the pointer leaves.
    if (QWidget *surface = plotter.findChild<QWidget *>(QStringLiteral("Picture1"))) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(surface, &leave);
    }
    QTest::qWait(100);
    bool saved = save(plotter.grab().toImage(), folder, "ostrevin");

    dialog::Program pelnor;
    pelnor.start();
    settle(&pelnor.form1());
    settle(&pelnor.dialog());
    press(&pelnor.dialog(), "SinBtn");
    QTest::qWait(100);
    saved = save(sideBySide(pelnor.form1().grab().toImage(), pelnor.dialog().grab().toImage()),
                 folder, "pelnor") &&
            saved;

    gallery::Form1 gallery;
    settle(&gallery);
    press(&gallery, "Command2");  // sin
    QTest::qWait(100);
    saved = save(gallery.grab().toImage(), folder, "quorvex-graph") && saved;
    return saved ? 0 : 1;
}
