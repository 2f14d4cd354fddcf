// SPDX-License-Identifier: MIT
// The few choices the plotter remembers from one run to the next, in
// QSettings at the platform's standard place: the surface menu's check items,
// the save dialog's folder and format, and the parameters' slider ends. The
// program turns this on at start; a window made without it (as in most
// tests) starts from the defaults and writes nothing.
#pragma once

#include <QSettings>
#include <memory>

namespace plotter {

void rememberPreferences(bool on);

// The store, or null while preferences are not remembered.
std::unique_ptr<QSettings> preferenceStore();

namespace preference {
inline constexpr auto skipUndefined = "plot/skipUndefined";
inline constexpr auto grid = "plot/grid";
inline constexpr auto verticalScale = "plot/verticalScale";
inline constexpr auto legend = "plot/legend";
inline constexpr auto saveFolder = "save/folder";
inline constexpr auto saveFormat = "save/format";  // "png" or "svg"
// "parameters/A/low" and "parameters/A/high" for each register letter.
inline constexpr auto parameters = "parameters";
}  // namespace preference

}  // namespace plotter
