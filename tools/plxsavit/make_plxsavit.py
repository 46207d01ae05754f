#!/usr/bin/env python3
"""Writes the smoothing coefficient file "Plxsavit.txt".

Six tables of 154 lines, one integer a line. In each table, lines 1-143 are the weights:
for distance d = 0..12 (centre first), the weight at that distance for each of the eleven
windows of 5, 7, ..., 25 points; lines 144-154 are the eleven divisors. The weight at
distance d is that of the point d places before the centre; a symmetric table uses it for
the point d places after as well, an antisymmetric one with the opposite sign.

Table 1 is the plain n-point mean. Tables 2-6 are least-squares (Savitzky-Golay) weights,
computed exactly in rational arithmetic and written in lowest terms:
  2 smoothing, quadratic/cubic       3 smoothing, quartic/quintic
  4 first derivative, quadratic      5 first derivative, cubic/quartic
  6 second derivative, quadratic/cubic

Usage: make_plxsavit.py [OUTPUT]  (default: data/Application Data/Plxsavit.txt)
"""
from fractions import Fraction
from math import factorial, gcd
import os
import sys

HALF_WIDTHS = range(2, 13)      # windows of 5 to 25 points
MAX_DISTANCE = 12


def inverse(matrix):
    """Exact Gauss-Jordan inverse of a square matrix of Fractions."""
    n = len(matrix)
    a = [row[:] + [Fraction(int(i == j)) for j in range(n)] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = next(r for r in range(col, n) if a[r][col] != 0)
        a[col], a[pivot] = a[pivot], a[col]
        p = a[col][col]
        a[col] = [v / p for v in a[col]]
        for r in range(n):
            if r != col and a[r][col] != 0:
                f = a[r][col]
                a[r] = [v - f * w for v, w in zip(a[r], a[col])]
    return [row[n:] for row in a]


def least_squares_weights(h, order, derivative):
    """Weights of points -h..h giving the derivative at the centre of the least-squares
    polynomial of the given order through them (unit spacing)."""
    points = range(-h, h + 1)
    size = order + 1
    normal = [[Fraction(sum(j ** (k + l) for j in points)) for l in range(size)] for k in range(size)]
    row = inverse(normal)[derivative]
    return {j: factorial(derivative) * sum(row[k] * j ** k for k in range(size)) for j in points}


def mean_weights(h):
    return {j: Fraction(1, 2 * h + 1) for j in range(-h, h + 1)}


def to_integers(weights):
    """Integer weights and divisor in lowest terms, divisor positive."""
    divisor = 1
    for w in weights.values():
        divisor = divisor * w.denominator // gcd(divisor, w.denominator)
    ints = {j: int(w * divisor) for j, w in weights.items()}
    common = divisor
    for v in ints.values():
        common = gcd(common, v)
    return {j: v // common for j, v in ints.items()}, divisor // common


TABLES = [
    lambda h: mean_weights(h),
    lambda h: least_squares_weights(h, 2, 0),
    lambda h: least_squares_weights(h, 4, 0),
    lambda h: least_squares_weights(h, 2, 1),
    lambda h: least_squares_weights(h, 4, 1),
    lambda h: least_squares_weights(h, 2, 2),
]


def table_lines(make):
    columns = [to_integers(make(h)) for h in HALF_WIDTHS]
    lines = []
    for d in range(0, MAX_DISTANCE + 1):
        for (ints, _), h in zip(columns, HALF_WIDTHS):
            lines.append(ints[-d] if d <= h else 0)
    lines.extend(divisor for _, divisor in columns)
    for v in lines:
        assert -2**31 < v < 2**31 - 1, v
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Application Data", "Plxsavit.txt")
    lines = []
    for make in TABLES:
        lines.extend(table_lines(make))
    assert len(lines) == 924
    with open(out, "w", newline="\n") as f:
        f.write("".join(f"{v}\n" for v in lines))


if __name__ == "__main__":
    main()
