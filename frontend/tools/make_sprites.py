#!/usr/bin/env python3
"""Writes assets/sprites/frontend.json: every image of the front end.

The manifest is the source of the art; this script only spares writing the
frames of the help pages by hand. The help pages draw the game's own racers
and devices from assets/sprites/racers.json, devices.json and race.json, so
run it again after changing a picture here or one of those sprites:
    python3 frontend/tools/make_sprites.py
"""
import json
import math
import os

from draw_ops import *  # noqa: F401,F403

sprites = {}


def sprite(name, size, origin, frames, box=None):
    entry = {"size": list(size), "origin": list(origin), "frames": frames}
    if box:
        entry["box"] = list(box)
    sprites[name] = entry


# --- backgrounds and splash -------------------------------------------------

def maze_pattern(w, h, colour, step=120):
    ops = []
    for x in range(0, w + 1, step):
        ops.append(line(x, 0, x, h, colour, 2))
    for y in range(0, h + 1, step):
        ops.append(line(0, y, w, y, colour, 2))
    return ops


sprite("spr_Fundo", (1280, 720), (0, 0), [[
    {"gradient": [0, 0, 1280, 720], "from": "#fdf8ec", "to": "#e9dcbd", "vertical": True},
    *maze_pattern(1280, 720, "#e2d4b080")]])
sprite("spr_Fundo_Escuro", (1280, 720), (0, 0), [[
    {"gradient": [0, 0, 1280, 720], "from": "#1b2140", "to": "#0b0e1c", "vertical": True},
    *maze_pattern(1280, 720, "#2a3260")]])
# The credits: mid-toned, so that the joystick's black rings and the names in
# every colour of the cycle show on it.
sprite("spr_Fundo_Creditos", (1280, 720), (0, 0), [[
    {"gradient": [0, 0, 1280, 720], "from": "#8a98b8", "to": "#56627f", "vertical": True},
    *maze_pattern(1280, 720, "#9aa7c4")]])
sprite("spr_Splash", (820, 320), (410, 160), [[
    text("PARDELUME", 410, 120, 120, fill="#f6e7b8"),
    *[ball(170 + i * 68, 250, c, 22) for i, c in enumerate(BALLS)]]])

# --- main menu ---------------------------------------------------------------

sprite("spr_Txt_Pardelume", (900, 200), (0, 0), [[
    text("PARDELUME", 8, 80, 112, fill="#3b2a14", align="left"),
    *[ball(40 + i * 60, 172, c, 18) for i, c in enumerate(BALLS)]]])
sprite("spr_Txt_KW", (200, 60), (0, 0), [[
    rect(2, 2, 76, 56, fill="#3b2a14", radius=10),
    text("KW", 40, 31, 34, fill=GOLD),
    text("games", 92, 31, 26, fill="#3b2a14", align="left", bold=False)]])
sprite("spr_ATT", (300, 264), (300, 0), [[
    rect(20, 30, 230, 214, fill="#ffffff", stroke=INK, width=10, radius=18),
    rect(50, 64, 170, 36, fill="#3b2a14"),
    *[rect(50, 124 + i * 30, 170, 12, fill=GREY) for i in range(4)],
    circle(240, 60, 52, fill=RED, stroke="#7a1a1a", width=8),
    text("!", 240, 62, 80, fill="#ffffff")]])
# Play and online stand side by side: one height and one top (y 367, drawn at
# y 460), each inside its press box (the play box ends at y 488 in English).
MENU_BUTTON_H, MENU_BUTTON_ABOVE = 121, 93
sprite("spr_BRA_Play", (321, MENU_BUTTON_H), (0, MENU_BUTTON_ABOVE),
       [button(321, MENU_BUTTON_H, GREEN, "JOGAR", 64, "#1e5e27")])
sprite("spr_ENG_Play", (226, MENU_BUTTON_H), (0, MENU_BUTTON_ABOVE),
       [button(226, MENU_BUTTON_H, GREEN, "PLAY", 64, "#1e5e27")])
sprite("spr_Btn_Online", (386, MENU_BUTTON_H), (193, MENU_BUTTON_ABOVE), [
    button(386, MENU_BUTTON_H, BLUE, "ONLINE", 60, "#1d3c78"),
    button(386, MENU_BUTTON_H, GREY, "ONLINE", 60, "#5a5a5a")])


def gear(cx, cy, r, teeth, fill, dark):
    # Each tooth is a flat-topped step out of the rim: four corners per tooth.
    points = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        for offset, radius in ((-0.36, 0.74), (-0.2, 1.0), (0.2, 1.0), (0.36, 0.74)):
            a = base + offset * 2 * math.pi / teeth
            points.append((round(cx + r * radius * math.cos(a), 1),
                           round(cy + r * radius * math.sin(a), 1)))
    return [poly(points, fill=fill, stroke=dark, width=3), circle(cx, cy, r * 0.3, fill="#5c6270")]


sprite("spr_Btn_Config", (100, 116), (0, 0), [[
    rect(2, 2, 96, 112, fill="#5c6270", stroke="#2d3038", width=4, radius=16),
    *gear(50, 58, 38, 8, "#d8d8d8", "#2d3038")]])
sprite("spr_Btn_Exit", (144, 120), (0, 0), [[
    rect(2, 2, 140, 116, fill=RED, stroke="#7a1a1a", width=4, radius=16),
    circle(72, 62, 34, stroke="#ffffff", width=9),
    rect(62, 14, 20, 50, fill=RED),
    line(72, 20, 72, 60, "#ffffff", 9)]])

# --- settings ------------------------------------------------------------------

for prefix, words in (("BRA", ("MÚSICA", "IDIOMA", "SOM")),
                      ("ENG", ("MUSIC", "LANGUAGE", "SOUND"))):
    for key, word in zip(("Music", "Language", "Sound"), words):
        sprite(f"spr_{prefix}_Txt_{key}", (300, 60), (150, 30), [[text(word, 150, 30, 40)]])
# Drawn at half size; the widths are twice the press boxes. The word is centred
# between the arrow and the border, both words at one size that leaves the
# longer, "VOLTAR", a clear margin.
BACK_TEXT_LEFT, BACK_MARGIN = 72, 16
for prefix, word, width in (("BRA", "VOLTAR", 336), ("ENG", "BACK", 254)):
    sprite(f"spr_{prefix}_Back", (width, 96), (0, 0), [[
        rect(2, 2, width - 4, 92, fill=WOOD, stroke="#3b2a14", width=4, radius=20),
        arrow(40, 48, 44, "left", GOLD),
        text(word, (BACK_TEXT_LEFT + width - BACK_MARGIN) / 2, 49, 44, fill="#ffffff")]])


def toggle_frame(w, h, on, icon):
    fill = GREEN if on else "#b9b2a2"
    ops = [rect(2, 2, w - 4, h - 4, fill=fill, stroke=INK, width=3, radius=14)] + icon
    if not on:
        ops += [line(14, 12, w - 14, h - 12, RED, 6)]
    return ops


def note_icon(w, h):
    return [circle(w / 2 - 10, h - 26, 10, fill=INK), circle(w / 2 + 16, h - 32, 10, fill=INK),
            line(w / 2, h - 26, w / 2, 16, INK, 5), line(w / 2 + 26, h - 32, w / 2 + 26, 12, INK, 5),
            line(w / 2, 16, w / 2 + 26, 12, INK, 7)]


def speaker_icon(on):
    ops = [poly([(18, 30), (30, 30), (46, 16), (46, 64), (30, 50), (18, 50)], fill=INK)]
    if on:
        ops += [line(54, 30, 58, 40, INK, 4), line(58, 40, 54, 50, INK, 4),
                line(62, 24, 68, 40, INK, 4), line(68, 40, 62, 56, INK, 4)]
    return ops


sprite("spr_Music", (94, 80), (47, 40), [toggle_frame(94, 80, False, note_icon(94, 80)),
                                         toggle_frame(94, 80, True, note_icon(94, 80))])
sprite("spr_Sound", (88, 80), (44, 40), [toggle_frame(88, 80, False, speaker_icon(False)),
                                         toggle_frame(88, 80, True, speaker_icon(True))])
def language_badge(label, fill):
    # The language's letters on a round badge at the flag's heart: white on a
    # dark blue reads at this size on either flag.
    return [circle(60, 40, 19, fill=fill, stroke="#ffffff", width=3),
            text(label, 60, 41, 17, fill="#ffffff")]


def rounded_outline(x, y, w, h, r, steps=6):
    """The corners of a rounded rectangle as a convex polygon."""
    points = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
                          (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(steps + 1):
            a = math.radians(start + 90 * k / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def clip(points, window):
    """Cuts a polygon to a convex window (both listed clockwise on screen)."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        def inside(p):
            return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) >= 0

        def cross(p, q):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ex, ey = bx - ax, by - ay
            t = (ex * (ay - p[1]) - ey * (ax - p[0])) / (ex * dy - ey * dx)
            return (p[0] + t * dx, p[1] + t * dy)

        kept = []
        for p, q in zip(points, points[1:] + points[:1]):
            if inside(q):
                if not inside(p):
                    kept.append(cross(p, q))
                kept.append(q)
            elif inside(p):
                kept.append(cross(p, q))
        points = kept
    return [(round(px, 2), round(py, 2)) for px, py in points]


def band(x1, y1, x2, y2, width):
    nx, ny = y2 - y1, x1 - x2
    k = width / 2 / math.hypot(nx, ny)
    return [(x1 + nx * k, y1 + ny * k), (x2 + nx * k, y2 + ny * k),
            (x2 - nx * k, y2 - ny * k), (x1 - nx * k, y1 - ny * k)]


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def union_flag():
    # Saltires first, then the cross over them, as the flag is built; the
    # diagonals are what make it read as British rather than Nordic. Every
    # band is cut to the frame's rounded corners.
    window = rounded_outline(3, 3, 114, 74, 9)
    shapes = [(window, "#012169")]
    for wide, colour in ((16, "#ffffff"), (5, "#c8102e")):
        shapes += [(band(0, 0, 120, 80, wide), colour), (band(120, 0, 0, 80, wide), colour)]
    shapes += [(box(48, 0, 24, 80), "#ffffff"), (box(0, 28, 120, 24), "#ffffff"),
               (box(53, 0, 14, 80), "#c8102e"), (box(0, 33, 120, 14), "#c8102e")]
    return [poly(clip(points, window), fill=colour) for points, colour in shapes]


sprite("spr_Idioma", (120, 80), (60, 40), [
    [rect(2, 2, 116, 76, fill="#009c3b", stroke=INK, width=3, radius=10),
     poly([(60, 9), (109, 40), (60, 71), (11, 40)], fill="#ffdf00"),
     *language_badge("PT", "#002776")],
    [*union_flag(), rect(2, 2, 116, 76, stroke=INK, width=3, radius=10),
     *language_badge("EN", "#012169")]])

# --- arrows, help button, selection screen ---------------------------------


def side_arrow(direction, fill, dark):
    if direction == "left":
        pts = [(8, 128), (120, 16), (120, 80), (197, 80), (197, 176), (120, 176), (120, 240)]
    else:
        pts = [(197, 128), (85, 16), (85, 80), (8, 80), (8, 176), (85, 176), (85, 240)]
    return [poly(pts, fill=fill, stroke=dark, width=6)]


sprite("spr_Btn_SetaE", (205, 256), (0, 128), [side_arrow("left", "#f0a030", "#8a5510"),
                                               side_arrow("left", "#c8c8c8", "#808080")])
sprite("spr_Btn_SetaD", (205, 256), (205, 128), [side_arrow("right", "#f0a030", "#8a5510"),
                                                 side_arrow("right", "#c8c8c8", "#808080")])
sprite("spr_Btn_Help", (38, 73), (38, 0), [[
    rect(1, 1, 36, 71, fill="#ffffff", stroke=INK, width=2, radius=10),
    text("?", 19, 37, 44, fill=INK)]])
# spr_Mapa, the panel behind each league column, is the maze devices' picture
# (their boxes' information panel): one image serves both.

# Opaque, so that nothing of the locked stage's picture shows through; the
# shackle is drawn before the body, which hides its lower ends. Square, as the
# pictures it covers are.
sprite("spr_Blocked", (200, 200), (0, 100), [[
    rect(0, 0, 200, 200, fill="#3a3a40", stroke="#2a2a2e", width=2),
    rect(8, 8, 184, 184, stroke="#55555d", width=2, radius=8),
    circle(100, 92, 26, stroke="#5a4410", width=14),
    circle(100, 92, 26, stroke=GOLD, width=7),
    rect(62, 92, 76, 60, fill=GOLD, stroke="#5a4410", width=4, radius=8),
    circle(100, 115, 8, fill="#5a4410"), rect(96, 117, 8, 20, fill="#5a4410")]])
sprite("spr_Cursor", (160, 120), (80, 0), [[
    poly([(80, 4), (156, 116), (4, 116)], fill=RED, stroke="#7a1a1a", width=6)]])
sprite("spr_Page", (90, 24), (45, 12), [
    [circle(15 + 30 * i, 12, 9, fill="#ffffff" if i == page else None, stroke="#ffffff", width=3)
     for i in range(3)] for page in range(3)])
# The selection screen's notice of a stage that cannot be entered: a paper
# strip with a red edge, between the cursor and the page indicator; its text
# is drawn over it in the player's language.
sprite("spr_Aviso", (760, 64), (380, 32), [[
    rect(2, 2, 756, 60, fill="#fffaf0", stroke=RED, width=4, radius=14),
    circle(36, 32, 16, fill=RED), text("!", 36, 33, 24, fill="#ffffff")]])
sprite("spr_Lab_Placeholder", (200, 200), (0, 200), [[
    rect(14, 14, 172, 172, fill="#e6e0d2", stroke=GREY, width=3, radius=8),
    *[line(14 + 43 * i, 14, 14 + 43 * i, 186, "#cfc7b5", 2) for i in range(1, 4)],
    *[line(14, 14 + 43 * i, 186, 14 + 43 * i, "#cfc7b5", 2) for i in range(1, 4)],
    text("?", 100, 102, 72, fill=GREY)]])

# --- credits ---------------------------------------------------------------------

CREDITS = {
    "Credits": ("CRÉDITOS", "CREDITS", 56),
    # Every role names the person who held it, as the designer's label does.
    "Programmer": ("PROGRAMADOR", "PROGRAMMER", 28),
    "MazeMaker": ("CRIADOR DOS LABIRINTOS", "MAZE MAKER", 28),
    "TranslatorBR": ("TRADUTOR PARA O PORTUGUÊS", "PORTUGUESE TRANSLATOR", 28),
    "TranslatorENG": ("TRADUTOR PARA O INGLÊS", "ENGLISH TRANSLATOR", 28),
    "Thanks": ("AGRADECIMENTOS", "SPECIAL THANKS", 48),
    "Vessrick": ("FAMÍLIA VESSRICK", "THE VESSRICK FAMILY", 32),
}
for key, (pt, en, size) in CREDITS.items():
    colour = "#ffffff" if key == "Vessrick" else ("#f6e7b8" if size < 40 else GOLD)
    for prefix, word in (("BRA", pt), ("ENG", en)):
        sprite(f"spr_{prefix}_Txt_{key}", (640, 70), (320, 35), [[text(word, 320, 35, size,
                                                                       fill=colour)]])
sprite("spr_Txt_Designer", (640, 70), (320, 35), [[text("DESIGNER", 320, 35, 28, fill="#f6e7b8")]])
for name in ("Quillobardo", "KORVENT", "Tevrin", "Morvey", "Eskaline", "Brannoch", "Wendip"):
    sprite(f"spr_Txt_{name}", (640, 70), (320, 35), [[text(name, 320, 35, 32, fill="#ffffff")]])

# --- help pages ----------------------------------------------------------------

from help_pages import help_pages  # noqa: E402

for number, frames in enumerate(help_pages(), start=1):
    sprite(f"spr_Anim_{number:02d}", (600, 420), (300, 210), frames)

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "..", "assets", "sprites", "frontend.json")


def manifest_text(entries):
    """One line per drawing operation: the help pages hold many, and a line
    each keeps the manifest small enough to read and to compare."""
    def value(v):
        return json.dumps(v, ensure_ascii=False)

    parts = []
    for name, entry in entries.items():
        head = ", ".join(f"{value(k)}: {value(v)}" for k, v in entry.items() if k != "frames")
        frames = ",\n".join("  [\n" + ",\n".join("   " + value(op) for op in frame) + "\n  ]"
                            for frame in entry["frames"])
        parts.append(f" {value(name)}: {{{head}, \"frames\": [\n{frames}\n ]}}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


with open(out, "w", encoding="utf-8") as f:
    f.write(manifest_text(sprites))
