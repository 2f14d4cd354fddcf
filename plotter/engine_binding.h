// SPDX-License-Identifier: MIT
// The plotter's only road into the expression engine: Quorvex35 bound by name
// at run time, never linked, so the program starts (and says why it cannot
// plot) when the library is missing.
#pragma once

#include "quorvex35.h"
#include "ui/library.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace plotter {

class EngineBinding {
public:
    using Entry = int32_t(QV_STDCALL *)(const char *text, double *memory, double x, double y,
                                        double *result);

    explicit EngineBinding(const QString &libraryName = QStringLiteral("Quorvex35"));

    // Binds on the first call and keeps the entry; while binding fails every
    // call tries again, so a library put in place later is picked up.
    bool bind();
    QString libraryName() const;
    QString failureText() const;  // "Quorvex35 を読み込めません: <reason>"

    // One evaluation with no memory registers and y = 0, of the expression in
    // 8-bit form. bind() must have succeeded.
    int32_t evaluate(const QByteArray &text, double x, double *result) const;
    // The same without the check for an embedded NUL, for a loop over the
    // samples of a text that readable() has passed.
    int32_t evaluateReadable(const QByteArray &text, double x, double *result) const {
        return entry_(text.constData(), nullptr, x, 0.0, result);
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
// with a Japanese input method is read as ASCII; other characters outside
// Latin-1 become bytes the engine rejects as it does any unknown character.
QByteArray engineText(const QString &text);

}  // namespace plotter
