// SPDX-License-Identifier: MIT
#include "plotter/engine_binding.h"

#include "ui/full_width.h"

#include <QCoreApplication>

namespace plotter {

namespace {

constexpr auto entryName = "_bQuorvex@28";

}  // namespace

EngineBinding::EngineBinding(const QString &libraryName) : library_(libraryName) {}

bool EngineBinding::bind() {
    if (!entry_)
        entry_ = library_.entry<Entry>(QString::fromLatin1(entryName));
    return entry_ != nullptr;
}

QString EngineBinding::failureText() const {
    return QCoreApplication::translate("plotter::EngineBinding", "%1 を読み込めません: %2")
        .arg(library_.name(), library_.errorText());
}

int32_t EngineBinding::evaluate(const QByteArray &text, double x, double *result,
                                const Registers *registers) const {
    if (!readable(text)) {
        *result = 0.0;
        return CALC_ERR_SYNTAX;
    }
    return evaluateReadable(text, x, result, registers);
}

QByteArray engineText(const QString &text) {
    return ui::foldMathSymbols(ui::foldFullWidth(text)).toLatin1();
}

}  // namespace plotter
