#!/usr/bin/env python3
"""Writes large_degree_tails.h: reference tails of the t, chi-square and F
distributions for the engine's tests, at degrees of freedom from 300 to
2^31 - 1: those the finite sums serve, those past 10,000, and F with one
count of each kind; beside them the far tails of the normal distribution and
of a few small counts, down to 1e-300 and below.

Run by hand (it needs mpmath: Debian's python3-mpmath); the tests read only the
header it writes, so they never need mpmath themselves:
    python3 engine/tests/reference/large_degree_tails.py > engine/tests/reference/large_degree_tails.h

Every value comes from mpmath's tanh-sinh quadrature of the density at 40
significant digits, with the normalising constants from mpmath's log-gamma (its
incomplete gamma and beta series do not converge at millions of degrees): a
method apart from the engine's, so the two do not share a blind spot. The tail
that does not hold the centre is integrated, in pieces of one standard unit or
less out to where the density has fallen by e^-120, each piece relative to the
density at the point, so that a tail of 1e-300 has its 40 digits as one of 0.5
has; the other tail is 1 minus it. The point of each row is a double and is
used exactly as that double.

Below 300 degrees, where a tail far out falls as a power and the pieces would
not end, the values come from mpmath's incomplete gamma and beta functions
(hypergeometric series, which converge at such counts) and the normal tails
from its complementary error function, each tail computed on its own side
rather than as 1 minus the other.
"""
import sys

import mpmath as mp

mp.mp.dps = 40


def integrate(log_density, points):
    """The integral of exp(log_density) over the pieces between the points.

    Each piece is integrated as the density over its value at the first point,
    so that a tail far out, many powers of ten below 1, is held to the same
    relative accuracy as one near the centre."""
    top = log_density(points[0])
    if top == mp.ninf:
        top = max(log_density(v) for v in points)
    total = mp.mpf(0)
    for a, b in zip(points, points[1:]):
        lo, hi = (a, b) if a < b else (b, a)
        value, error = mp.quad(lambda v: mp.exp(log_density(v) - top), [lo, hi], error=True,
                               maxdegree=12)
        total += value
        if error > mp.mpf(10) ** -28 * max(total, value):
            raise RuntimeError("quadrature did not settle: %s on [%s, %s]" % (error, lo, hi))
    return total * mp.exp(top)


def pieces_out(start, unit, direction, end, log_density):
    """Breakpoints from start towards end (None: no end), one standard unit
    apart, or less far out where the density falls fast, until the density
    has fallen by e^-120 (far below 40 digits of the tail) or the end."""
    top = log_density(start)
    points = [start]
    v = start
    while True:
        slope = abs(log_density(v + direction * unit / 100) - log_density(v)) * 100
        step = unit * min(1, 2 / slope) if mp.isfinite(slope) and slope > 0 else unit
        v = v + direction * step
        if end is not None and (v - end) * direction >= 0:
            points.append(end)
            return points
        points.append(v)
        if log_density(v) < top - 120:
            return points


def t_tails(k, t):
    k = mp.mpf(k)
    t = mp.mpf(t)
    log_c = mp.loggamma((k + 1) / 2) - mp.loggamma(k / 2) - mp.log(k * mp.pi) / 2

    def log_density(v):
        return log_c - (k + 1) / 2 * mp.log1p(v * v / k)

    start = abs(t)
    sd = mp.sqrt(k / (k - 2)) if k > 2 else mp.mpf(1)
    beyond = integrate(log_density, pieces_out(start, sd, 1, None, log_density))
    if t < 0:
        return beyond, 1 - beyond
    return 1 - beyond, beyond


def chi_square_tails(k, x):
    a = mp.mpf(k) / 2
    y = mp.mpf(x) / 2  # X/2 has the gamma density of shape a
    log_c = -mp.loggamma(a)

    def log_density(v):
        if v <= 0:
            return mp.ninf
        return log_c + (a - 1) * mp.log(v) - v

    sd = mp.sqrt(a)
    if y >= a:
        upper = integrate(log_density, pieces_out(y, sd, 1, None, log_density))
        return 1 - upper, upper
    if y == 0:
        return mp.mpf(0), mp.mpf(1)
    lower = integrate(log_density, pieces_out(y, sd, -1, mp.mpf(0), log_density))
    return lower, 1 - lower


def f_tails(m, n, f):
    # F <= f exactly when the beta variable of (m/2, n/2) is at most m f / (m f + n).
    p = mp.mpf(m) / 2
    q = mp.mpf(n) / 2
    f = mp.mpf(f)
    x = p * f / (p * f + q)
    log_c = mp.loggamma(p + q) - mp.loggamma(p) - mp.loggamma(q)

    def log_density(v):
        if v <= 0 or v >= 1:
            return mp.ninf
        return log_c + (p - 1) * mp.log(v) + (q - 1) * mp.log1p(-v)

    def near_one(w):
        # v = 1 - w^2 with one degree in the denominator: (1 - v)^(-1/2) dv = -2 dw.
        return mp.log(2) + log_c + (p - 1) * mp.log1p(-w * w)

    def near_zero(w):
        # v = w^2 with one degree in the numerator: v^(-1/2) dv = 2 dw.
        return mp.log(2) + log_c + (q - 1) * mp.log1p(-w * w)

    c = p + q
    mean = p / c
    sd = mp.sqrt(p * q / (c * c * (c + 1)))
    # The density is infinite at an end whose parameter is 1/2; the last
    # piece then goes through the substitution that makes it smooth.
    if x == 0:
        return mp.mpf(0), mp.mpf(1)
    if x >= mean:
        points = pieces_out(x, sd, 1, mp.mpf(1), log_density)
        if q < 1 and points[-1] == 1:
            upper = (integrate(log_density, points[:-1]) if len(points) > 2 else 0) + \
                integrate(near_one, [mp.sqrt(1 - points[-2]), mp.mpf(0)])
        else:
            upper = integrate(log_density, points)
        return 1 - upper, upper
    points = pieces_out(x, sd, -1, mp.mpf(0), log_density)
    if p < 1 and points[-1] == 0:
        lower = (integrate(log_density, points[:-1]) if len(points) > 2 else 0) + \
            integrate(near_zero, [mp.sqrt(points[-2]), mp.mpf(0)])
    else:
        lower = integrate(log_density, points)
    return lower, 1 - lower


def small_count_tails(family, degrees, point):
    """Both tails at a count below 300 by mpmath's special functions, each
    tail from its own side."""
    v = mp.mpf(point)
    if family == "normal":
        return mp.ncdf(v), mp.ncdf(-v)
    if family == "t":
        k = mp.mpf(degrees[0])
        beyond = mp.betainc(k / 2, mp.mpf(1) / 2, 0, k / (k + v * v), regularized=True) / 2
        return (beyond, 1 - beyond) if v < 0 else (1 - beyond, beyond)
    if family == "chi_square":
        a = mp.mpf(degrees[0]) / 2
        return (mp.gammainc(a, 0, v / 2, regularized=True),
                mp.gammainc(a, v / 2, mp.inf, regularized=True))
    p = mp.mpf(degrees[0]) / 2
    q = mp.mpf(degrees[1]) / 2
    x = p * v / (p * v + q)
    y = q / (p * v + q)
    try:
        return (mp.betainc(p, q, 0, x, regularized=True),
                mp.betainc(q, p, 0, y, regularized=True))
    except ValueError:
        # A series that does not settle near the centre of thousands of
        # degrees: the quadrature serves there.
        return f_tails(degrees[0], degrees[1], point)


def as_double(v):
    return float(v)


LARGE = [10001, 10002, 65537, 1000000, 123456789, 2147483646, 2147483647]
# Counts the finite sums serve, both parities, up to the switch.
SUMMED = [300, 301, 2441, 9999, 10000]


def t_rows():
    for k in SUMMED + LARGE:
        for t in [-38.5, -9, -5, -3, -1.96, -1, -0.25, -1e-9, 0, 1e-9, 0.25, 1, 1.7, 1.8,
                  1.96, 2, 3, 5, 9, 38.5]:
            yield "t", (k,), as_double(t), t_tails(k, t)


def chi_square_rows():
    for k in SUMMED + LARGE:
        spread = mp.sqrt(2 * mp.mpf(k))
        points = [0.0, 1.0, 3.0 * k]
        for z in [-13, -9, -5, -3, -1.5, -0.5, -0.1, 0, 0.1, 0.5, 1.5, 3, 5, 9, 13]:
            # Far below the centre of a few hundred degrees lies no point.
            if k + z * spread > 0:
                points.append(as_double(k + z * spread))
        for x in points:
            yield "chi_square", (k,), x, chi_square_tails(k, x)


F_DEGREES = [
    (10001, 1), (1, 10001), (10001, 2), (2, 10001), (10001, 3), (3, 10001),
    (2147483647, 1), (1, 2147483647), (2147483647, 2), (2147483647, 4), (5, 2147483647),
    (2147483647, 100), (100, 2147483647), (10000, 2147483647), (2147483647, 10000),
    (10001, 10001), (10001, 10003), (2147483647, 2147483645), (2147483646, 2147483647),
    (1000000, 20000), (20000, 1000000), (65537, 2147483647),
    # One count small, of either parity, the other large: the worst of the
    # former continued fraction first.
    (2440, 1635448409), (1635448409, 2440), (7, 10001), (123457, 2), (1, 123457),
    (300, 2147483647), (2147483647, 301), (5001, 65537), (9999, 2147483646), (10000, 10001),
    (10001, 9999), (2441, 10007),
    # Both counts summed, each parity pair, with the points where a power in
    # the sums underflows although the tail is an ordinary number.
    (300, 300), (301, 9999), (3000, 3000), (1000, 5000), (5000, 1000), (7329, 3278),
    (6894, 1371), (9999, 9998), (9998, 9999), (2441, 301), (600, 9998), (10000, 10000),
]
# Points of particular counts, beside the spread of every row.
F_POINTS = {(2440, 1635448409): [1.0068], (7329, 3278): [0.99927], (6894, 1371): [1.139],
            (9999, 9998): [0.97]}


def f_rows():
    for m, n in F_DEGREES:
        spread = mp.sqrt(mp.mpf(2) / m + mp.mpf(2) / n)
        points = [1.0, 1.0001] + F_POINTS.get((m, n), [])
        for z in [-9, -5, -3, -1, -0.3, 0.3, 1, 3, 5, 9]:
            points.append(as_double(mp.exp(z * spread)))
        for f in points:
            yield "f", (m, n), f, f_tails(m, n, f)


SMALL = [1, 2, 3, 4, 5, 10, 11, 51, 299]
# Pairs with a small count, and summed pairs far out on both sides.
SMALL_F = [(1, 1), (1, 2), (2, 1), (2, 2), (3, 5), (5, 3), (2, 3), (3, 2), (4, 7), (7, 4), (11, 51),
           (51, 10), (1, 299), (299, 1), (2, 299), (299, 298), (5, 9999), (9999, 5),
           (10000, 3), (301, 9999), (9999, 301), (9999, 9999), (2441, 300)]


def far_rows():
    """Far tails on both sides: the normal, and small counts of the others."""
    for z in [-38.4, -37.5, -30, -20, -10, -8, -6.5, -5.5, -5.01, -5, -4.99, -4, 4, 4.99, 5,
              5.01, 5.5, 6.5, 8, 10, 20, 30, 37.5, 38.4]:
        yield "normal", (0,), float(z), small_count_tails("normal", (0,), z)
    for k in SMALL:
        for t in [5, 9, 30, 1e3, 1e6, 1e12, 1e40, 1e100, 1e150]:
            for point in (-t, t):
                yield "t", (k,), float(point), small_count_tails("t", (k,), point)
        for x in [1e-300, 1e-100, 1e-20, 1e-8, 1e-3, 0.05 * k, 3.0 * k + 60, 5.0 * k + 150,
                  10.0 * k + 600, 1200.0 + 2 * k]:
            yield "chi_square", (k,), float(x), small_count_tails("chi_square", (k,), x)
    for m, n in SMALL_F:
        spread = mp.sqrt(mp.mpf(2) / m + mp.mpf(2) / n)
        points = [1e-200, 1e-60, 1e-12, 1e-5, 1e5, 1e12, 1e60, 1e200]
        for z in [-15, -12, -7, 7, 12, 15]:
            points.append(as_double(mp.exp(z * spread)))
        for f in points:
            lower, upper = small_count_tails("f", (m, n), f)
            # Past the double range on both sides there is nothing to check.
            if lower < mp.mpf(10) ** -4900 and upper < mp.mpf(10) ** -4900:
                continue
            yield "f", (m, n), float(f), (lower, upper)


def literal(v):
    # Below the range of an extended-precision long double.
    if v < mp.mpf(10) ** -4900:
        return "0.0L"
    return mp.nstr(v, 25, min_fixed=1, max_fixed=0) + "L"


def main():
    out = sys.stdout
    out.write("// SPDX-License-Identifier: MIT\n")
    out.write("// Generated by large_degree_tails.py beside this file; do not edit.\n")
    out.write("// Tails of the t, chi-square and F distributions from 300 degrees of\n")
    out.write("// freedom on, and far tails of the normal distribution and of small\n")
    out.write("// counts, each to 25 digits: {family, degrees, point, lower, upper}.\n")
    out.write("#pragma once\n\n")
    out.write("namespace qv::test {\n\n")
    out.write("enum class Family { t, chi_square, f, normal };\n\n")
    out.write("struct ReferenceTail {\n    Family family;\n    double degrees[2];\n")
    out.write("    double point;\n    long double lower;\n    long double upper;\n};\n\n")
    out.write("inline constexpr ReferenceTail kReferenceTails[] = {\n")
    for rows in (t_rows(), chi_square_rows(), f_rows(), far_rows()):
        for family, degrees, point, (lower, upper) in rows:
            second = degrees[1] if len(degrees) > 1 else 0
            out.write("    {Family::%s, {%d, %d}, %s, %s, %s},\n" % (
                family, degrees[0], second, repr(point), literal(lower), literal(upper)))
            out.flush()
    out.write("};\n\n}  // namespace qv::test\n")


if __name__ == "__main__":
    main()
