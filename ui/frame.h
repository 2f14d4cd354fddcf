// SPDX-License-Identifier: MIT
// A frame with a caption, drawn as the programs' layouts expect it: the
// caption stands in the top edge of the border, so a control placed a little
// below the frame's top lies inside the border rather than across it.
//
// The frame paints itself instead of taking a style sheet: a style sheet
// reaches every control inside the frame and gives it the toolkit's default
// face, where the controls must keep the face of the window around them.
#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace ui {

QGroupBox *captionedFrame(const QString &caption, QWidget *parent);

}  // namespace ui
