// SPDX-License-Identifier: MIT
// A window's controls as one table: each row names a control, says what kind
// it is, where it stands in twips inside its container, its caption and its
// place in the tab order. The table creates and places the controls in row
// order (so a later row lies above an earlier one), chains the tab order, and
// finds a control by its name. Beside it, each window keeps one table of its
// handlers: which signal of which named control runs which procedure.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace ui {

struct ControlRow {
    enum Kind {
        Label,
        TextBox,  // no limit on its length; the caption is its first text, never translated
        Button,
        CheckBox,
        ComboBox,
        Frame,  // a frame with its caption in the border
        Panel,  // a frame without one
        Surface,
        // A surface inside a sunken three-dimensional border: the row places
        // the border, and its name is the surface's.
        SunkenSurface,
        Own,  // made by the row's make
    };
    static constexpr int noTab = -1;

    const char *name;
    const char *container;  // the name of an earlier row; nullptr: the window itself
    Kind kind;
    const char *caption;  // translated in the table's context, but for a text box's text
    double left, top, width, height;  // twips, relative to the container
    int tab = noTab;                  // place in the tab order, counted from 0
    const char *toolTip = nullptr;    // translated in the table's context
    // What the window adds to a control once it is placed: a face, a colour, its items.
    void (*dress)(QWidget *control) = nullptr;
    QWidget *(*make)(QWidget *container) = nullptr;  // for Own
};

class ControlTable {
public:
    // Captions and tooltips are translated in the context, as the window's
    // own tr() would translate them.
    constexpr ControlTable(const char *context, std::span<const ControlRow> rows)
        : context_(context), rows_(rows) {}

    // Creates, names, places and dresses every control of the table on the
    // window, in row order. A container that is not an earlier row, or an
    // Own row without its make, is a fault of the table: it stops the program.
    void create(QWidget *window) const;

    // Chains the controls of the rows that have a place in the tab order, in
    // the order of their places.
    void chainTabs(QWidget *window) const;

    // The window's control of that name and kind; nullptr when it has none.
    // No name names no control (the toolkit's own search would take any).
    template <typename Control = QWidget>
    static Control *find(const QWidget *window, const QString &name) {
        return name.isEmpty() ? nullptr : window->findChild<Control *>(name);
    }

private:
    const char *context_;
    std::span<const ControlRow> rows_;
};

// Connects a control's signal to a handler and says whether it could: the
// control must be of the signal's kind.
template <typename Window> using Wiring = std::function<bool(QObject *control, Window *window)>;

// The handler of one signal: a member function of the window (which gets the
// signal's arguments), or a callable given the window.
template <typename Signal, typename Handler> auto on(Signal signal, Handler handler) {
    using Control = typename QtPrivate::FunctionPointer<Signal>::Object;
    return [signal, handler](QObject *control, auto *window) {
        auto *sender = qobject_cast<Control *>(control);
        if (!sender)
            return false;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            QObject::connect(sender, signal, window, handler);
        else
            QObject::connect(sender, signal, window, [window, handler] { handler(*window); });
        return true;
    };
}

template <typename Window> class HandlerTable {
public:
    struct Row {
        const char *control;
        Wiring<Window> wiring;
    };

    HandlerTable(std::initializer_list<Row> rows) : rows_(rows) {}

    // Connects every row in table order, which is the order the handlers of
    // one signal run in. Returns the rows it could not wire, each as
    // "<control's name>", and warns of each: no control of that name, or
    // one without that signal.
    QStringList connect(Window *window) const {
        QStringList unwired;
        for (const Row &row : rows_) {
            const QString name = QString::fromLatin1(row.control);
            QObject *control = ControlTable::find<QObject>(window, name);
            if (!control || !row.wiring(control, window)) {
                qWarning("no control %s for its handler", row.control);
                unwired << name;
            }
        }
        return unwired;
    }

private:
    std::vector<Row> rows_;
};

}  // namespace ui
