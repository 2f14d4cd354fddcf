// SPDX-License-Identifier: MIT
#include "plotter/engine_messages.h"

#include "quorvex35.h"

#include <QCoreApplication>
#include <array>

namespace plotter {

namespace {

constexpr const char *context = "plotter::EngineMessages";

struct CodeMessage {
    int32_t code;
    const char *text;
};

// ORDER: one row per result code, -1 down to -11.
constexpr std::array<CodeMessage, 11> messages{{
    {CALC_ERR_SYNTAX, QT_TRANSLATE_NOOP("plotter::EngineMessages", "計算式に誤りがあります")},
    {CALC_ERR_DIV_ZERO, QT_TRANSLATE_NOOP("plotter::EngineMessages", "ゼロによる除算を行いました")},
    {CALC_ERR_PAREN, QT_TRANSLATE_NOOP("plotter::EngineMessages", "括弧に関するエラー")},
    {CALC_ERR_MEMORY, QT_TRANSLATE_NOOP("plotter::EngineMessages", "メモリ表現の誤り")},
    {CALC_ERR_ALLOC, QT_TRANSLATE_NOOP("plotter::EngineMessages", "メモリ確保に失敗しました")},
    {CALC_ERR_TOO_MANY, QT_TRANSLATE_NOOP("plotter::EngineMessages", "数値が多すぎます")},
    {CALC_ERR_EXPONENT, QT_TRANSLATE_NOOP("plotter::EngineMessages", "指数部が不当です")},
    {CALC_ERR_ARGS, QT_TRANSLATE_NOOP("plotter::EngineMessages", "関数の引数に問題があります")},
    {CALC_ERR_CALL, QT_TRANSLATE_NOOP("plotter::EngineMessages", "不正な関数呼び出し")},
    {CALC_ERR_OVERFLOW, QT_TRANSLATE_NOOP("plotter::EngineMessages", "オーバーフローしました")},
    {CALC_ERR_TOO_LONG, QT_TRANSLATE_NOOP("plotter::EngineMessages", "数値が長すぎます")},
}};

constexpr bool rowsInCodeOrder() {
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (messages[i].code != -static_cast<int32_t>(i) - 1)
            return false;
    return true;
}
static_assert(rowsInCodeOrder(), "row i holds the message of code -(i + 1)");

}  // namespace

QString engineMessage(int32_t code) {
    if (code > -1 || code < -static_cast<int32_t>(messages.size()))
        return {};
    return QCoreApplication::translate(context, messages[static_cast<std::size_t>(-code - 1)].text);
}

bool undefinedAtPoint(int32_t code) {
    return code == CALC_ERR_DIV_ZERO || code == CALC_ERR_CALL || code == CALC_ERR_OVERFLOW;
}

QString ErrorMessage(int funcNo, int32_t code) {
    return QCoreApplication::translate("plotter::EngineMessages", "関数%1 -> %2")
        .arg(QString::number(funcNo + 1), engineMessage(code));
}

}  // namespace plotter
