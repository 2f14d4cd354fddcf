#!/usr/bin/env python3
"""Writes large_degree_tails.h: reference tails of the t, chi-square and F
distributions for degrees of freedom past 10,000, for the engine's tests.

Run by hand (it needs mpmath: Debian's python3-mpmath); the tests read only the
header it writes, so they never need mpmath themselves:
    python3 engine/tests/reference/large_degree_tails.py > engine/tests/reference/large_degree_tails.h

Every value comes from mpmath's tanh-sinh quadrature of the density in the
distribution's own variable, at 40 significant digits, with the normalising
constants from mpmath's log-gamma: a method apart from the engine's, so the
two do not share a blind spot. The tail that does not hold the centre is
integrated, the other is 1 minus it. The point of each row is a double and is
used exactly as that double.
"""
import sys

import mpmath as mp

mp.mp.dps = 40
# Quadrature pieces per tail and the reach of the tail, in standard deviations.
REACH = 60


def pieces(start, step, count, end):
    """Breakpoints start, start + step, ... (count of them), then end."""
    points = [start + i * step for i in range(count + 1)]
    points = [p for p in points if (p < end if step > 0 else p > end)]
    points.append(end)
    return points


def integrate(density, points):
    total = mp.mpf(0)
    for a, b in zip(points, points[1:]):
        lo, hi = (a, b) if a < b else (b, a)
        value, error = mp.quad(density, [lo, hi], error=True, maxdegree=12)
        if error > mp.mpf(10) ** -22 * max(1, abs(value)):
            raise RuntimeError("quadrature did not settle: %s on [%s, %s]" % (error, lo, hi))
        total += value
    return total


def t_tails(k, t):
    k = mp.mpf(k)
    t = mp.mpf(t)
    log_c = mp.loggamma((k + 1) / 2) - mp.loggamma(k / 2) - mp.log(k * mp.pi) / 2

    def density(v):
        return mp.exp(log_c - (k + 1) / 2 * mp.log1p(v * v / k))

    start = abs(t)
    # Beyond 60 units the density of t with more than 10,000 degrees is below e^-1800.
    beyond = integrate(density, pieces(start, mp.mpf(1), REACH, start + REACH))
    if t < 0:
        return beyond, 1 - beyond
    return 1 - beyond, beyond


def chi_square_tails(k, x):
    a = mp.mpf(k) / 2
    y = mp.mpf(x) / 2  # X/2 has the gamma density of shape a
    log_c = -mp.loggamma(a)

    def density(v):
        if v <= 0:
            return mp.mpf(0)
        return mp.exp(log_c + (a - 1) * mp.log(v) - v)

    sd = mp.sqrt(a)
    if y >= a:
        upper = integrate(density, pieces(y, sd, REACH, y + REACH * sd))
        return 1 - upper, upper
    lower = integrate(density, pieces(y, -sd, REACH, mp.mpf(0)))
    return lower, 1 - lower


def f_tails(m, n, f):
    # F <= f exactly when the beta variable of (m/2, n/2) is at most m f / (m f + n).
    p = mp.mpf(m) / 2
    q = mp.mpf(n) / 2
    f = mp.mpf(f)
    x = p * f / (p * f + q)
    log_c = mp.loggamma(p + q) - mp.loggamma(p) - mp.loggamma(q)

    def density(v):
        if v <= 0 or v >= 1:
            return mp.mpf(0)
        return mp.exp(log_c + (p - 1) * mp.log(v) + (q - 1) * mp.log1p(-v))

    def near_one(w):
        # v = 1 - w^2 with one degree in the denominator: (1 - v)^(-1/2) dv = -2 dw.
        return 2 * mp.exp(log_c + (p - 1) * mp.log1p(-w * w))

    def near_zero(w):
        # v = w^2 with one degree in the numerator: v^(-1/2) dv = 2 dw.
        return 2 * mp.exp(log_c + (q - 1) * mp.log1p(-w * w))

    c = p + q
    mean = p / c
    sd = mp.sqrt(p * q / (c * c * (c + 1)))
    # The density is infinite at an end whose parameter is 1/2; the last
    # piece then goes through the substitution that makes it smooth.
    if x >= mean:
        points = pieces(x, sd, REACH, mp.mpf(1))
        if q < 1:
            upper = integrate(density, points[:-1]) + integrate(near_one, [mp.sqrt(1 - points[-2]), 0])
        else:
            upper = integrate(density, points)
        return 1 - upper, upper
    points = pieces(x, -sd, REACH, mp.mpf(0))
    if p < 1:
        lower = integrate(density, points[:-1]) + integrate(near_zero, [mp.sqrt(points[-2]), 0])
    else:
        lower = integrate(density, points)
    return lower, 1 - lower


def as_double(v):
    return float(v)


LARGE = [10001, 10002, 65537, 1000000, 123456789, 2147483646, 2147483647]


def t_rows():
    for k in LARGE:
        for t in [-38.5, -9, -5, -3, -1.96, -1, -0.25, -1e-9, 0, 1e-9, 0.25, 1, 1.7, 1.8,
                  1.96, 2, 3, 5, 9, 38.5]:
            yield "t", (k,), as_double(t), t_tails(k, t)


def chi_square_rows():
    for k in LARGE:
        spread = mp.sqrt(2 * mp.mpf(k))
        points = [0.0, 1.0, 3.0 * k]
        for z in [-13, -9, -5, -3, -1.5, -0.5, -0.1, 0, 0.1, 0.5, 1.5, 3, 5, 9, 13]:
            points.append(as_double(k + z * spread))
        for x in points:
            yield "chi_square", (k,), x, chi_square_tails(k, x)


F_DEGREES = [
    (10001, 1), (1, 10001), (10001, 2), (2, 10001), (10001, 3), (3, 10001),
    (2147483647, 1), (1, 2147483647), (2147483647, 2), (2147483647, 4), (5, 2147483647),
    (2147483647, 100), (100, 2147483647), (10000, 2147483647), (2147483647, 10000),
    (10001, 10001), (10001, 10003), (2147483647, 2147483645), (2147483646, 2147483647),
    (1000000, 20000), (20000, 1000000), (65537, 2147483647),
]


def f_rows():
    for m, n in F_DEGREES:
        spread = mp.sqrt(mp.mpf(2) / m + mp.mpf(2) / n)
        points = [1.0, 1.0001]
        for z in [-9, -5, -3, -1, -0.3, 0.3, 1, 3, 5, 9]:
            points.append(as_double(mp.exp(z * spread)))
        for f in points:
            yield "f", (m, n), f, f_tails(m, n, f)


def literal(v):
    # Below the range of an extended-precision long double.
    if v < mp.mpf(10) ** -4900:
        return "0.0L"
    return mp.nstr(v, 25, min_fixed=1, max_fixed=0) + "L"


def main():
    out = sys.stdout
    out.write("// SPDX-License-Identifier: MIT\n")
    out.write("// Generated by large_degree_tails.py beside this file; do not edit.\n")
    out.write("// Tails of the t, chi-square and F distributions past 10,000 degrees of\n")
    out.write("// freedom, each to 25 digits: {family, degrees, point, lower, upper}.\n")
    out.write("#pragma once\n\n")
    out.write("namespace qv::test {\n\n")
    out.write("enum class Family { t, chi_square, f };\n\n")
    out.write("struct ReferenceTail {\n    Family family;\n    double degrees[2];\n")
    out.write("    double point;\n    long double lower;\n    long double upper;\n};\n\n")
    out.write("inline constexpr ReferenceTail kReferenceTails[] = {\n")
    for rows in (t_rows(), chi_square_rows(), f_rows()):
        for family, degrees, point, (lower, upper) in rows:
            second = degrees[1] if len(degrees) > 1 else 0
            out.write("    {Family::%s, {%d, %d}, %s, %s, %s},\n" % (
                family, degrees[0], second, repr(point), literal(lower), literal(upper)))
            out.flush()
    out.write("};\n\n}  // namespace qv::test\n")


if __name__ == "__main__":
    main()
