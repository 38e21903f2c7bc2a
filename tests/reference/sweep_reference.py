#!/usr/bin/env python3
"""A second, independent implementation of the sweep table, for cross-checking carrier-sweep.

Written from the description of the calculation rather than from the C++ code: exact rational
arithmetic for reading the inputs (rounded to the 64-bit-significand extended format where the
program works in it), Python floats (IEEE doubles, the same C library exponential) for the
sweep, and Decimal for the number texts.

Usage: sweep_reference.py PROGRAM [CASES] [SEED]
Runs PROGRAM (carrier-sweep) on CASES random inputs plus fixed edge cases, with "." and ","
separators, and on CASES random (often damaged) result files with --open, and compares every
cell. Prints "N passed, M failed" and exits non-zero on a
mismatch.
"""
import math
import os
import random
import subprocess
import sys
import tempfile
from decimal import Decimal, ROUND_HALF_EVEN, localcontext
from fractions import Fraction

EXTENDED_BITS = 64
DOUBLE_BITS = 53
DOUBLE_MAX = Fraction(2) ** 1024 - Fraction(2) ** 971


def round_binary(value, bits, min_exponent):
    """Rounds a Fraction to `bits` significant bits, ties to even (subnormals below min_exponent)."""
    if value == 0:
        return Fraction(0)
    sign = -1 if value < 0 else 1
    magnitude = abs(value)
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exponent > magnitude:
        exponent -= 1
    exponent = max(exponent, min_exponent)
    unit = Fraction(2) ** (exponent - bits + 1)
    scaled = magnitude / unit
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole * unit


def to_extended(value):
    return round_binary(value, EXTENDED_BITS, -16382)


def to_double(value):
    rounded = round_binary(value, DOUBLE_BITS, -1022)
    if abs(rounded) > DOUBLE_MAX:
        raise OverflowError
    return float(rounded)


class NotANumber(Exception):
    pass


def parse_number(text, separator):
    """The number grammar of the input boxes; returns an exact Fraction rounded to extended."""
    position = 0
    n = len(text)
    while position < n and text[position] == " ":
        position += 1
    negative = False
    if position < n and text[position] in "+-":
        negative = text[position] == "-"
        position += 1
    digits = ""
    while position < n and text[position].isascii() and text[position].isdigit():
        digits += text[position]
        position += 1
    fraction_digits = ""
    has_separator = text.startswith(separator, position)
    if has_separator:
        position += len(separator)
        while position < n and text[position].isascii() and text[position].isdigit():
            fraction_digits += text[position]
            position += 1
    if not digits and not fraction_digits and not has_separator:
        raise NotANumber(text)
    exponent = 0
    if position < n and text[position] in "eE":
        position += 1
        exponent_negative = False
        if position < n and text[position] in "+-":
            exponent_negative = text[position] == "-"
            position += 1
        while position < n and text[position].isascii() and text[position].isdigit() and exponent < 500:
            exponent = exponent * 10 + int(text[position])
            position += 1
        if exponent_negative:
            exponent = -exponent
    while position < n and text[position] == " ":
        position += 1
    if position != n:
        raise NotANumber(text)
    mantissa = int(digits + fraction_digits or "0")
    value = Fraction(mantissa) * Fraction(10) ** (exponent - len(fraction_digits))
    if negative:
        value = -value
    value = to_extended(value)
    if abs(value) > Fraction(2) ** 16384:
        raise NotANumber(text)
    return value


K = 1.38e-23 / 1.602e-19
GAP = 1.12


def bounded_exp(x, overflows):
    if x >= 709.7822265625:
        overflows.append(x)
        return math.inf
    if x <= -708.39599609375:
        return 0.0
    return math.exp(x)


def checked(x):
    if math.isinf(x) or math.isnan(x):
        raise OverflowError
    return x


def sweep(ND1, NA1, ED, EA, overflows):
    conduction = 4.82e15 * math.pow(0.33, 1.5)
    valence = 4.82e15 * math.pow(0.55, 1.5)
    rows = []
    T = 10.0
    while T <= 1000.0:
        kT = K * T
        power = math.pow(T, 1.5)
        Nc, Nv = conduction * power, valence * power
        lo, hi = 0.0, GAP
        while True:
            EF = (hi + lo) * 0.5
            n = Nc * bounded_exp(checked(-(GAP - EF) / kT), overflows)
            p = Nv * bounded_exp(checked(-(EF - 0.0) / kT), overflows)
            acceptors = (1.0 / (1.0 + bounded_exp(checked((EA - EF) / kT), overflows))) * NA1
            donors = (1.0 / (1.0 + bounded_exp(checked(-(ED - EF) / kT), overflows))) * ND1
            if n + acceptors >= p + donors:
                hi = EF
            else:
                lo = EF
            if not hi - lo >= 1e-12:
                break
        rows.append((T, EF, n, p))
        T += 10.0
    return rows


def digits18(value):
    """(digit string of 18 significant digits, exponent of the first) of a positive float."""
    with localcontext() as context:
        context.prec = 18
        context.rounding = ROUND_HALF_EVEN
        rounded = +Decimal(value)
    sign, digit_tuple, exponent = rounded.as_tuple()
    text = "".join(map(str, digit_tuple)).ljust(18, "0")
    return text, exponent + len(digit_tuple) - 1


def keep(text, first, count):
    """Keeps `count` digits of an 18-digit run, half away from zero; returns (digits, first)."""
    count = min(count, len(text))
    if count < 0:
        return "", first
    kept = text[:count]
    if count < len(text) and text[count] >= "5":
        number = int(kept or "0") + 1
        if len(str(number)) > count:
            first += 1
        kept = str(number)
    return kept, first


def general(negative, text, first, separator):
    kept, first = keep(text, first, 15)
    kept = kept.rstrip("0") or "0"
    out = ("-" if negative else "") + kept[0]
    if len(kept) > 1:
        out += separator + kept[1:]
    return out + "E" + ("-" if first < 0 else "") + str(abs(first))


def format_number(pattern, value, separator):
    if math.isnan(value):
        return "NAN"
    if math.isinf(value):
        return "-INF" if value < 0 else "INF"
    negative = value < 0
    text, first = digits18(abs(value)) if value != 0 else ("0" * 18, 0)
    zero_value = value == 0
    if pattern == "0.00000E+00":
        if zero_value:
            return "0" + separator + "00000E+00"
        kept, first = keep(text, first, 6)
        kept = kept[:6]
        return (("-" if negative else "") + kept[0] + separator + kept[1:6] + "E" +
                ("-" if first < 0 else "+") + str(abs(first)).rjust(2, "0"))
    decimals = {"0000": 0, "0.###": 3}.get(pattern, 5)
    if zero_value:
        kept, kept_first = "", 0
    else:
        kept, kept_first = keep(text, first, first + 1 + decimals)
    is_zero = kept.strip("0") == ""
    if not is_zero and kept_first >= 18:
        return general(negative, text, first, separator)
    # the digit of each place from the top one down to 10^-decimals
    def digit_at(power):
        index = kept_first - power
        return kept[index] if 0 <= index < len(kept) else "0"
    top = 0 if is_zero else max(kept_first, 0)
    whole = "".join(digit_at(power) for power in range(top, -1, -1))
    sign = "-" if negative and not is_zero else ""
    if decimals == 0:
        return sign + whole.rjust(4, "0")
    fraction = "".join(digit_at(-k) for k in range(1, decimals + 1))
    if pattern == "0.###":
        fraction = fraction.rstrip("0")
        return sign + whole + (separator + fraction if fraction else "")
    return sign + whole + separator + fraction


def table_text(rows, separator):
    """What carrier-sweep prints of a table: the heading row and the data rows, tab-separated.
    Temperatures are whole, or shown with up to three decimals when one is not."""
    lines = ["T[K]\tEF(T)[eV]\tn(T)\tp(T)"]
    temperature = "0000" if all(T == math.floor(T) for T, _, _, _ in rows) else "0.###"
    for T, EF, n, p in rows:
        lines.append("\t".join((format_number(temperature, T, separator),
                                format_number("0.00000", EF, separator),
                                format_number("0.00000E+00", n, separator),
                                format_number("0.00000E+00", p, separator))))
    return "\n".join(lines) + "\n"


def plain_exp(x):
    """e^x as the C library gives it: infinity past the range, never an exception."""
    return math.inf if x > 709.78 else math.exp(x)


def non_neutral_notice(rows, ND1, NA1, ED, EA):
    """The notice after the table when a row's charges do not balance: p + N+ against n + N-, to
    a part in a million of the charges."""
    for T, EF, n, p in rows:
        kT = K * T
        donors = ND1 / (1 + plain_exp((EF - ED) / kT))
        acceptors = NA1 / (1 + plain_exp((EA - EF) / kT))
        charges = abs(p) + abs(donors) + abs(n) + abs(acceptors)
        if not abs((p + donors) - (n + acceptors)) <= 1e-6 * charges:
            return ("電荷中性でない行があります (最初は T = %d K、p + N⁺ ≠ n + N⁻)。"
                    "濃度と準位を確かめてください。\n" % T)
    return ""


def shortest_text(value, separator):
    """The shortest text that reads back to the double, in the shorter of the fixed and the
    scientific forms (fixed on a tie), with `separator` as the point: as std::to_chars gives it."""
    sign, digits, exponent = Decimal(repr(value)).normalize().as_tuple()
    digits = "".join(map(str, digits))
    point = len(digits) + exponent  # digits before the point
    if point <= 0:
        fixed = "0." + "0" * -point + digits
    elif point >= len(digits):
        fixed = digits + "0" * (point - len(digits))
    else:
        fixed = digits[:point] + "." + digits[point:]
    power = point - 1
    scientific = (digits[0] + ("." + digits[1:] if len(digits) > 1 else "") +
                  "e%s%02d" % ("-" if power < 0 else "+", abs(power)))
    text = fixed if len(fixed) <= len(scientific) else scientific
    return ("-" if sign else "") + text.replace(".", separator)


def negative_notice(ND1, NA1, separator):
    """The notice that the fixed model computed with a negative concentration (the first)."""
    for name, value in (("ND1", ND1), ("NA1", NA1)):
        if value < 0:
            return ("%s が負です (%s cm⁻³)。固定モデルはこの値のまま計算しますが、"
                    "表は物理的な結果ではありません。\n" % (name, shortest_text(value, separator)))
    return ""


def rounding_notice(rows, ND1, NA1, ED, EA):
    """The notice naming the temperatures where the balance rests on rounding: what moves the
    balance when EF moves by a kT (n + p and the part of each species that can still change its
    charge) is below 16 roundings of the larger total."""
    lost = []
    for T, EF, n, p in rows:
        kT = K * T
        donors = ND1 / (1 + plain_exp((EF - ED) / kT))
        acceptors = NA1 / (1 + plain_exp((EA - EF) / kT))
        sensitivity = (n + p + abs(donors) * (1 / (1 + plain_exp((ED - EF) / kT))) +
                       abs(acceptors) * (1 / (1 + plain_exp((EF - EA) / kT))))
        totals = max(abs(p + donors), abs(n + acceptors))
        if sensitivity < 16 * sys.float_info.epsilon * totals:
            lost.append(T)
    if not lost:
        return ""
    return ("T = %d K から %d K では電荷の釣り合いが丸め誤差に埋もれています (ドナーとアクセプタの"
            "電荷が総量の丸めの範囲で打ち消し合っています)。ここの EF, n, p は正確ではありません。\n"
            % (lost[0], lost[-1]))


def error_box_text(message):
    if message and ord(message[-1]) > 0x2E:
        message += "."
    return message


def expected(inputs, separator):
    """(stdout, stderr, status) that carrier-sweep must give."""
    dED1, ND1, dEA1, NA1 = inputs
    overflows = []
    try:
        values = {}
        for name, text in (("ND1", ND1), ("NA1", NA1), ("dED1", dED1), ("dEA1", dEA1)):
            values[name] = parse_number(text, separator)
            if name == "ND1":
                nd = to_double(values[name])
            elif name == "NA1":
                na = to_double(values[name])
            elif name == "dED1":
                ed = to_double(to_extended(to_extended(Fraction(112, 100)) -
                                           to_extended(to_extended(Fraction(1, 1000)) * values[name])))
            else:
                ea = to_double(to_extended(to_extended(Fraction(1, 1000)) * values[name]))
        rows = sweep(nd, na, ed, ea, overflows)
    except NotANumber as error:
        return "", error_box_text("'%s' は浮動小数点数ではありません" % error.args[0]) + "\n", 1
    except OverflowError:
        # Overflow reports of the exponential come before the error that ends the run.
        return "", ("exp: OVERFLOW error\n" * len(overflows) +
                    error_box_text("浮動小数点数のオーバーフロー") + "\n"), 1
    return (table_text(rows, separator),
            "exp: OVERFLOW error\n" * len(overflows) + non_neutral_notice(rows, nd, na, ed, ea) +
            negative_notice(nd, na, separator) + rounding_notice(rows, nd, na, ed, ea), 0)


def read_result_file(data):
    """The values of the data rows a result file loads into, or None when it cannot load."""
    data = data.replace(b"\r", b"")
    if b"\x1a" in data:
        data = data[:data.index(b"\x1a")]
    position = 0
    failed = False

    def read():
        nonlocal position, failed
        if failed:
            return None
        while position < len(data) and data[position:position + 1] in (b" ", b"\t", b"\n", b"\v", b"\f"):
            position += 1
        start = position
        if data[position:position + 1] in (b"+", b"-"):
            position += 1
        digits = point = False
        while position < len(data):
            c = data[position:position + 1]
            if c.isdigit():
                digits = True
            elif c == b"." and not point:
                point = True
            else:
                break
            position += 1
        if not digits:
            failed = True
            return None
        if data[position:position + 1] in (b"e", b"E"):
            position += 1
            if data[position:position + 1] in (b"+", b"-"):
                position += 1
            exponent_start = position
            while data[position:position + 1].isdigit():
                position += 1
            if position == exponent_start:
                failed = True
                return None
        text = data[start:position].decode("ascii")
        # A number text longer than 4096 bytes, or one beyond the double range, is a failed read.
        value = float(text) if len(text) <= LONGEST_NUMBER_TEXT else math.inf
        if math.isinf(value):
            failed = True
            return None
        return value

    def runs_on():
        """Whether the number just read is followed by a character that separates nothing."""
        return position < len(data) and data[position:position + 1] not in (
            b" ", b"\t", b"\n", b"\v", b"\f")

    # The first number glued to the next one read (the columns after it shift); one glued to
    # characters that no number begins with is the failed read itself.
    values = [None] * 4
    rows = []
    short_read = run_on = cut = None
    last_ran_on = False
    for row in range(1, 101):
        for i in range(4):
            value = read()
            if value is not None:
                values[i] = value
                last_ran_on = False
                if position == len(data):
                    cut = (row, i)
                elif run_on is None and runs_on():
                    run_on = (row, i)
                    last_ran_on = True
            elif row == 1:
                return None, None, None, None
            elif short_read is None:
                short_read = (row, i)
                if last_ran_on:
                    run_on = None
        rows.append(tuple(values))
    return rows, short_read, run_on, cut


COLUMN_NAMES = ["T[K]", "EF(T)[eV]", "n(T)", "p(T)"]
LONGEST_NUMBER_TEXT = 4096


def expected_open(data, path, separator):
    rows, short_read, run_on, cut = read_result_file(data)
    if rows is None:
        message = "'%s' の先頭から T, EF(T), n(T), p(T) の 4 つの数値を読み取れません" % path
        return "", error_box_text(message) + "\n", 1
    notice = ""
    if short_read is not None:
        notice = ("'%s' の %d 行目 %s から読み取れませんでした。以降の行は直前の値の繰り返しです。"
                  % (path, short_read[0], COLUMN_NAMES[short_read[1]]))
    if run_on is not None:
        notice += ("'%s' の %d 行目 %s の数値の後に、空白も改行もなく文字が続いています。"
                   "以降の列はずれているかもしれません。" % (path, run_on[0], COLUMN_NAMES[run_on[1]]))
    if cut is not None:
        notice += ("'%s' は %d 行目 %s の数値の直後で終わっています。この数値は途中で切れているかもしれ"
                   "ません。" % (path, cut[0], COLUMN_NAMES[cut[1]]))
    if notice:
        notice += "\n"
    return table_text(rows, separator), notice, 0


def random_file(rng):
    """A result file as the program writes it, then damaged in some of the ways files are."""
    lines = []
    for row in range(rng.randint(0, 110)):
        numbers = [rng.choice(["%g" % rng.uniform(-2000, 2000), "%ge%d" % (rng.uniform(1, 10), rng.randint(-330, 330)),
                               "%d" % rng.randint(0, 1000), "%.3e" % rng.uniform(-1, 1)])
                   for _ in range(rng.choice([4, 4, 4, 3, 5, 2]))]
        lines.append(" ".join(numbers) + " " + rng.choice(["\r\n", "\n", "\r\n", " "]))
    data = bytearray("".join(lines).encode("ascii"))
    for _ in range(rng.choice([0, 0, 1, 2, 5])):
        if data:
            position = rng.randrange(len(data))
            data[position:position] = rng.choice([b"x", b",", b"\x1a", b"\r", b"..", b"e", b"+-", b"1e400", b"\t", b"\x00", b".", b"-",
                                                         b"7" * 4096, b"7" * 4097])
    return bytes(data)


def random_text(rng, separator):
    choice = rng.random()
    if choice < 0.15:
        return rng.choice(["0", "-0", "39", "1e16", " 45 ", "+.5", "5.", ".", "1e", "abc", "1e400",
                           "-1e20", "1e5000", "", "1 0", "2e308", "1e310"])
    mantissa = "%.*f" % (rng.randint(0, 6), rng.uniform(0, 10))
    mantissa = mantissa.replace(".", separator)
    sign = rng.choice(["", "", "-", "+"])
    if rng.random() < 0.5:
        return sign + mantissa
    return sign + mantissa + rng.choice(["e", "E"]) + str(rng.randint(-30, 30))


def matches(arguments, want, case):
    """Runs the program; whether its output, errors and status are `want`. Shows a mismatch."""
    got = subprocess.run(arguments, capture_output=True, text=True)
    if (got.stdout, got.stderr, got.returncode) == want:
        return True
    print("MISMATCH " + case)
    for row, (a, b) in enumerate(zip(got.stdout.splitlines(), want[0].splitlines())):
        if a != b:
            print("  row %d: program %r, reference %r" % (row, a, b))
            break
    if got.stderr != want[1] or got.returncode != want[2]:
        print("  status %r/%r, stderr %r / %r" % (got.returncode, want[2], got.stderr[:200],
                                               want[1][:200]))
    return False


def main():
    program = sys.argv[1]
    cases = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 20261215)
    inputs = [("39", "1e16", "45", "1e10"), ("39", "0", "45", "0"), ("510", "1e16", "45", "1e10"),
              ("1100", "1e16", "1100", "1e10"), ("39", "-1e20", "45", "1e10"),
              ("39", "1e16", "45", "-1e20"), ("x", "abc", "45", "1e10"),
              ("39", "1e16", "45", "1e400"), ("39", "1e16", "1100", "1e18"),
              ("60", "1e15", "30", "5e17"), ("2e308", "1e16", "45", "1e10")]
    for _ in range(cases):
        inputs.append(tuple(random_text(rng, ".") for _ in range(4)))
    passed = failed = 0
    for separator in (".", ","):
        for case in inputs:
            if separator == ",":
                case = tuple(text.replace(".", ",") for text in case)
            want = expected(case, separator)
            arguments = [program, "--separator", separator, "--dED1", case[0], "--ND1", case[1],
                         "--dEA1", case[2], "--NA1", case[3]]
            if matches(arguments, want, "separator %r inputs %r" % (separator, case)):
                passed += 1
            else:
                failed += 1
    with tempfile.TemporaryDirectory() as folder:
        for index in range(cases):
            separator = "." if index % 2 == 0 else ","
            path = os.path.join(folder, "result%d.txt" % index)
            data = random_file(rng)
            with open(path, "wb") as file:
                file.write(data)
            want = expected_open(data, path, separator)
            if matches([program, "--separator", separator, "--open", path], want,
                       "opening %r" % data[:200]):
                passed += 1
            else:
                failed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
