// SPDX-License-Identifier: MIT
#include "plotter/engine_messages.h"

#include "quorvex35.h"

#include <array>

namespace plotter {

namespace {

struct CodeMessage {
    int32_t code;
    const char *text;
};

// ORDER: one row per result code, -1 down to -11.
constexpr std::array<CodeMessage, 11> messages{{
    {CALC_ERR_SYNTAX, "計算式に誤りがあります"},
    {CALC_ERR_DIV_ZERO, "ゼロによる除算を行いました"},
    {CALC_ERR_PAREN, "括弧に関するエラー"},
    {CALC_ERR_MEMORY, "メモリ表現の誤り"},
    {CALC_ERR_ALLOC, "メモリ確保に失敗しました"},
    {CALC_ERR_TOO_MANY, "数値が多すぎます"},
    {CALC_ERR_EXPONENT, "指数部が不当です"},
    {CALC_ERR_ARGS, "関数の引数に問題があります"},
    {CALC_ERR_CALL, "不正な関数呼び出し"},
    {CALC_ERR_OVERFLOW, "オーバーフローしました"},
    {CALC_ERR_TOO_LONG, "数値が長すぎます"},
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
    return QString::fromUtf8(messages[static_cast<std::size_t>(-code - 1)].text);
}

bool undefinedAtPoint(int32_t code) {
    return code == CALC_ERR_DIV_ZERO || code == CALC_ERR_CALL || code == CALC_ERR_OVERFLOW;
}

QString ErrorMessage(int funcNo, int32_t code) {
    return QStringLiteral("関数") + QString::number(funcNo + 1) + QStringLiteral(" -> ") +
           engineMessage(code);
}

}  // namespace plotter
