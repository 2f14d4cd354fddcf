/* SPDX-License-Identifier: MIT */
/*
 * Quorvex35: evaluates one 8-bit, NUL-terminated expression text to a double.
 *
 * Two entries: Quorvex takes a caller-owned request record; bQuorvex is the flat
 * form with plain arguments. Both return 0 (CALC_OK) or one negative result
 * code, and leave 0.0 as the result whenever the code is not 0.
 */
#ifndef QUORVEX35_H
#define QUORVEX35_H

#include <stddef.h>
#include <stdint.h>

/* The flat entry is stdcall on 32-bit Windows, where it is exported as
 * _bQuorvex@28; ELF knows no such convention, so elsewhere the macro is empty
 * and the exported name is plain bQuorvex. */
#if defined(_WIN32) && (defined(__i386__) || defined(_M_IX86))
#define QV_STDCALL __stdcall
#else
#define QV_STDCALL
#endif

#if defined(_WIN32)
#if defined(QUORVEX35_BUILD)
/* quorvex35.def alone names the DLL's exports: a dllexport here would add
 * bQuorvex@28, without the underscore, beside _bQuorvex@28. */
#define QV_API
#else
#define QV_API __declspec(dllimport)
#endif
#else
#define QV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The layout of this record (fields in this order, natural alignment) is part
 * of the interface. */
typedef struct CalcRequest {
    const char *text;    /* in: the expression */
    const char **cursor; /* working: set by the engine, meaningless after the call */
    int32_t depth;       /* working: open parentheses */
    double *memory;      /* in/out: registers A..Z (26 doubles), may be null */
    double x;            /* in: the variable x */
    double y;            /* in: the variable y */
    double value;        /* out: the result */
} CalcRequest;

enum CalcResult {
    CALC_OK = 0,
    CALC_ERR_SYNTAX = -1,
    CALC_ERR_DIV_ZERO = -2,
    CALC_ERR_PAREN = -3, /* also: the text nests deeper than 256 levels */
    CALC_ERR_MEMORY = -4,
    CALC_ERR_ALLOC = -5, /* no memory for the open levels of a deep text; else never */
    CALC_ERR_TOO_MANY = -6,
    CALC_ERR_EXPONENT = -7,
    CALC_ERR_ARGS = -8,
    CALC_ERR_CALL = -9,
    CALC_ERR_OVERFLOW = -10,
    CALC_ERR_TOO_LONG = -11
};

/* cdecl. A null request->text is taken as the flat form takes a null text:
 * code 0 and value 0.0, nothing evaluated. A null request returns
 * CALC_ERR_SYNTAX. */
QV_API int32_t Quorvex(CalcRequest *request);

/* stdcall on 32-bit Windows (28 bytes of arguments). text and result may be
 * null; memory may be null. */
QV_API int32_t QV_STDCALL bQuorvex(const char *text, double *memory, double x, double y,
                                   double *result);

#ifdef __cplusplus
}
#endif

#define QV_PTR_ (sizeof(void *))
#define QV_LAYOUT_OK_                                                                              \
    (offsetof(CalcRequest, text) == 0 && offsetof(CalcRequest, cursor) == QV_PTR_ &&               \
     offsetof(CalcRequest, depth) == 2 * QV_PTR_ &&                                                \
     offsetof(CalcRequest, memory) == (QV_PTR_ == 8 ? 24u : 12u) &&                                \
     offsetof(CalcRequest, x) == (QV_PTR_ == 8 ? 32u : 16u) &&                                     \
     offsetof(CalcRequest, y) == (QV_PTR_ == 8 ? 40u : 24u) &&                                     \
     offsetof(CalcRequest, value) == (QV_PTR_ == 8 ? 48u : 32u) &&                                 \
     sizeof(CalcRequest) == (QV_PTR_ == 8 ? 56u : 40u))
/* Checked where the language has a static assertion (C11, C++11); the header
 * itself asks for no more than C89 or C++98. */
#if defined(__cplusplus) &&                                                                        \
    (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
static_assert(QV_LAYOUT_OK_, "CalcRequest layout is part of the interface");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(QV_LAYOUT_OK_, "CalcRequest layout is part of the interface");
#endif
#undef QV_LAYOUT_OK_
#undef QV_PTR_

#endif /* QUORVEX35_H */
