// SPDX-License-Identifier: MIT
#include "ui/control_table.h"

#include "ui/frame.h"
#include "ui/surface.h"
#include "ui/text_box.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The border of a sunken surface, and the surface that fills it.
std::pair<QWidget *, QWidget *> sunkenSurface(QWidget *container) {
    auto *border = new QFrame(container);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(2);
    auto *layout = new QHBoxLayout(border);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surface = new ui::Surface(border);
    layout->addWidget(surface);
    return {border, surface};
}

// The control of a row and the widget its place is given to (the same but
// for a sunken surface).
std::pair<QWidget *, QWidget *> made(const ControlRow &row, const QString &caption,
                                     QWidget *container) {
    using K = ControlRow;
    const auto alone = [](QWidget *control) { return std::pair{control, control}; };
    switch (row.kind) {
    case K::Label:
        return alone(new QLabel(caption, container));
    case K::TextBox:
        return alone(textBox(container, caption));
    case K::Button:
        return alone(new QPushButton(caption, container));
    case K::CheckBox:
        return alone(new QCheckBox(caption, container));
    case K::ComboBox:
        return alone(new QComboBox(container));
    case K::Frame:
        return alone(captionedFrame(caption, container));
    case K::Panel:
        return alone(new QGroupBox(container));
    case K::Surface:
        return alone(new ui::Surface(container));
    case K::SunkenSurface: {
        auto [border, surface] = sunkenSurface(container);
        return {surface, border};
    }
    case K::Own:
        return alone(row.make(container));
    }
    return {nullptr, nullptr};
}

}  // namespace

void ControlTable::create(QWidget *window) const {
    for (const ControlRow &row : rows_) {
        QWidget *container = window;
        if (row.container)
            container = find(window, QString::fromLatin1(row.container));
        if (!container || (row.kind == ControlRow::Own && !row.make))
            qFatal("control table %s: no way to make %s", context_, row.name);
        const QString caption = row.kind == ControlRow::TextBox
                                    ? QString::fromUtf8(row.caption)
                                    : QCoreApplication::translate(context_, row.caption);
        auto [control, placed] = made(row, caption, container);
        control->setObjectName(QString::fromLatin1(row.name));
        placeTwips(placed, row.left, row.top, row.width, row.height);
        if (row.toolTip)
            control->setToolTip(QCoreApplication::translate(context_, row.toolTip));
        if (row.dress)
            row.dress(control);
    }
}

void ControlTable::chainTabs(QWidget *window) const {
    std::vector<std::pair<int, QWidget *>> chain;
    for (const ControlRow &row : rows_)
        if (row.tab != ControlRow::noTab)
            chain.emplace_back(row.tab, find(window, QString::fromLatin1(row.name)));
    std::sort(chain.begin(), chain.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
}

}  // namespace ui
