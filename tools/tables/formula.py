"""Table formulas as the game evaluates them, for balance reports and checks.

A formula is an arithmetic text with "{0}" for the value it transforms. The game evaluates it
as an XPath 1.0 number expression; the formulas written here only use numbers, + - * /,
parentheses and floor/ceiling/round, which Python evaluates the same way.
"""

import math
import re
import struct

_ALLOWED = re.compile(r"^[0-9.+\-*/() ]*$")


def narrowed(value):
    """The nearest 32-bit float, as the game stores float results."""
    return struct.unpack("f", struct.pack("f", value))[0]


def format_float(value):
    """A float as the game puts it into "{0}": at most seven significant digits, no exponent."""
    text = "%.7g" % value
    if "e" in text or "E" in text:
        text = ("%.7f" % value).rstrip("0").rstrip(".")
    return text


def evaluate(formula, value):
    """The formula with value in every "{0}", evaluated as a double."""
    if isinstance(value, int):
        text = formula.replace("{0}", str(value))
    else:
        text = formula.replace("{0}", format_float(value))
    probe = text.replace("floor", "").replace("ceiling", "").replace("round", "")
    if not _ALLOWED.match(probe):
        raise ValueError("formula %r does not stay within numbers and operators" % formula)
    py = text.replace("ceiling", "math.ceil").replace("floor", "math.floor")
    py = py.replace("round", "_xpath_round")
    try:
        return float(eval(py, {"math": math, "_xpath_round": _xpath_round, "__builtins__": {}}))
    except ZeroDivisionError:
        return math.inf


def _xpath_round(x):
    return math.floor(x + 0.5)


def rounded(x):
    """Nearest int, halves to even (the game's rounded conversion)."""
    if not math.isfinite(x):
        raise ValueError("not a finite number: %r" % x)
    return int(round(x))


def truncated(x):
    if not math.isfinite(x):
        raise ValueError("not a finite number: %r" % x)
    return int(x)


def chain_rounded(base, formula, level):
    """Value at a level: the base with the formula applied level - 1 times, rounded each step."""
    value = base
    for _ in range(level - 1):
        value = rounded(evaluate(formula, value))
    return value


def chain_truncated(base, formula, level):
    value = base
    for _ in range(level - 1):
        value = truncated(evaluate(formula, value))
    return value


def chain_float(base, formula, level):
    value = narrowed(base)
    for _ in range(level - 1):
        value = narrowed(evaluate(formula, value))
    return value


def series(start, formula, level):
    """ProbalilityCalculate: the formula applied level times to the start value, as floats."""
    value = narrowed(start)
    for _ in range(level):
        value = narrowed(evaluate(formula, value))
    return value


def cost_of_level(cost_init, cost_formula, level):
    """EXP price of going from `level` to `level` + 1 (truncated chain from CostInit)."""
    return chain_truncated(cost_init, cost_formula, level)


def total_cost(cost_init, cost_formula, from_level, to_level):
    """EXP to raise a level from from_level to to_level."""
    return sum(cost_of_level(cost_init, cost_formula, lv) for lv in range(from_level, to_level))
