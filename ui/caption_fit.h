// SPDX-License-Identifier: MIT
// A caption never runs under the control beside it. A label's caption has
// the label's width, or less where a text box or a button of the same row
// starts inside the label; a button's caption has the button's face. Where
// the caption is wider than its room at the font size it was given, its font
// steps down in half points until it fits; a word-wrapped label's until its
// lines fit its height.
#pragma once

#include <QStringList>

class QWidget;

namespace ui {

// The room of a label's or a button's caption, in pixels; -1 for any other control.
double captionRoom(const QWidget *control);

// The largest size, down from the font's own in steps of half a point, at
// which the control's caption fits its room.
void fitCaption(QWidget *control);

// fitCaption for every label and button of the window, as they are placed now.
void fitCaptions(QWidget *window);

// The captions of the window that run past their room at the fonts they have
// now, each as "<control's name>: <caption>": labels (a word-wrapped one by
// its lines, down its height), buttons and check boxes. Controls the window
// never shows are left out.
QStringList overflowingCaptions(const QWidget *window);

}  // namespace ui
