#!/usr/bin/env python3
"""Generates the circuit drawings of Kelvra as SVG files named by their number.

One schematic style for the whole suite: black 2 px lines on white, GOST-style symbols (rectangular
resistors, arc-hump inductors, three-bar ground), DejaVu Sans labels. Two-terminal elements are drawn
along an axis-aligned segment between two points, with their leads running to the ends, so a circuit
is written as a list of nodes and branches.

Usage: tools/drawings.py [output-folder]   (default: resources/drawings next to this script)
"""

import math
import os
import sys
from xml.sax.saxutils import escape

STROKE = 2
FONT = "DejaVu Sans, Liberation Sans, Arial, sans-serif"
LABEL_SIZE = 15
SMALL_SIZE = 12


class Drawing:
    def __init__(self, width, height, text_scale=1.0):
        """text_scale enlarges every text of a drawing that its window shows well below its own
        size, so that its labels stay readable there."""
        self.width = width
        self.height = height
        self.text_scale = text_scale
        self.parts = []

    # Primitives -----------------------------------------------------------------------------
    def line(self, *points, width=STROKE, dash=None):
        coords = " ".join(f"{x:g},{y:g}" for x, y in points)
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.parts.append(f'<polyline points="{coords}" fill="none" stroke="#000" '
                          f'stroke-width="{width}" stroke-linejoin="round"{extra}/>')

    def rect(self, x, y, w, h, fill="#fff", width=STROKE):
        self.parts.append(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}" '
                          f'stroke="#000" stroke-width="{width}"/>')

    def circle(self, x, y, r, fill="#fff", width=STROKE):
        self.parts.append(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}" stroke="#000" '
                          f'stroke-width="{width}"/>')

    def path(self, d, fill="none", width=STROKE):
        self.parts.append(f'<path d="{d}" fill="{fill}" stroke="#000" stroke-width="{width}" '
                          f'stroke-linejoin="round"/>')

    def text(self, x, y, s, size=LABEL_SIZE, anchor="middle", weight="normal", italic=False,
             color="#000"):
        """Writes s with its baseline at y."""
        style = ' font-style="italic"' if italic else ""
        size *= self.text_scale
        self.parts.append(f'<text x="{x:g}" y="{y:g}" font-family="{FONT}" font-size="{size:g}" '
                          f'text-anchor="{anchor}" font-weight="{weight}" fill="{color}"{style}>'
                          f'{escape(s)}</text>')

    def dot(self, x, y):
        self.circle(x, y, 3.2, fill="#000", width=1)

    def terminal(self, x, y):
        self.circle(x, y, 4)

    def phase_mark(self, x, y):
        """The dot that marks the start of a winding: all marked ends have the same polarity."""
        self.circle(x, y, 2.4, fill="#000", width=1)

    # Two-terminal elements along a segment ------------------------------------------------------
    def _segment(self, a, b, body_length):
        (x1, y1), (x2, y2) = a, b
        horizontal = y1 == y2
        length = abs(x2 - x1) if horizontal else abs(y2 - y1)
        cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
        half = body_length / 2
        if horizontal:
            s = 1 if x2 > x1 else -1
            self.line(a, (cx - s * half, cy))
            self.line((cx + s * half, cy), b)
        else:
            s = 1 if y2 > y1 else -1
            self.line(a, (cx, cy - s * half))
            self.line((cx, cy + s * half), b)
        assert length >= body_length, (a, b, body_length)
        return horizontal, cx, cy

    def _label(self, horizontal, cx, cy, label, offset, side):
        if not label:
            return
        size = LABEL_SIZE * self.text_scale
        if horizontal:
            y = cy - offset - 5 if side != "below" else cy + offset + size + 2
            self.text(cx, y, label)
        elif side == "left":
            self.text(cx - offset - 6, cy + 0.35 * size, label, anchor="end")
        else:
            self.text(cx + offset + 6, cy + 0.35 * size, label, anchor="start")

    def resistor(self, a, b, label=None, side=None):
        horizontal, cx, cy = self._segment(a, b, 36)
        if horizontal:
            self.rect(cx - 18, cy - 6, 36, 12)
        else:
            self.rect(cx - 6, cy - 18, 12, 36)
        self._label(horizontal, cx, cy, label, 6, side)

    def capacitor(self, a, b, label=None, side=None):
        horizontal, cx, cy = self._segment(a, b, 8)
        if horizontal:
            self.line((cx - 4, cy - 13), (cx - 4, cy + 13), width=2.6)
            self.line((cx + 4, cy - 13), (cx + 4, cy + 13), width=2.6)
        else:
            self.line((cx - 13, cy - 4), (cx + 13, cy - 4), width=2.6)
            self.line((cx - 13, cy + 4), (cx + 13, cy + 4), width=2.6)
        self._label(horizontal, cx, cy, label, 13, side)

    def inductor(self, a, b, label=None, side=None, humps=4, bulge=None):
        radius = 5
        length = humps * 2 * radius
        horizontal, cx, cy = self._segment(a, b, length)
        if horizontal:
            start = cx - length / 2
            sweep = 1 if bulge != "below" else 0
            d = f"M {start:g} {cy:g} " + " ".join(
                f"a {radius} {radius} 0 0 {sweep} {2 * radius} 0" for _ in range(humps))
        else:
            start = cy - length / 2
            sweep = 1 if bulge != "left" else 0
            d = f"M {cx:g} {start:g} " + " ".join(
                f"a {radius} {radius} 0 0 {sweep} 0 {2 * radius}" for _ in range(humps))
        self.path(d)
        self._label(horizontal, cx, cy, label, radius + 2, side)

    def diode(self, a, b, label=None, side=None, zener=False):
        """Anode at a, cathode at b."""
        horizontal, cx, cy = self._segment(a, b, 20)
        (x1, y1), (x2, y2) = a, b
        if horizontal:
            s = 1 if x2 > x1 else -1
            self.path(f"M {cx - s * 10:g} {cy - 10:g} L {cx + s * 10:g} {cy:g} L {cx - s * 10:g} "
                      f"{cy + 10:g} Z", fill="#fff")
            bar = [(cx + s * 10, cy - 10), (cx + s * 10, cy + 10)]
            if zener:
                bar = [(cx + s * 10 - s * 5, cy - 10), (cx + s * 10, cy - 10), (cx + s * 10, cy + 10)]
            self.line(*bar)
        else:
            s = 1 if y2 > y1 else -1
            self.path(f"M {cx - 10:g} {cy - s * 10:g} L {cx:g} {cy + s * 10:g} L {cx + 10:g} "
                      f"{cy - s * 10:g} Z", fill="#fff")
            bar = [(cx - 10, cy + s * 10), (cx + 10, cy + s * 10)]
            if zener:
                bar = [(cx - 10, cy + s * 10), (cx + 10, cy + s * 10), (cx + 10, cy + s * 10 - s * 5)]
            self.line(*bar)
        self._label(horizontal, cx, cy, label, 10, side)

    def ground(self, x, y, lead=12):
        """Ground symbol hanging by a lead from the rail point (x, y), a junction on that rail."""
        self.dot(x, y)
        self.line((x, y), (x, y + lead))
        y += lead
        self.line((x - 12, y), (x + 12, y))
        self.line((x - 7, y + 5), (x + 7, y + 5))
        self.line((x - 2.5, y + 10), (x + 2.5, y + 10))

    def opamp(self, x, y):
        """Triangle with its inverting input at (x, y - 15), its non-inverting input at (x, y + 15)
        and its output at (x + 70, y)."""
        self.path(f"M {x + 8:g} {y - 32:g} L {x + 8:g} {y + 32:g} L {x + 62:g} {y:g} Z", fill="#fff")
        self.line((x, y - 15), (x + 8, y - 15))
        self.line((x, y + 15), (x + 8, y + 15))
        self.line((x + 62, y), (x + 70, y))
        self.line((x + 13, y - 15), (x + 22, y - 15), width=1.6)
        self.line((x + 13, y + 15), (x + 22, y + 15), width=1.6)
        self.line((x + 17.5, y + 10.5), (x + 17.5, y + 19.5), width=1.6)

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n'
                f'<rect width="{self.width}" height="{self.height}" fill="#fff"/>\n')
        return head + "\n".join(self.parts) + "\n</svg>\n"


# Passive LC ladders ---------------------------------------------------------------------------
PASSIVE = {
    ("low", False): {3: 73, 5: 75, 7: 77, 9: 79},
    ("low", True): {5: 55, 7: 57, 9: 59},
    ("high", False): {3: 63, 5: 65, 7: 67, 9: 69},
    ("high", True): {5: 45, 7: 47, 9: 49},
}


def ladder(kind, cauer, order):
    """Elements EL1 ... ELn in the order the window numbers them.

    Low-pass: shunt capacitors at the odd positions, series inductors at the even ones (Cauer: a
    capacitor across each series inductor). High-pass: series capacitors at the odd positions, shunt
    inductors at the even ones (Cauer: each shunt inductor in series with a capacitor to ground)."""
    step, lead = 80, 50
    top, bottom = 80, 210
    items = []
    for k in range(1, order + 1):
        odd = k % 2 == 1
        shunt = odd if kind == "low" else not odd
        items.append(("shunt" if shunt else "series", f"EL{k}"))
    series_count = sum(1 for kind_, _ in items if kind_ == "series")
    d = Drawing(40 + lead + step * series_count + lead + 40, bottom + 40)
    x = 40
    d.terminal(x, top)
    d.terminal(x, bottom)
    d.text(x, top - 16, "Вход", size=SMALL_SIZE)
    x_in = x
    x += lead
    d.line((x_in + 4, top), (x, top))
    for kind_, label in items:
        if kind_ == "series":
            nx = x + step
            if kind == "high":
                d.capacitor((x, top), (nx, top), label)
            elif cauer:
                loop_top = top - 38
                d.dot(x + 16, top)
                d.dot(nx - 16, top)
                d.line((x, top), (x + 16, top))
                d.line((nx - 16, top), (nx, top))
                d.inductor((x + 16, top), (nx - 16, top), label, side="below")
                d.line((x + 16, top), (x + 16, loop_top))
                d.line((nx - 16, top), (nx - 16, loop_top))
                d.capacitor((x + 16, loop_top), (nx - 16, loop_top), label)
            else:
                d.inductor((x, top), (nx, top), label)
            x = nx
        else:
            d.dot(x, top)
            d.dot(x, bottom)
            if kind == "low":
                d.capacitor((x, top), (x, bottom), label, side="right")
            elif cauer:
                middle = (top + bottom) / 2 + 6
                d.inductor((x, top), (x, middle), label, side="right")
                d.capacitor((x, middle), (x, bottom), label, side="right")
            else:
                d.inductor((x, top), (x, bottom), label, side="right")
    x_out = x + lead
    d.line((x, top), (x_out - 4, top))
    d.terminal(x_out, top)
    d.terminal(x_out, bottom)
    d.text(x_out, top - 16, "Выход", size=SMALL_SIZE)
    d.line((x_in + 4, bottom), (x_out - 4, bottom))
    d.ground(x_in + 30, bottom)
    return d


# Active low- and high-pass filters ------------------------------------------------------------
ACTIVE_LOW = {2: 92, 3: 93, 4: 94, 5: 95, 6: 96}
ACTIVE_HIGH = {2: 82, 3: 83, 4: 84, 5: 85, 6: 86}
SECTIONS = {2: [2], 3: [3], 4: [2, 2], 5: [3, 2], 6: [2, 2, 2]}


def active_section(d, x, line_y, kind, order, first):
    """One single-op-amp ladder of the given order starting at x on the signal line.

    Low-pass: series resistors R, shunt capacitors C(first) ... to ground, the last capacitor from the
    inverting input to the output, a resistor R from the output back to the last ladder node and the
    bias resistor R1 at the non-inverting input. High-pass: every R and C exchanged; the bias resistor
    has the value of the feedback resistor. Returns the x of the section's output."""
    step = 72
    ground_y = line_y + 130
    series_name = "R" if kind == "low" else "C"
    shunt_letter = "C" if kind == "low" else "R"
    series = d.resistor if kind == "low" else d.capacitor
    shunt = d.capacitor if kind == "low" else d.resistor
    node_x = []
    for i in range(order - 1):
        series((x, line_y), (x + step, line_y), series_name)
        x += step
        d.dot(x, line_y)
        shunt((x, line_y), (x, ground_y), f"{shunt_letter}{first + i}", side="right")
        d.dot(x, ground_y)
        node_x.append(x)
    series((x, line_y), (x + step, line_y), series_name)
    x += step
    junction = x
    d.dot(junction, line_y)
    op_x = junction + 30
    d.line((junction, line_y), (op_x, line_y))
    d.opamp(op_x, line_y + 15)
    out_x = op_x + 70
    riser = out_x + 16
    end_x = out_x + 32
    d.line((out_x, line_y + 15), (end_x, line_y + 15))
    d.dot(riser, line_y + 15)
    feedback_name = f"{shunt_letter}{first + order - 1}"
    fb1 = line_y - 60
    d.line((junction, line_y), (junction, fb1))
    d.line((riser, line_y + 15), (riser, fb1))
    (d.capacitor if kind == "low" else d.resistor)((junction, fb1), (riser, fb1), feedback_name)
    d.dot(riser, fb1)
    fb2 = line_y - 120
    last = node_x[-1]
    d.line((last, line_y), (last, fb2))
    d.line((riser, fb1), (riser, fb2))
    back_name = "R" if kind == "low" else "C"
    (d.resistor if kind == "low" else d.capacitor)((last, fb2), (riser, fb2), back_name)
    bias_x = op_x - 15
    d.line((op_x, line_y + 30), (bias_x, line_y + 30))
    d.resistor((bias_x, line_y + 30), (bias_x, ground_y), "R1" if kind == "low" else feedback_name,
               side="left")
    d.dot(bias_x, ground_y)
    return end_x, ground_y


def active_filter(kind, order):
    line_y = 170
    sections = SECTIONS[order]
    d = Drawing(0, line_y + 165)
    x = 40
    d.terminal(x, line_y)
    d.text(x, line_y - 16, "Вход", size=SMALL_SIZE)
    x += 4
    d.line((x, line_y), (x + 16, line_y))
    x += 16
    first = 1
    for i, m in enumerate(sections):
        end_x, ground_y = active_section(d, x, line_y, kind, m, first)
        first += m
        # The next section starts on the output line of this one.
        x = end_x
        if i + 1 < len(sections):
            d.line((x, line_y + 15), (x + 10, line_y + 15), (x + 10, line_y), (x + 20, line_y))
            x += 20
        line_out = line_y + 15
    d.terminal(x + 4, line_out)
    d.text(x + 4, line_out + 24, "Выход", size=SMALL_SIZE)
    d.terminal(40, ground_y)
    d.line((44, ground_y), (x, ground_y))
    d.terminal(x + 4, ground_y)
    d.ground(70, ground_y)
    d.width = int(x + 40)
    return d


# Singles ---------------------------------------------------------------------------------------
def bandpass_mfb():
    """Multiple-feedback band-pass: R1 to the junction, R3 to ground, one C to the inverting input
    and one C to the output, R2 from the output to the inverting input, a resistor of the value R2
    at the non-inverting input. Drawn compact: its window shows it small."""
    y = 180
    ground_y = y + 110
    d = Drawing(470, ground_y + 35, text_scale=1.5)
    d.terminal(30, y)
    d.text(30, y - 16, "Вход", size=SMALL_SIZE)
    junction, inverting = 150, 250
    d.resistor((34, y), (junction, y), "R1")
    d.dot(junction, y)
    d.resistor((junction, y), (junction, ground_y), "R3", side="right")
    d.dot(junction, ground_y)
    d.capacitor((junction, y), (inverting, y), "C")
    d.dot(inverting, y)
    op_x = 290
    d.line((inverting, y), (op_x, y))
    d.opamp(op_x, y + 15)
    out_x = op_x + 70
    node = out_x + 24
    d.line((out_x, y + 15), (436, y + 15))
    d.dot(node, y + 15)
    d.line((inverting, y), (inverting, y - 58))
    d.line((node, y + 15), (node, y - 120))
    d.resistor((inverting, y - 58), (node, y - 58), "R2")
    d.line((junction, y), (junction, y - 120))
    d.capacitor((junction, y - 120), (node, y - 120), "C")
    d.dot(node, y - 58)
    bias_x = op_x - 15
    d.line((op_x, y + 30), (bias_x, y + 30))
    d.resistor((bias_x, y + 30), (bias_x, ground_y), "R2", side="left")
    d.dot(bias_x, ground_y)
    d.terminal(440, y + 15)
    d.text(440, y + 42, "Выход", size=SMALL_SIZE, anchor="end")
    d.terminal(30, ground_y)
    d.terminal(440, ground_y)
    d.line((34, ground_y), (436, ground_y))
    d.ground(60, ground_y)
    return d


def lc_parallel():
    d = Drawing(276, 192, text_scale=1.5)
    top, bottom = 40, 152
    d.terminal(30, top)
    d.terminal(30, bottom)
    d.line((34, top), (190, top))
    d.line((34, bottom), (190, bottom))
    d.dot(110, top)
    d.dot(110, bottom)
    d.inductor((110, top), (110, bottom), "L", side="left", bulge="left")
    d.capacitor((190, top), (190, bottom), "C", side="right")
    return d


def lc_series():
    d = Drawing(276, 192, text_scale=1.5)
    y = 96
    d.terminal(24, y)
    d.inductor((28, y), (140, y), "L")
    d.capacitor((140, y), (248, y), "C")
    d.terminal(252, y)
    return d


def zener_stabiliser():
    d = Drawing(276, 192, text_scale=1.5)
    top, bottom = 50, 160
    d.terminal(24, top)
    d.terminal(24, bottom)
    d.text(24, top - 14, "Uвх", size=SMALL_SIZE)
    d.resistor((28, top), (130, top), "Rб")
    d.dot(150, top)
    d.dot(150, bottom)
    d.line((130, top), (248, top))
    d.diode((150, bottom), (150, top), "VD", side="left", zener=True)
    d.resistor((210, top), (210, bottom), "Rн", side="right")
    d.dot(210, top)
    d.dot(210, bottom)
    d.line((28, bottom), (248, bottom))
    d.terminal(252, top)
    d.terminal(252, bottom)
    d.text(252, top - 14, "Uвых", size=SMALL_SIZE)
    return d


def pi_network():
    """C1 to ground, L1 in series, C2 to ground; the window writes C1, L1 and C2 over the drawing,
    so the drawing leaves room for them and carries no element labels."""
    d = Drawing(326, 190)
    top, bottom = 60, 150
    left, right = 110, 216
    d.terminal(24, top)
    d.terminal(302, top)
    d.line((28, top), (left, top))
    d.line((right, top), (298, top))
    d.dot(left, top)
    d.dot(right, top)
    d.inductor((left, top), (right, top), None, humps=6)
    d.capacitor((left, top), (left, bottom))
    d.capacitor((right, top), (right, bottom))
    d.line((left, bottom), (right, bottom))
    d.ground((left + right) / 2, bottom, lead=8)
    return d


def source(d, x, y):
    """Voltage source: a circle with a sine sign, terminals above and below at y -/+ 20."""
    d.circle(x, y, 20)
    d.path(f"M {x - 11:g} {y:g} q 5.5 -10 11 0 t 11 0")


def divider(capacitive):
    d = Drawing(276, 192, text_scale=1.5)
    top, bottom = 30, 170
    gx = 70
    d.line((gx, top), (170, top))
    d.line((gx, bottom), (170, bottom))
    d.line((gx, top), (gx, 80))
    d.line((gx, 120), (gx, bottom))
    source(d, gx, 100)
    d.text(gx - 26, 105, "Uвх", size=SMALL_SIZE, anchor="end")
    element = d.capacitor if capacitive else d.resistor
    letter = "C" if capacitive else "R"
    middle = 100
    element((170, top), (170, middle), f"{letter}1", side="left")
    element((170, middle), (170, bottom), f"{letter}2", side="left")
    d.dot(170, middle)
    d.dot(170, bottom)
    d.line((170, middle), (232, middle))
    d.line((170, bottom), (232, bottom))
    d.terminal(236, middle)
    d.terminal(236, bottom)
    d.text(248, 140, "Uвых", size=SMALL_SIZE, anchor="middle")
    # The total value spans both elements.
    d.line((198, top + 4), (204, top + 4), (204, bottom - 4), (198, bottom - 4), width=1)
    d.text(214, 66, f"{letter}общ", size=SMALL_SIZE, anchor="start")
    return d


def write(folder, number, drawing):
    with open(os.path.join(folder, f"{number}.svg"), "w", encoding="utf-8") as out:
        out.write(drawing.svg())


def transformer(d, x, top, bottom, tap=False):
    """Mains transformer: primary from the terminals at the left, secondary ends at (x + 34, top)
    and (x + 34, bottom); with tap=True the secondary has a centre tap at (x + 34, middle)."""
    middle = (top + bottom) / 2
    d.terminal(x - 70, top)
    d.terminal(x - 70, bottom)
    d.text(x - 76, top - 14, "~ сеть", size=SMALL_SIZE, anchor="start")
    d.line((x - 66, top), (x, top))
    d.line((x - 66, bottom), (x, bottom))
    d.inductor((x, top), (x, bottom), None, humps=6, bulge="right")
    d.line((x + 15, top + 4), (x + 15, bottom - 4), width=1.6)
    d.line((x + 19, top + 4), (x + 19, bottom - 4), width=1.6)
    secondary = x + 34
    if tap:
        d.inductor((secondary, top), (secondary, middle), None, humps=3, bulge="left")
        d.inductor((secondary, middle), (secondary, bottom), None, humps=3, bulge="left")
    else:
        d.inductor((secondary, top), (secondary, bottom), None, humps=6, bulge="left")
    d.text(x + 17, top - 12, "T", size=SMALL_SIZE)
    return secondary


def filter_and_load(d, plus_x, top, bottom, right):
    """Reservoir capacitor C and load Rн between the rails, output terminals at the right."""
    d.dot(plus_x, top)
    d.dot(plus_x, bottom)
    d.capacitor((plus_x, top), (plus_x, bottom), "C", side="right")
    d.text(plus_x - 10, top + 36, "+", size=SMALL_SIZE)
    load_x = plus_x + 70
    d.line((plus_x, top), (right - 4, top))
    d.line((plus_x, bottom), (right - 4, bottom))
    d.resistor((load_x, top), (load_x, bottom), "Rн", side="right")
    d.dot(load_x, top)
    d.dot(load_x, bottom)
    d.terminal(right, top)
    d.terminal(right, bottom)
    d.text(right + 4, top - 12, "+", size=SMALL_SIZE)
    d.text(right + 4, bottom + 22, "−", size=SMALL_SIZE)


def rectifier_half_wave():
    d = Drawing(440, 220)
    top, bottom = 50, 170
    sec = transformer(d, 100, top, bottom)
    d.diode((sec, top), (240, top), "VD")
    d.line((sec, bottom), (240, bottom))
    filter_and_load(d, 240, top, bottom, 400)
    return d


def diamond_diode(d, anode, cathode, label, side):
    """A diode drawn on the diagonal from anode to cathode."""
    (x1, y1), (x2, y2) = anode, cathode
    length = math.hypot(x2 - x1, y2 - y1)
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    half = length / 2
    d.parts.append(
        f'<g transform="translate({x1:g},{y1:g}) rotate({angle:g})">'
        f'<polyline points="0,0 {half - 10:g},0" fill="none" stroke="#000" stroke-width="{STROKE}"/>'
        f'<polyline points="{half + 10:g},0 {length:g},0" fill="none" stroke="#000" stroke-width="{STROKE}"/>'
        f'<path d="M {half - 10:g} -10 L {half + 10:g} 0 L {half - 10:g} 10 Z" fill="#fff" stroke="#000" '
        f'stroke-width="{STROKE}" stroke-linejoin="round"/>'
        f'<polyline points="{half + 10:g},-10 {half + 10:g},10" fill="none" stroke="#000" '
        f'stroke-width="{STROKE}"/></g>')
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dy = -8 if min(y1, y2) < my - 1 and my < 120 else 22
    if side == "left":
        d.text(mx - 16, my + dy, label, anchor="end")
    else:
        d.text(mx + 16, my + dy, label, anchor="start")


def rectifier_bridge():
    d = Drawing(500, 250)
    top, bottom = 70, 170
    sec = transformer(d, 90, top, bottom)
    cx, cy, r = 235, 120, 58
    west, east, north, south = (cx - r, cy), (cx + r, cy), (cx, cy - r), (cx, cy + r)
    diamond_diode(d, west, north, "VD1", "left")
    diamond_diode(d, east, north, "VD2", "right")
    diamond_diode(d, south, west, "VD3", "left")
    diamond_diode(d, south, east, "VD4", "right")
    for point in (west, east, north, south):
        d.dot(*point)
    # AC corners west and east; plus at north, minus at south.
    d.line((sec, top), (sec + 22, top), (sec + 22, cy), west)
    d.line((sec, bottom), (sec + 22, bottom), (sec + 22, 225), (cx + r + 20, 225), (cx + r + 20, cy), east)
    plus_y, minus_y = 30, 205
    plus_x = 360
    d.line(north, (cx, plus_y), (plus_x, plus_y))
    d.line(south, (cx, minus_y), (plus_x, minus_y))
    filter_and_load(d, plus_x, plus_y, minus_y, 470)
    return d


def rectifier_centre_tap():
    d = Drawing(470, 265)
    top, bottom = 50, 190
    middle = (top + bottom) / 2
    sec = transformer(d, 90, top, bottom, tap=True)
    join_x = 250
    plus_y, minus_y = 30, middle
    d.line((sec, top), (sec + 20, top), (sec + 20, plus_y), (sec + 40, plus_y))
    d.diode((sec + 40, plus_y), (join_x, plus_y), "VD1")
    d.line((sec, bottom), (sec + 20, bottom), (sec + 20, 225), (sec + 40, 225))
    d.diode((sec + 40, 225), (join_x, 225), None)
    d.text((sec + 40 + join_x) / 2, 225 + 30, "VD2")
    d.line((join_x, 225), (join_x, plus_y))
    d.dot(join_x, plus_y)
    plus_x = 320
    d.line((join_x, plus_y), (plus_x, plus_y))
    d.line((sec, middle), (sec + 60, middle), (sec + 60, minus_y + 40), (plus_x, minus_y + 40))
    filter_and_load(d, plus_x, plus_y, minus_y + 40, 440)
    return d


def rectifier_doubler():
    """Symmetric doubler: each diode charges one of two series capacitors; the load takes their sum."""
    d = Drawing(480, 250)
    top, bottom = 70, 170
    middle = 120
    sec = transformer(d, 90, top, bottom)
    plus_y, minus_y = 30, 210
    col = 250
    d.line((sec, top), (sec + 20, top), (sec + 20, middle), (col, middle))
    d.dot(col, middle)
    d.diode((col, middle), (col, plus_y), "VD1", side="left")
    d.diode((col, minus_y), (col, middle), "VD2", side="left")
    caps = 330
    d.line((col, plus_y), (caps, plus_y))
    d.line((col, minus_y), (caps, minus_y))
    d.dot(caps, plus_y)
    d.dot(caps, minus_y)
    d.capacitor((caps, plus_y), (caps, middle), "C1", side="right")
    d.capacitor((caps, middle), (caps, minus_y), "C2", side="right")
    for plate_y in ((plus_y + middle) / 2, (middle + minus_y) / 2):
        d.text(caps - 10, plate_y - 20, "+", size=SMALL_SIZE)
    d.dot(caps, middle)
    d.line((sec, bottom), (sec + 20, bottom), (sec + 20, 232), (caps - 30, 232), (caps - 30, middle), (caps, middle))
    load = 400
    d.line((caps, plus_y), (446, plus_y))
    d.line((caps, minus_y), (446, minus_y))
    d.resistor((load, plus_y), (load, minus_y), "Rн", side="right")
    d.dot(load, plus_y)
    d.dot(load, minus_y)
    d.terminal(450, plus_y)
    d.terminal(450, minus_y)
    d.text(454, plus_y - 12, "+", size=SMALL_SIZE)
    d.text(454, minus_y + 22, "−", size=SMALL_SIZE)
    return d


# Transmission-line transformers ----------------------------------------------------------------
def line_transformer(ratio):
    """Windings of one line on a ferrite ring, drawn as coupled conductors with their starts (1)
    at the left, marked by dots, and their ends (2) at the right.

    1:1  A from the input to the output, B from ground to the second output terminal.
    1:4  input on a1 and b2, b1 grounded, output at a2 (two line voltages).
    1:9  input on the c2-b1 tie, a1 tied to b2, c1 grounded, output at a2 (three line voltages).
    4:9  as 1:9 with the input on the a1-b2 tie instead (two voltages in, three out)."""
    names = ["A", "B"] if ratio in ("1:1", "1:4") else ["A", "B", "C"]
    d = Drawing(420, 250)
    x1, x2 = 150, 270
    ys = [80 + 34 * i for i in range(len(names))]
    core_y = ys[0] - 22
    d.line((x1 - 4, core_y), (x2 + 4, core_y), width=3)
    d.line((x1 - 4, core_y - 5), (x2 + 4, core_y - 5), width=3)
    d.text((x1 + x2) / 2, core_y - 11, "кольцо", size=SMALL_SIZE)
    for name, y in zip(names, ys):
        d.inductor((x1, y), (x2, y), None, humps=6)
        d.phase_mark(x1 + 6, y - 10)
        d.text(x1 - 8, y - 6, f"{name.lower()}1", size=SMALL_SIZE, anchor="end")
        d.text(x2 + 8, y - 6, f"{name.lower()}2", size=SMALL_SIZE, anchor="start")
    ground_y = 215
    in_x, out_x = 30, 390
    d.line((in_x + 4, ground_y), (100 if ratio == "1:1" else out_x - 4, ground_y))
    d.terminal(in_x, ground_y)
    d.ground(60, ground_y, lead=8)
    y_a, y_b = ys[0], ys[1]
    if ratio == "1:1":
        d.terminal(in_x, y_a)
        d.text(in_x, y_a - 16, "Вход", size=SMALL_SIZE)
        d.line((in_x + 4, y_a), (x1, y_a))
        d.line((x1, y_b), (100, y_b), (100, ground_y))
        d.dot(100, ground_y)
        d.line((x2, y_a), (out_x - 4, y_a))
        d.line((x2, y_b), (out_x - 4, y_b))
        d.terminal(out_x, y_a)
        d.terminal(out_x, y_b)
        d.text(out_x, y_a - 16, "Выход", size=SMALL_SIZE)
    elif ratio == "1:4":
        d.terminal(in_x, y_a)
        d.text(in_x, y_a - 16, "Вход", size=SMALL_SIZE)
        d.line((in_x + 4, y_a), (x1, y_a))
        d.dot(110, y_a)
        d.line((110, y_a), (110, 18), (x2 + 30, 18), (x2 + 30, y_b), (x2, y_b))
        d.line((x1, y_b), (100, y_b), (100, ground_y))
        d.dot(100, ground_y)
        d.line((x2, y_a), (out_x - 4, y_a))
        d.terminal(out_x, y_a)
        d.text(out_x, y_a - 16, "Выход", size=SMALL_SIZE)
    else:
        y_c = ys[2]
        # c1 to ground; c2 tied to b1; b2 tied to a1.
        d.line((x1, y_c), (96, y_c), (96, ground_y))
        d.dot(96, ground_y)
        d.line((x2, y_c), (x2 + 22, y_c), (x2 + 22, 186), (116, 186), (116, y_b), (x1, y_b))
        d.line((x2, y_b), (x2 + 44, y_b), (x2 + 44, 18), (126, 18), (126, y_a), (x1, y_a))
        # The input joins the c2-b1 tie (1:9) or the b2-a1 tie (4:9) where it reaches the winding.
        in_y, tie_x = (y_b, 116) if ratio == "1:9" else (y_a, 126)
        d.dot(tie_x, in_y)
        d.line((in_x + 4, in_y), (tie_x, in_y))
        d.terminal(in_x, in_y)
        d.text(in_x, in_y - 16, "Вход", size=SMALL_SIZE)
        d.line((x2, y_a), (out_x - 4, y_a))
        d.terminal(out_x, y_a)
        d.text(out_x, y_a - 16, "Выход", size=SMALL_SIZE)
    if ratio != "1:1":
        d.terminal(out_x, ground_y)
    d.text(210, 245, f"Zвх : Zвых = {ratio}", size=SMALL_SIZE)
    return d


# Mechanical drawings with dimension lines ------------------------------------------------------
def arrowhead(d, x, y, dx, dy):
    """A filled arrowhead with its tip at (x, y) pointing along (dx, dy)."""
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    px, py = -uy, ux
    d.path(f"M {x:g} {y:g} L {x - 9 * ux + 3 * px:g} {y - 9 * uy + 3 * py:g} "
           f"L {x - 9 * ux - 3 * px:g} {y - 9 * uy - 3 * py:g} Z", fill="#000", width=1)


def dimension(d, a, b, label, label_at=None, anchor="middle"):
    """A thin dimension line with arrowheads at both ends and its label; a span too short for two
    arrowheads gets them from outside, pointing in."""
    (x1, y1), (x2, y2) = a, b
    length = math.hypot(x2 - x1, y2 - y1)
    if length < 30:
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        d.line((x1 - 16 * ux, y1 - 16 * uy), (x2 + 16 * ux, y2 + 16 * uy), width=1)
        arrowhead(d, x1, y1, ux, uy)
        arrowhead(d, x2, y2, -ux, -uy)
    else:
        d.line(a, b, width=1)
        arrowhead(d, x1, y1, x1 - x2, y1 - y2)
        arrowhead(d, x2, y2, x2 - x1, y2 - y1)
    lx, ly = label_at if label_at else ((x1 + x2) / 2, (y1 + y2) / 2 - 6)
    d.text(lx, ly, label, italic=True, anchor=anchor)


def extension(d, a, b):
    d.line(a, b, width=1)


def hatch(d, x, y, w, h):
    """A hatched section: a framed rectangle filled with 45-degree lines, each cut to the frame."""
    d.rect(x, y, w, h, fill="#fff")
    for i in range(-int(h) + 4, int(w), 8):
        t0, t1 = max(0.0, -i / h), min(1.0, (w - i) / h)
        d.line((x + i + t0 * h, y + h - t0 * h), (x + i + t1 * h, y + h - t1 * h), width=1)
    d.rect(x, y, w, h, fill="none")


def coil_single_layer():
    d = Drawing(360, 220)
    x0, x1, top, bottom = 70, 270, 60, 140
    d.rect(x0, top, x1 - x0, bottom - top)
    for i in range(12):
        x = x0 + 8 + i * 16
        d.line((x, bottom), (x + 10, top), width=1.6)
    d.line((x0 - 40, (top + bottom) / 2), (x1 + 40, (top + bottom) / 2), width=1, dash="12 4 2 4")
    extension(d, (x0, bottom + 4), (x0, bottom + 40))
    extension(d, (x1, bottom + 4), (x1, bottom + 40))
    dimension(d, (x0, bottom + 32), (x1, bottom + 32), "L", ((x0 + x1) / 2, bottom + 26))
    extension(d, (x1 + 4, top), (x1 + 44, top))
    extension(d, (x1 + 4, bottom), (x1 + 44, bottom))
    dimension(d, (x1 + 36, top), (x1 + 36, bottom), "D", (x1 + 46, (top + bottom) / 2 + 6), "start")
    return d


def coil_multilayer():
    d = Drawing(360, 260)
    x0, x1 = 90, 230
    axis = 130
    inner, outer = 28, 72
    hatch(d, x0, axis - outer, x1 - x0, outer - inner)
    hatch(d, x0, axis + inner, x1 - x0, outer - inner)
    d.rect(x0 - 12, axis - inner, x1 - x0 + 24, 2 * inner, fill="none", width=1.4)
    d.line((x0 - 40, axis), (x1 + 40, axis), width=1, dash="12 4 2 4")
    extension(d, (x0, axis + outer + 4), (x0, axis + outer + 36))
    extension(d, (x1, axis + outer + 4), (x1, axis + outer + 36))
    dimension(d, (x0, axis + outer + 28), (x1, axis + outer + 28), "L",
              ((x0 + x1) / 2, axis + outer + 22))
    extension(d, (x1 + 4, axis - outer), (x1 + 78, axis - outer))
    extension(d, (x1 + 4, axis + outer), (x1 + 78, axis + outer))
    dimension(d, (x1 + 70, axis - outer), (x1 + 70, axis + outer), "Dn", (x1 + 78, axis + 6), "start")
    extension(d, (x1 + 16, axis - inner), (x1 + 46, axis - inner))
    extension(d, (x1 + 16, axis + inner), (x1 + 46, axis + inner))
    dimension(d, (x1 + 38, axis - inner), (x1 + 38, axis + inner), "Dv", (x1 + 44, axis + 24), "start")
    extension(d, (x0 - 4, axis - outer), (x0 - 36, axis - outer))
    extension(d, (x0 - 4, axis - inner), (x0 - 36, axis - inner))
    dimension(d, (x0 - 28, axis - outer), (x0 - 28, axis - inner), "b",
              (x0 - 36, axis - (outer + inner) / 2 + 6), "end")
    return d


def coil_printed():
    d = Drawing(320, 270)
    cx, cy = 130, 138
    r_out, r_in = 95, 40
    turns = 4.25  # the inner end at the bottom, clear of the Dv dimension
    points = []
    steps = 400
    for i in range(steps + 1):
        t = i / steps
        angle = 2 * math.pi * turns * t
        r = r_out - (r_out - r_in) * t
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    d.line(*points, width=3)
    d.circle(cx + r_out, cy, 5, fill="#fff")
    d.circle(points[-1][0], points[-1][1], 5, fill="#fff")
    dimension(d, (cx - r_out, cy - r_out - 14), (cx + r_out, cy - r_out - 14), "Dn",
              (cx, cy - r_out - 20))
    extension(d, (cx - r_out, cy - 4), (cx - r_out, cy - r_out - 20))
    extension(d, (cx + r_out, cy - 4), (cx + r_out, cy - r_out - 20))
    # Dv and T are taken at the innermost turn, where it crosses the horizontal through the centre.
    left_in = r_out - (r_out - r_in) * 7 / (2 * turns)
    right_in = r_out - (r_out - r_in) * 8 / (2 * turns)
    dimension(d, (cx - left_in, cy), (cx + right_in, cy), "Dv", (cx, cy - 8))
    dimension(d, (cx + right_in, cy + r_out + 18), (cx + r_out, cy + r_out + 18), "T",
              ((cx + right_in + cx + r_out) / 2, cy + r_out + 12))
    extension(d, (cx + right_in, cy + 4), (cx + right_in, cy + r_out + 24))
    extension(d, (cx + r_out, cy + 8), (cx + r_out, cy + r_out + 24))
    return d


def comb_capacitor():
    """Two interleaved combs of N sections: width w, gap s, length l."""
    d = Drawing(360, 216)
    x0, bus = 40, 24
    top_bus_y, bottom_bus_y = 40, 170
    finger_w, gap = 16, 16
    count = 8
    pitch = finger_w + gap
    length = bottom_bus_y - top_bus_y - bus - 14
    width = count * pitch + gap
    d.rect(x0, top_bus_y, width, bus, fill="#bbb")
    d.rect(x0, bottom_bus_y, width, bus, fill="#bbb")
    for i in range(count):
        x = x0 + gap + i * pitch
        if i % 2 == 0:
            d.rect(x, top_bus_y + bus, finger_w, length, fill="#bbb")
        else:
            d.rect(x, bottom_bus_y - length, finger_w, length, fill="#bbb")
    fx = x0 + gap
    dimension(d, (fx, top_bus_y - 10), (fx + finger_w, top_bus_y - 10), "w", (fx + finger_w / 2, top_bus_y - 16))
    extension(d, (fx, top_bus_y - 14), (fx, top_bus_y))
    extension(d, (fx + finger_w, top_bus_y - 14), (fx + finger_w, top_bus_y))
    # The gap between the first two sections, measured where they run side by side.
    gx, gy = fx + finger_w, (bottom_bus_y - length + top_bus_y + bus + length) / 2
    dimension(d, (gx, gy - 10), (gx + gap, gy - 10), "s", (gx + gap / 2, gy + 16))
    # l is the overlap: from the tip of the last bottom section to the tip of the top one before it.
    lx = x0 + width + 22
    extension(d, (x0 + width - gap - pitch, top_bus_y + bus + length), (lx + 6, top_bus_y + bus + length))
    extension(d, (x0 + width - gap, top_bus_y + bus + 14), (lx + 6, top_bus_y + bus + 14))
    dimension(d, (lx, top_bus_y + bus + 14), (lx, top_bus_y + bus + length), "l",
              (lx + 8, (top_bus_y + bottom_bus_y + bus) / 2 + 6), "start")
    return d


def stripline_layout():
    """Parallel-coupled strips, staggered: the input line, the half-wave resonators and the output
    line overlap their neighbours by a quarter wave; each overlap is one coupled section k with its
    width Wk, its gap Sk and its quarter-wave length."""
    d = Drawing(470, 260)
    d.rect(6, 6, 458, 248, fill="#f2f2f2", width=1)
    left, top, quarter, h, gap = 30, 34, 80, 14, 16
    count = 4
    for k in range(count):
        x, y = left + k * quarter, top + k * (h + gap)
        d.rect(x, y, 2 * quarter, h, fill="#999", width=1.2)
        if k:
            d.text(x - 6, y - gap / 2 + 4, f"S{k}", size=SMALL_SIZE, anchor="end")
            d.text(x + quarter + 6, y - gap - 2, f"W{k}", size=SMALL_SIZE, anchor="start")
    base = top + count * (h + gap) + 40
    strips_bottom = top + count * (h + gap) - gap
    for k in range(1, count + 1):
        x = left + k * quarter
        start_y = top + k * (h + gap) - gap if k < count else strips_bottom
        extension(d, (x, start_y + 2), (x, base + 6))
    for k in range(1, count):
        x = left + k * quarter
        dimension(d, (x, base), (x + quarter, base), "λ/4", (x + quarter / 2, base - 6))
    d.text(235, base + 34, "подложка", size=SMALL_SIZE, color="#555")
    return d


# Converters ----------------------------------------------------------------------------------
def npn(d, x, y, label, mirror=False):
    """NPN transistor with its base lead ending at the returned base point, collector above and
    emitter below at x + 8 (x - 8 when mirrored, base from the right)."""
    s = -1 if mirror else 1
    d.circle(x, y, 19)
    d.line((x - s * 8, y - 11), (x - s * 8, y + 11), width=2.6)
    d.line((x - s * 30, y), (x - s * 8, y))
    d.line((x - s * 8, y - 5), (x + s * 8, y - 15), (x + s * 8, y - 32))
    d.line((x - s * 8, y + 5), (x + s * 8, y + 15), (x + s * 8, y + 32))
    arrowhead(d, x + s * 6.5, y + 14, s * 16, 10)
    d.text(x - s * 24, y - 22, label, size=SMALL_SIZE, anchor="end" if not mirror else "start")
    return (x - s * 30, y), (x + s * 8, y - 32), (x + s * 8, y + 32)


def core(d, x, top, bottom):
    d.line((x - 2, top), (x - 2, bottom), width=1.6)
    d.line((x + 2, top), (x + 2, bottom), width=1.6)


def push_pull_converter():
    """Self-oscillating push-pull converter: T1 and T2 drive the centre-tapped W1 of Tr1 from the
    supply; the centre-tapped feedback winding W3 drives their bases, its centre tap biased by the
    divider R1-R2; W2 is the output winding."""
    d = Drawing(570, 370)
    minus_y = 330
    core_y = 122
    d.line((140, core_y - 2), (470, core_y - 2), width=1.6)
    d.line((140, core_y + 2), (470, core_y + 2), width=1.6)
    d.text(480, core_y + 5, "Tr1", size=SMALL_SIZE, anchor="start")
    # Output winding above the core.
    d.inductor((250, 104), (350, 104), None, humps=5, bulge="below")
    d.text(300, 84, "W2", size=SMALL_SIZE)
    d.line((250, 104), (250, 40), (226, 40))
    d.line((350, 104), (350, 40), (374, 40))
    d.terminal(222, 40)
    d.terminal(378, 40)
    d.text(300, 44, "U2", size=SMALL_SIZE)
    # Collector winding W1 and feedback winding W3 under the core.
    w1_left, w1_right, w3_left, w3_right = 158, 262, 330, 450
    d.inductor((w1_left, 140), (210, 140), None, humps=2)
    d.inductor((210, 140), (w1_right, 140), None, humps=2)
    d.text(186, 168, "W1", size=SMALL_SIZE)
    d.inductor((w3_left, 140), (390, 140), None, humps=3)
    d.inductor((390, 140), (w3_right, 140), None, humps=3)
    d.text(360, 168, "W3", size=SMALL_SIZE)
    # Same winding sense: with T1 conducting every marked end is negative, so W3 drives T1's base
    # positive and T2's negative, which keeps the oscillation going.
    for x, y in ((256, 94), (w1_left + 6, 150), (w3_left + 6, 150)):
        d.phase_mark(x, y)
    # Supply to the centre tap of W1.
    d.line((210, 140), (210, 186))
    d.terminal(210, 190)
    d.text(210, 212, "+Uпит", size=SMALL_SIZE)
    div_x = 520
    b1, c1, e1 = npn(d, 150, 250, "T1")
    b2, c2, e2 = npn(d, 270, 250, "T2", mirror=True)
    d.line(c1, (w1_left, 140))
    d.line(c2, (w1_right, 140))
    d.line(e1, (e1[0], minus_y))
    d.line(e2, (e2[0], minus_y))
    d.line((34, minus_y), (div_x, minus_y))
    d.terminal(30, minus_y)
    d.text(30, minus_y + 24, "−Uпит", size=SMALL_SIZE)
    d.dot(e1[0], minus_y)
    d.dot(e2[0], minus_y)
    # Feedback winding ends to the bases.
    d.line((w3_left, 140), (w3_left, b2[1]), b2)
    d.line((w3_right, 140), (470, 140), (470, 300), (100, 300), (100, b1[1]), b1)
    # Divider R1-R2 biasing the centre tap of W3.
    d.terminal(div_x, 150)
    d.text(div_x, 138, "+Uпит", size=SMALL_SIZE)
    d.resistor((div_x, 154), (div_x, 230), "R1", side="right")
    d.resistor((div_x, 230), (div_x, minus_y), "R2", side="right")
    d.dot(div_x, 230)
    d.line((390, 140), (390, 230), (div_x, 230))
    d.dot(div_x, minus_y)
    return d


def half_bridge_converter():
    """Half bridge: T1 and T2 in series across the rectified supply, driven from the input through
    Tr1; C1 and C2 form the other half; W1 of Tr2 between the two midpoints, W2 to the output."""
    d = Drawing(540, 340)
    plus_y, minus_y = 30, 310
    d.terminal(30, plus_y)
    d.terminal(30, minus_y)
    d.text(40, plus_y - 10, "+U", size=SMALL_SIZE, anchor="start")
    d.text(40, minus_y + 22, "−", size=SMALL_SIZE, anchor="start")
    d.line((34, plus_y), (380, plus_y))
    d.line((34, minus_y), (380, minus_y))
    mid_y = 170
    # Drive transformer Tr1: input winding at the left, two secondaries to the bases.
    d.terminal(60, 130)
    d.terminal(60, 210)
    d.text(50, 175, "Вход", size=SMALL_SIZE, anchor="end")
    d.line((64, 130), (90, 130))
    d.line((64, 210), (90, 210))
    d.inductor((90, 130), (90, 210), None, humps=4, bulge="right")
    core(d, 108, 85, 255)
    d.text(108, 80, "Tr1", size=SMALL_SIZE)
    b1, c1, e1 = npn(d, 200, 100, "T1")
    b2, c2, e2 = npn(d, 200, 240, "T2")
    d.inductor((126, 80), (126, 120), None, humps=2, bulge="left")
    d.line((126, 80), (150, 80), (150, b1[1]), b1)
    d.line((126, 120), (160, 120), (160, 140), (e1[0], 140))
    d.inductor((126, 220), (126, 260), None, humps=2, bulge="left")
    d.line((126, 220), (150, 220), (150, b2[1]), b2)
    d.line((126, 260), (160, 260), (160, 280), (e2[0], 280))
    # T1 takes its marked end on the base, T2 on the emitter, so the switches conduct in turn.
    for x, y in ((80, 136), (136, 86), (136, 254)):
        d.phase_mark(x, y)
    d.line(c1, (c1[0], plus_y))
    d.dot(c1[0], plus_y)
    d.line(e1, (e1[0], mid_y), c2)
    d.dot(e1[0], 140)
    d.dot(e2[0], 280)
    d.dot(e1[0], mid_y)
    d.line(e2, (e2[0], minus_y))
    d.dot(e2[0], minus_y)
    # Capacitor half.
    cap_x = 400
    d.capacitor((cap_x, plus_y), (cap_x, mid_y), "C1", side="right")
    d.capacitor((cap_x, mid_y), (cap_x, minus_y), "C2", side="right")
    d.dot(cap_x, plus_y)
    d.dot(cap_x, minus_y)
    d.dot(cap_x, mid_y)
    d.line((380, plus_y), (cap_x, plus_y))
    d.line((380, minus_y), (cap_x, minus_y))
    # Tr2: W1 between the two midpoints, W2 under the core to the output.
    left, right = 260, 350
    d.line((e1[0], mid_y), (left, mid_y))
    d.inductor((left, mid_y), (right, mid_y), None, humps=4, bulge="below")
    d.line((right, mid_y), (cap_x, mid_y))
    d.line((left + 2, mid_y + 16), (right - 2, mid_y + 16), width=1.6)
    d.line((left + 2, mid_y + 20), (right - 2, mid_y + 20), width=1.6)
    d.inductor((left + 5, mid_y + 36), (right - 5, mid_y + 36), None, humps=4)
    d.text((left + right) / 2, mid_y - 16, "W1", size=SMALL_SIZE)
    d.text(right + 6, mid_y + 22, "Tr2", size=SMALL_SIZE, anchor="start")
    d.line((left + 5, mid_y + 36), (left + 5, 262))
    d.line((right - 5, mid_y + 36), (right - 5, 262))
    d.terminal(left + 5, 266)
    d.terminal(right - 5, 266)
    d.text((left + right) / 2, 250, "W2", size=SMALL_SIZE)
    d.text((left + right) / 2, 290, "Выход", size=SMALL_SIZE)
    return d


# Chart and pictures ----------------------------------------------------------------------------
def twisted_line_impedance(d_mm, insulation_mm, scale):
    """Characteristic impedance of a twisted line of enamelled wires: Zo = 120/sqrt(eps) * acosh(D/d)
    with the spacing D = d + 2 * insulation and an effective permittivity folded into scale."""
    return scale * math.acosh((d_mm + 2 * insulation_mm) / d_mm)


def impedance_chart():
    d = Drawing(420, 300)
    x0, y0, x1, y1 = 60, 20, 400, 260
    d_min, d_max, z_min, z_max = 0.0, 0.8, 10.0, 70.0

    def px(dm):
        return x0 + (dm - d_min) / (d_max - d_min) * (x1 - x0)

    def py(z):
        return y1 - (z - z_min) / (z_max - z_min) * (y1 - y0)

    for i in range(9):
        x = px(i * 0.1)
        d.line((x, y0), (x, y1), width=0.6)
        d.text(x, y1 + 18, f"{i / 10:g}".replace(".", ","), size=SMALL_SIZE)
    for z in range(10, 71, 10):
        y = py(z)
        d.line((x0, y), (x1, y), width=0.6)
        d.text(x0 - 6, y + 4, str(z), size=SMALL_SIZE, anchor="end")
    d.rect(x0, y0, x1 - x0, y1 - y0, fill="none", width=1.4)
    d.text(x0 + 4, y0 - 6, "Zo, Ом", size=SMALL_SIZE, anchor="start")
    d.text(x1, y1 + 36, "d, мм", size=SMALL_SIZE, anchor="end")
    curves = [(1, 0.035, 64.0), (2, 0.035, 49.0), (3, 0.035, 33.0)]
    for number, insulation, scale in curves:
        points = []
        dm = 0.08
        while dm <= d_max + 1e-9:
            z = twisted_line_impedance(dm, insulation, scale)
            if z_min <= z <= z_max:
                points.append((px(dm), py(z)))
            dm += 0.01
        d.line(*points, width=2.2)
        lx, ly = points[len(points) // 3]
        d.text(lx + 6, ly - 8, str(number), size=LABEL_SIZE, weight="bold")
    return d


def about_emblem():
    """The suite's emblem for the About window: a resonant circuit over a sine wave."""
    d = Drawing(100, 122)
    d.parts.append('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                   '<stop offset="0" stop-color="#fff8d0"/><stop offset="1" stop-color="#e8c878"/>'
                   '</linearGradient></defs>')
    d.parts.append('<rect x="1" y="1" width="98" height="120" rx="10" fill="url(#g)" stroke="#6b4b51" '
                   'stroke-width="2"/>')
    d.parts.append('<path d="M 22 40 a 7 7 0 0 1 14 0 a 7 7 0 0 1 14 0 a 7 7 0 0 1 14 0 a 7 7 0 0 1 14 0" '
                   'fill="none" stroke="#6b4b51" stroke-width="3"/>')
    d.parts.append('<polyline points="14,40 22,40" stroke="#6b4b51" stroke-width="3"/>'
                   '<polyline points="78,40 86,40" stroke="#6b4b51" stroke-width="3"/>'
                   '<polyline points="46,62 14,62 14,40" fill="none" stroke="#6b4b51" stroke-width="3"/>'
                   '<polyline points="54,62 86,62 86,40" fill="none" stroke="#6b4b51" stroke-width="3"/>'
                   '<polyline points="46,52 46,72" stroke="#6b4b51" stroke-width="3.5"/>'
                   '<polyline points="54,52 54,72" stroke="#6b4b51" stroke-width="3.5"/>')
    wave = " ".join(f"{10 + i:g},{86 - 10 * math.sin(i / 80 * 4 * math.pi):.2f}" for i in range(81))
    d.parts.append(f'<polyline points="{wave}" fill="none" stroke="#b03020" stroke-width="2.5"/>')
    d.parts.append(f'<text x="50" y="114" font-family="{FONT}" font-size="15" font-weight="bold" '
                   'text-anchor="middle" fill="#6b4b51">Kelvra</text>')
    return d


def application_icon():
    d = Drawing(64, 64)
    d.parts.append('<rect x="2" y="2" width="60" height="60" rx="12" fill="#6b4b51"/>')
    d.parts.append('<path d="M 12 27 a 5 5 0 0 1 10 0 a 5 5 0 0 1 10 0 a 5 5 0 0 1 10 0 a 5 5 0 0 1 10 0" '
                   'fill="none" stroke="#ffff80" stroke-width="4"/>')
    wave = " ".join(f"{10 + i * 0.55:.2f},{42 - 6 * math.sin(i / 80 * 4 * math.pi):.2f}" for i in range(81))
    d.parts.append(f'<polyline points="{wave}" fill="none" stroke="#80ffff" stroke-width="4"/>')
    return d


SINGLES = {
    100: bandpass_mfb,
    113: lc_parallel,
    114: lc_series,
    115: zener_stabiliser,
    116: pi_network,
    137: lambda: divider(False),
    138: lambda: divider(True),
    121: rectifier_half_wave,
    122: rectifier_centre_tap,
    123: rectifier_bridge,
    124: rectifier_doubler,
    130: lambda: line_transformer("1:1"),
    131: lambda: line_transformer("1:4"),
    132: lambda: line_transformer("1:9"),
    133: lambda: line_transformer("4:9"),
    110: coil_multilayer,
    111: coil_single_layer,
    112: coil_printed,
    117: stripline_layout,
    136: comb_capacitor,
    118: half_bridge_converter,
    119: push_pull_converter,
    134: impedance_chart,
    135: about_emblem,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "drawings")
    os.makedirs(folder, exist_ok=True)
    for (kind, cauer), numbers in PASSIVE.items():
        for order, number in numbers.items():
            write(folder, number, ladder(kind, cauer, order))
    for order, number in ACTIVE_LOW.items():
        write(folder, number, active_filter("low", order))
    for order, number in ACTIVE_HIGH.items():
        write(folder, number, active_filter("high", order))
    for number, make in SINGLES.items():
        write(folder, number, make())
    icons = os.path.join(folder, "..", "icons")
    os.makedirs(icons, exist_ok=True)
    with open(os.path.join(icons, "kelvra.svg"), "w", encoding="utf-8") as out:
        out.write(application_icon().svg())


if __name__ == "__main__":
    main()
