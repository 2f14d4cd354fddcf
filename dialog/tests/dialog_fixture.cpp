// SPDX-License-Identifier: MIT
#include "dialog_fixture.h"

#include "ui/control_table.h"
#include "ui/twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace dialog::testing {

Session::Session() : program_(std::make_unique<Program>()) {
    program_->start();
    if (!QTest::qWaitForWindowExposed(&form1()) || !QTest::qWaitForWindowExposed(&dialog()))
        qFatal("the windows were not shown");
    form1().setRecording(true);
}

Session::~Session() = default;

QLineEdit *Session::box(const QString &name) {
    auto *found = ui::ControlTable::find<QLineEdit>(&dialog(), name);
    if (!found)
        qFatal("no text box %s", qPrintable(name));
    return found;
}

CanvasLabel *Session::label(const QString &name) {
    auto *found = ui::ControlTable::find<CanvasLabel>(&form1(), name);
    if (!found)
        qFatal("no canvas label %s", qPrintable(name));
    return found;
}

void Session::type(const QString &boxName, const QString &text) {
    QLineEdit *edit = box(boxName);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Session::press(const QString &buttonName) {
    auto *button = ui::ControlTable::find<QPushButton>(&dialog(), buttonName);
    if (!button)
        qFatal("no button %s", qPrintable(buttonName));
    form1().clearOps();
    QTest::mouseClick(button, Qt::LeftButton);
}

std::vector<QPointF> Session::dots() const {
    std::vector<QPointF> points;
    for (const ui::DrawOp &op : program_->form1().ops())
        if (op.kind == ui::DrawOp::PSet)
            points.push_back(op.from);
    return points;
}

std::vector<QPoint> Session::inkedPixels() const {
    const QImage image = program_->form1().picture().convertToFormat(QImage::Format_RGB32);
    const QRgb background = program_->form1().backColor().rgb();
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                pixels.emplace_back(x, y);
    return pixels;
}

std::vector<QPointF> Session::dotsWith(const QString &boxName, const QString &text,
                                       const QString &buttonName) {
    box(boxName)->setText(text);
    press(buttonName);
    return dots();
}

QString dotsOffTheCurve(const std::vector<QPointF> &dots, int firstOffset,
                        const std::function<double(int)> &valueAt) {
    const auto near = [](double actual, double expected) {
        return std::abs(actual - expected) <= 1e-4 * std::max(1.0, std::abs(expected));
    };
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const int offset = firstOffset + int(i);
        const double expectedY = centreY - valueAt(offset) * 1000;
        if (!near(dots[i].x(), centreX + offset) || !near(dots[i].y(), expectedY))
            return QStringLiteral("offset %1: (%2, %3), expected (%4, %5)")
                .arg(offset)
                .arg(dots[i].x())
                .arg(dots[i].y())
                .arg(centreX + offset)
                .arg(expectedY);
    }
    return {};
}

int pixelOf(double twips) { return static_cast<int>(std::floor(ui::twipsToPixels(twips))); }

std::vector<double> runCentres(std::vector<int> xs) {
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<double> centres;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= xs.size(); ++i) {
        if (i == xs.size() || xs[i] != xs[i - 1] + 1) {
            centres.push_back((xs[start] + xs[i - 1]) / 2.0);
            start = i;
        }
    }
    return centres;
}

}  // namespace dialog::testing
