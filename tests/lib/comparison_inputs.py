"""The one list of inputs that kelbrin-solve must answer with the same bytes
on every target as on x86-64 Linux (comparison.py): the fixed cases below, as
data, and random ones drawn by the generators from one seed, so that the list
is the same on every run."""

import dataclasses
import random

SEED = 20261215


@dataclasses.dataclass
class Batch:
    """Commands that share one invocation's options and locale. All of them go
    through one `--batch` process; `singles` also run one process each, for what
    only a single command shows: the arguments as the process gets them, stderr
    and the exit status."""
    options: list
    locale: str
    commands: list
    singles: list


# The fixed cases ------------------------------------------------------------

PUZZLES = [
    ["sajt"], ["viztarozo"], ["kagylok"],
    ["sajt", "Edit2=0"], ["sajt", "Edit2=0", "Edit1=0"], ["sajt", "Edit2=1e-2500"],
    ["sajt", "Edit3=1e4932"], ["sajt", "Edit3=1e10"], ["sajt", "Edit3=12a"], ["sajt", "Edit1= 1,5"],
    ["sajt", "Edit4=1"], ["nincs"], ["parse"],
    ["viztarozo", "Edit5=1", "Edit6=1", "Edit7=5"], ["viztarozo", "Edit10=0"],
    ["viztarozo", "Edit13=100", "Edit10=0"],
    ["viztarozo", "Edit5=1e2000", "Edit6=1e2000", "Edit7=1e2000", "Edit8=1e2000"],
    ["viztarozo", "Edit5=1e-2000", "Edit6=1e-2000", "Edit7=1e-2000", "Edit8=1e-2000"],
]
EDIT14_TEXTS = ["10", "55", "5050", "100", "0", "7.874999999999999999", "-1", "-0.125", "1e4932", "1e-4950",
                "9e37", "árvíztűrő"]
PARSE_TEXTS = [
    "12", "  12  ", "+12", "-12", "00000000000000000000001", "5.", ".5", ".", "-.", "1e", "1e+",
    "1E-", "1E+3", "1e0000000000000000003", "1e4932", "1e-4999", "0." + "0" * 120 + "1e-4999",
    "3.90765682808141E-26", "123456789012345678901234567890", "1,5", "", "   ", "+", "-", "E3",
    "1.2e4932", "1e4933", "1e5000", "1e-5000", "1" + "0" * 4933 + "e-4933",
    "1.18973149535723176502e4932", "3.64519953188247460253e-4951", "1.8225997659412373012e-4951",
    "3.36210314311209350626e-4932", "1\u066b5",
]
FORMATS = [["format", "0", "3FFF", "C000000000000000"], ["format", "2", "3FFF", "8000000000000000"],
           ["format", "0", "8000", "8000000000000000"], ["format", "0", "3FFF", "800000000000000"]]
ROUND_TEXTS = ["2.5", "3.5", "-2.5", "-0.5", "1.5", "9223372036854775807", "9.22337203685477e18",
               "9.22337203685478e18", "-9.22337203685478e18", "-9223372036854775808", "1e19"]
# A few commands of each kind, run under every set of options.
FEW = [["sajt"], ["viztarozo", "Edit5=1,5", "Edit6=2,25"], ["kagylok", "Edit14=7,5"], ["parse", "1.5"],
       ["format", "0", "3FFF", "C000000000000000"], ["format", "0", "3FF0", "FFFFFFFFFFFFFFFF"]]
# Commands that fail, each in its own way.
FAILING = [["sajt", "Edit2=0"], ["viztarozo", "Edit10=0"], ["kagylok"], ["parse", "1\u066b5"], ["nincs"],
           ["format", "2", "3FFF", "8000000000000000"], ["sajt", "Edit4=1"]]


# The generators -------------------------------------------------------------


def digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def number_text(rng):
    """A decimal text: few or many digits, exponents across the whole range and at its edges."""
    mantissa = digits(rng, rng.randint(1, 25))
    if rng.random() < 0.6:
        point = rng.randint(0, len(mantissa))
        mantissa = mantissa[:point] + "." + mantissa[point:]
    exponent = rng.choice([rng.randint(-30, 30), rng.randint(-5000, 5000),
                           rng.randint(4925, 4935), -rng.randint(4925, 4975)])
    sign = rng.choice(["", "", "-", "+"])
    return f"{sign}{mantissa}e{exponent}"


def bits_args(rng):
    """format's S EEEE MMMMMMMMMMMMMMMM: normal, edge, subnormal and special patterns."""
    exponent = rng.choice([rng.randint(1, 0x7FFE), rng.randint(0x3FF0, 0x4040), rng.randint(0, 3),
                           rng.randint(0x7FFC, 0x7FFF)])
    significand = rng.getrandbits(64)
    if exponent != 0 and rng.random() < 0.95:
        significand |= 1 << 63
    return ["format", str(rng.randint(0, 1)), f"{exponent:04X}", f"{significand:016X}"]


def random_puzzles(rng):
    """Each puzzle with random inputs."""
    commands = []
    for _ in range(40):
        commands.append(["sajt"] + [f"Edit{i}={number_text(rng)}" for i in (1, 2, 3)])
        commands.append(["viztarozo"] + [f"Edit{i}={rng.uniform(0.1, 100):.{rng.randint(0, 19)}f}"
                                         for i in (5, 6, 7, 8, 10, 13)])
        commands.append(["kagylok", f"Edit14={number_text(rng)}"])
    return commands


def random_rounds(rng):
    """`round` of numbers about the 64-bit integers' range, halves and near halves."""
    return [["round", f"{rng.randint(-10**19, 10**19)}.{rng.choice(['5', '4999999999999', '50000001', ''])}"]
            for _ in range(60)]


def parses_with_mark(rng, mark, count):
    """COUNT random numbers to parse, written with the decimal mark MARK."""
    return [["parse", number_text(rng).replace(".", mark)] for _ in range(count)]


# The list -------------------------------------------------------------------


def comparison_inputs():
    rng = random.Random(SEED)
    plain = [*PUZZLES, *(["kagylok", f"Edit14={text}"] for text in EDIT14_TEXTS), *random_puzzles(rng),
             *(["parse", text] for text in PARSE_TEXTS)]
    plain += [["parse", number_text(rng)] for _ in range(200)]
    plain += [bits_args(rng) for _ in range(150)]
    plain += [*FORMATS, *(["round", text] for text in ROUND_TEXTS), *random_rounds(rng)]
    return [
        Batch([], "C.UTF-8", plain, FEW + FAILING),
        Batch(["--decimal-mark=,"], "C.UTF-8", parses_with_mark(rng, ",", 20) + FEW, FEW),
        Batch(["--decimal-mark=\u066b"], "C.UTF-8", parses_with_mark(rng, "\u066b", 5) + FEW, FEW),
        # The decimal mark of the user's locale: Hungarian writes ",".
        Batch([], "hu_HU.UTF-8", FEW + [["parse", "1,5"], ["round", "2,5"]], FEW),
    ]
