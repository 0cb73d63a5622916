#!/usr/bin/env python3
"""Writes the race screens' sprite manifest, assets/sprites/race.json.

The manifest only says how each image is drawn; the asset tool renders it.
Run from the repository root:  python3 race/tools/make_sprites.py
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The drawing operations of every sprite manifest are written once, beside the
# front end's own sprite tool.
sys.path.insert(0, str(ROOT / "frontend" / "tools"))
from draw_ops import rect, text  # noqa: E402

S = {}
INK = "#1a1a1a"
PAPER = "#f4ecd8"
EDGE = "#6b5b3e"

def sprite(name, w, h, frames, origin=None, box=None):
    s = {"size": [w, h], "frames": frames}
    if origin: s["origin"] = origin
    if box: s["box"] = box
    S[name] = s

# Head-up display backgrounds: an opaque panel on the right of the screen
# layer, so no corridor shows through it. The images hold only the panel (its
# border reaches 2 pixels left of it) and are drawn at the screen's corner
# through their origin, so the maze beside them is not blended with nothing.
PANEL_X = 840
HUD_LEFT = PANEL_X - 2

def hud_sprite(name, ops):
    for op in ops:
        op["rect"][0] -= HUD_LEFT
    sprite(name, 1280 - HUD_LEFT, 720, [ops], origin=[-HUD_LEFT, 0])

def hud_panel(cells):
    ops = [rect(PANEL_X, 0, 1280 - PANEL_X, 720, fill=PAPER, stroke=EDGE, width=3)]
    ops.append(rect(PANEL_X + 10, 60, 1280 - PANEL_X - 20, 220, fill="#fffaf0", stroke="#b8a57f", width=2, radius=10))
    for (x, y, half) in cells:
        ops.append(rect(x - half - 6, y - half - 6, 2 * half + 12, 2 * half + 12, fill="#fffaf0", stroke="#b8a57f", width=2, radius=8))
    return ops
hud_sprite("spr_HUD_2Men", hud_panel([(957, 390, 60), (957, 610, 60)]))
hud_sprite("spr_HUD_4Men", hud_panel([(904, 390, 30), (1119, 390, 30), (904, 610, 30), (1119, 610, 30)]))
eight = [(904, y, 30) for y in (335, 445, 555, 665)] + [(1119, y, 30) for y in (335, 445, 555, 665)]
ops8 = hud_panel(eight)
# BLACK's slot lines are written in white: give them a dark ground.
ops8.append(rect(950, 608, 118, 108, fill="#2b2b2b", radius=6))
hud_sprite("spr_HUD_8Men", ops8)

# Stage numbers: five colourings, picked per league and language.
NUMBER_COLOURS = ["#c0392b", "#2e86c1", "#27ae60", "#8e44ad", "#d35400"]
for n in range(1, 11):
    frames = []
    for c in NUMBER_COLOURS:
        frames.append([rect(1, 1, 54, 38, fill=c, stroke=INK, width=2, radius=8),
                       text("%02d" % n, 28, 20, 26, fill="#ffffff")])
    # Centred on its y, like the title, so both stay clear of the start button.
    sprite("spr_%02d" % n, 56, 40, frames, origin=[0, 20])

# League titles: each ends a few pixels before its stage number.
TITLES = [
    ("spr_Txt_Inicial", "INICIAL", 143), ("spr_Txt_Initial", "INITIAL", 138),
    ("spr_Txt_Intermediaria", "INTERMEDIÁRIA", 302), ("spr_Txt_Intermediate", "INTERMEDIATE", 288),
    ("spr_Txt_Media", "MÉDIA", 151), ("spr_Txt_Average", "AVERAGE", 203),
    ("spr_Txt_Semiprofissional", "SEMIPROFISSIONAL", 369), ("spr_Txt_Semi", "SEMIPROFESSIONAL", 390),
    ("spr_Txt_Profissional", "PROFISSIONAL", 278), ("spr_Txt_Professional", "PROFESSIONAL", 291),
    ("spr_Txt_Avancada", "AVANÇADA", 238), ("spr_Txt_Advanced", "ADVANCED", 237),
    ("spr_Txt_Extrema", "EXTREMA", 200), ("spr_Txt_Extreme", "EXTREME", 197),
    ("spr_Txt_Lendaria", "LENDÁRIA", 196), ("spr_Txt_Legendary", "LEGENDARY", 235),
]
for name, word, numberX in TITLES:
    w = numberX - 15 - 4
    size = 26 if len(word) * 17 < w - 10 else max(14, int((w - 12) / (len(word) * 0.68)))
    sprite(name, w, 40, [[rect(1, 1, w - 2, 38, fill=PAPER, stroke=EDGE, width=2, radius=8),
                          text(word, w // 2, 20, min(size, 24), fill=INK)]], origin=[0, 20])

# Goal labels: white so that the label takes the tint it is drawn with.
for name, word in [("spr_BRA_First", "A PRIMEIRA VENCE"), ("spr_ENG_First", "FIRST ONE WINS"),
                   ("spr_BRA_Last", "A ÚLTIMA VENCE"), ("spr_ENG_Last", "LAST ONE WINS")]:
    sprite(name, 300, 40, [[rect(1, 1, 298, 38, fill="#ffffff", stroke=INK, width=3, radius=8),
                            text(word, 150, 20, 22, fill=INK)]], origin=[0, 20])

# Results panel, centred on (425, 390): rows from x 75 to 760, y 110 to 660.
# Opaque: the maze's corridors behind it would make the rows look patchy.
sprite("spr_Rectangle", 760, 580, [[rect(2, 2, 756, 576, fill=PAPER, stroke=EDGE, width=4, radius=16),
                                     rect(14, 14, 732, 552, stroke="#b8a57f", width=2, radius=10)]],
       origin=[380, 290])

def button(name, w, h, label, fill, size, origin=None, frames_fill=None, edge=None):
    frames = []
    for f in (frames_fill or [fill]):
        frames.append([rect(2, 2, w - 4, h - 4, fill=f, stroke=INK, width=edge or max(2, w // 60),
                            radius=min(w, h) // 5),
                       text(label, w // 2, h // 2, size, fill="#ffffff")])
    sprite(name, w, h, frames, origin=origin)

# Drawn at half size. Next stands as high as Back and the English Next, its
# top at its press box's, which in Portuguese runs 12 pixels further down.
button("spr_BRA_Next", 462, 94, "PRÓXIMA", "#27ae60", 48, edge=4)  # the English one's edge
button("spr_ENG_Next", 252, 94, "NEXT", "#27ae60", 44)
button("spr_Btn_Restart", 104, 68, "↻", "#c0392b", 40, origin=[52, 68])
button("spr_Btn_Start", 60, 60, "▶", "#27ae60", 30)
# Drawn at a tenth of its size.
sprite("spr_Btn_Decide", 470, 470, [[rect(10, 10, 450, 450, fill="#2e86c1", stroke=INK, width=20, radius=80),
                                      text("±", 235, 235, 300, fill="#ffffff")]])
sprite("spr_Btn_Confirm", 50, 50, [
    [rect(2, 2, 46, 46, fill="#27ae60", stroke=INK, width=2, radius=8), text("OK", 25, 25, 20, fill="#ffffff")],
    [rect(2, 2, 46, 46, fill="#95a5a6", stroke="#555555", width=2, radius=8), text("✔", 25, 25, 26, fill="#ffffff")],
])
sprite("spr_Neblina", 1280, 720, [[rect(0, 0, 1280, 720, fill="#20202099")]])
# The tutorial and notice panel, centred; texts start at x 485 and wrap at 310.
# Tall enough that the main menu's last news line, whose top is at y 460,
# stands clear of the inner frame.
sprite("spr_Post", 380, 280, [[rect(2, 2, 376, 276, fill="#fffaf0", stroke=EDGE, width=4, radius=16),
                                rect(12, 12, 356, 256, stroke="#b8a57f", width=2, radius=10)]],
       origin=[190, 140])

# Finish line: a chequered cell across the corridor.
ops = []
for r in range(6):
    for c in range(6):
        if (r + c) % 2 == 0:
            ops.append(rect(c * 8, r * 8, 8, 8, fill="#111111"))
sprite("spr_Chegada", 48, 48, [[rect(0, 0, 48, 48, fill="#ffffff")] + ops], origin=[24, 24],
       box=[4, 4, 44, 44])
# Camera square: a small faint square that marks where the view is centred
# without hiding the text or the racers it passes over. The frame keeps its
# size, so the square's box stays as it was.
sprite("spr_GOD", 32, 32, [[rect(10, 10, 12, 12, stroke="#00000030", width=4, radius=2),
                            rect(10, 10, 12, 12, stroke="#ffffff90", width=2, radius=2),
                            rect(15, 15, 2, 2, fill="#ffffff90")]],
       origin=[16, 16])
OUT = ROOT / "assets" / "sprites" / "race.json"
OUT.write_text(json.dumps(S, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
