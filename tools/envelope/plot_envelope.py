#!/usr/bin/env python3
"""Draws the speed ranges of kelvo-envelope's table as an SVG picture and
prints the table as Markdown: `kelvo-envelope | plot_envelope.py SVG`.
Each row that was flown is one bar from its stall speed to its top speed
at sea level, with a tick at its top speed at 10,000 ft."""

import csv
import sys

LEFT, RIGHT, TOP, ROW = 170, 880, 42, 22
TOP_MPH = 800
MODEL_LABEL = {"single-body": "", "full": " (full)"}


def x_of(mph):
    return LEFT + (RIGHT - LEFT) * mph / TOP_MPH


def svg(rows):
    flown = [r for r in rows if r["model"]]
    bottom = TOP + ROW * len(flown) + 10
    height = bottom + 10
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="900" height="{height}" '
           'font-family="sans-serif" font-size="12">',
           '<text x="10" y="20" font-size="14">Speed range at sea level: stall to top speed (mph); '
           'tick: top speed at 10,000 ft; blue: single-body model, orange: full</text>']
    for mph in range(0, TOP_MPH + 1, 100):
        out.append(f'<line x1="{x_of(mph):.1f}" y1="{TOP}" x2="{x_of(mph):.1f}" y2="{bottom}" stroke="#ddd"/>')
        out.append(f'<text x="{x_of(mph):.1f}" y="{TOP - 4}" text-anchor="middle">{mph}</text>')
    for i, r in enumerate(flown):
        y = TOP + 12 + ROW * i
        stall, sea, high = (float(r[k]) for k in ("stall speed (mph)", "top speed sea level (mph)",
                                                   "top speed 10000 ft (mph)"))
        colour = "#4a7ab5" if r["model"] == "single-body" else "#e08a2c"
        out.append(f'<text x="{LEFT - 8}" y="{y + 11}" text-anchor="end">'
                   f'{r["type code"]} {r["name"]}{MODEL_LABEL[r["model"]]}</text>')
        out.append(f'<rect x="{x_of(stall):.1f}" y="{y}" width="{x_of(sea) - x_of(stall):.1f}" height="14" '
                   f'fill="{colour}"/>')
        out.append(f'<line x1="{x_of(high):.1f}" y1="{y - 2}" x2="{x_of(high):.1f}" y2="{y + 16}" '
                   'stroke="#c0392b" stroke-width="2"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(r[h] for h in header) + " |" for r in rows]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: kelvo-envelope | plot_envelope.py SVG")
    reader = csv.DictReader(sys.stdin)
    rows = list(reader)
    with open(sys.argv[1], "w", encoding="utf-8") as picture:
        picture.write(svg(rows))
    sys.stdout.write(table(reader.fieldnames, rows))


if __name__ == "__main__":
    main()
