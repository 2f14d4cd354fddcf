// SPDX-License-Identifier: MIT
// The plotter's only road into the expression engine: Quorvex35 bound by name
// at run time, never linked, so the program starts (and says why it cannot
// plot) when the library is missing.
#pragma once

#include "quorvex35.h"
#include "ui/shared_library.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace plotter {

// The memory registers [A] to [Z] as the plotter hands them to the engine.
inline constexpr int registerCount = 26;
using Registers = std::array<double, registerCount>;

class EngineBinding {
public:
    using Entry = int32_t(QV_STDCALL *)(const char *text, double *memory, double x, double y,
                                        double *result);

    explicit EngineBinding(const QString &libraryName = QStringLiteral("Quorvex35"));

    // Binds on the first call and keeps the entry; while binding fails every
    // call tries again, so a library put in place later is picked up.
    bool bind();
    bool bound() const { return entry_ != nullptr; }
    QString failureText() const;  // "Quorvex35 を読み込めません: <reason>"

    // One evaluation with y = 0 of the expression in 8-bit form, with no
    // memory registers or with the given ones. bind() must have succeeded.
    int32_t evaluate(const QByteArray &text, double x, double *result,
                     const Registers *registers = nullptr) const;
    // The same without the check for an embedded NUL, for a loop over the
    // samples of a text that readable() has passed. The engine may write into
    // the registers (the equation solver leaves its answers there), so every
    // call gets its own copy: each sample starts from the same values.
    int32_t evaluateReadable(const QByteArray &text, double x, double *result,
                             const Registers *registers = nullptr) const {
        if (!registers)
            return entry_(text.constData(), nullptr, x, 0.0, result);
        Registers copy = *registers;
        return entry_(text.constData(), copy.data(), x, 0.0, result);
    }

    // The engine reads up to the first NUL: a text with one inside would be
    // judged by its head alone, so such a text is refused with the code of
    // any character the engine does not know.
    static bool readable(const QByteArray &text) { return !text.contains('\0'); }

private:
    ui::Library library_;
    Entry entry_ = nullptr;
};

// The expression as the engine reads it: 8-bit text. Full-width ASCII typed
// with a Japanese input method is read as ASCII, and the signs of typeset
// mathematics (−, ×, ÷, π, ², ...) in the engine's spelling; other characters
// outside Latin-1 become bytes the engine rejects as it does any unknown
// character.
QByteArray engineText(const QString &text);

}  // namespace plotter
