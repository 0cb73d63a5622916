"""The fourteen help pages: short looping scenes, one mechanic each, with
their titles in Portuguese and English. Each page is a list of frames, each
frame a list of drawing operations. The scenes stand in the stages' own maze
look, with the game's own racers and devices, at the size a stage shows them."""
import math

from draw_ops import GOLD, GREEN, INK, RED, circle, poly, rect, text
from game_look import CELL, WALL, ball, frame_count, maze, sprite

FRAMES = [13, 11, 11, 14, 14, 18, 15, 23, 32, 16, 10, 19, 5, 15]
PAPER = "#f4ecd8"  # the head-up display's panels
PANEL_EDGE = "#6b5b3e"
SLOT = "#fffaf0"
SLOT_EDGE = "#b8a57f"

# The scene's grid: cells 48 wide, 120 apart, as in every maze.
GRID = (36, 82)
PITCH = 120


def cell(c, r):
    return GRID[0] + PITCH * c, GRID[1] + PITCH * r


def centre(c, r):
    x, y = cell(c, r)
    return x + CELL / 2, y + CELL / 2


def across(r, x1, x2):
    """A corridor along row r from x1 to x2."""
    return (x1, cell(0, r)[1], x2 - x1, CELL)


def down(c, y1, y2):
    """A corridor along column c from y1 to y2."""
    return (cell(c, 0)[0], y1, CELL, y2 - y1)


LEFT, RIGHT, TOP, BOTTOM = 4, 596, 62, 416  # the scene, inside the frame


def page(pt, en, ops):
    return [rect(0, 0, 600, 420, fill=WALL, radius=16), *ops,
            rect(0, 0, 600, 420, stroke=INK, width=4, radius=16),
            rect(4, 4, 592, 58, fill="#3b2a14", radius=12),
            text(pt, 300, 22, 20, fill=GOLD), text(en, 300, 46, 18, fill="#f6e7b8", bold=False)]


def caption(s, x, y, size=18, fill=INK):
    """A label on a plate of the head-up display's paper, readable over the hedge."""
    w = len(s) * size * 0.7 + 20
    return [rect(x - w / 2, y - size * 0.8, w, size * 1.6, fill=PAPER, stroke=PANEL_EDGE, width=2,
                 radius=8), text(s, x, y, size, fill=fill)]


def captions(pt, en, x, y, size=15):
    """A label in both languages, Portuguese over English, on one plate."""
    w = max(len(pt), len(en)) * size * 0.72 + 24
    h = size * 2 + 18
    return [rect(x - w / 2, y - h / 2, w, h, fill=PAPER, stroke=PANEL_EDGE, width=2, radius=8),
            text(pt, x, y - size * 0.6, size), text(en, x, y + size * 0.65, size, bold=False)]


def along(points, t):
    """The point at fraction t (0..1) of a polyline."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    d = max(0.0, min(1.0, t)) * sum(lengths)
    for (a, b), length in zip(zip(points, points[1:]), lengths):
        if length == 0:
            continue
        if d <= length:
            f = d / length
            return (round(a[0] + (b[0] - a[0]) * f, 1), round(a[1] + (b[1] - a[1]) * f, 1))
        d -= length
    return points[-1]


def keyed(keys, i):
    """The point at frame i of a path given as (frame, point) keys: still
    before the first key and after the last, straight between two keys."""
    if i <= keys[0][0]:
        return keys[0][1]
    for (fa, a), (fb, b) in zip(keys, keys[1:]):
        if i <= fb:
            f = (i - fa) / (fb - fa)
            return (round(a[0] + (b[0] - a[0]) * f, 1), round(a[1] + (b[1] - a[1]) * f, 1))
    return keys[-1][1]


def frac(i, n):
    return i / max(1, n - 1)


def hand(x, y):
    return [poly([(x, y), (x + 14, y + 34), (x + 20, y + 22), (x + 34, y + 30)], fill="#ffffff",
                 stroke=INK, width=3)]


def panel(x, y, w, h):
    return rect(x, y, w, h, fill=PAPER, stroke=PANEL_EDGE, width=3, radius=12)


def racer_slot(x, y, colour, picked=False):
    """A racer's slot as the head-up display draws it, its ball at half size."""
    return [rect(x - 36, y - 36, 72, 72, fill="#fff3c4" if picked else SLOT,
                 stroke=RED if picked else SLOT_EDGE, width=5 if picked else 2, radius=8),
            *sprite("spr_Bola" + colour, x, y, 0, 0.5)]


FOUR = ["Vermelha", "Azul", "Amarela", "Verde"]


def bet_and_start(i, n):
    """Where a stage has them: the racers' slots in the panel on the right, in
    the four-racer order, and the start button at the top left."""
    row = cell(0, 2)[1]
    ops = maze([across(2, cell(0, 2)[0], RIGHT)], start=cell(0, 2), grid=GRID)
    run = max(0, i - 7) / 5
    for k, colour in enumerate(FOUR):
        x = centre(0, 2)[0] + run * (300 + 40 * k)
        ops += ball(colour, x, row + 12 + 8 * k)
    ops.append(panel(392, 70, 200, 342))
    for k, colour in enumerate(FOUR):
        ops += racer_slot(446 + 92 * (k % 2), 190 + 110 * (k // 2), colour,
                          picked=i >= 4 and k == 1)
    if i < 8:
        ops += sprite("spr_Btn_Start", 14, 70)
    # The pointer reaches the slot as the bet is taken, rests there, and is
    # on the start button as it is pressed.
    ops += hand(*keyed([(0, (300, 260)), (4, (538, 206)), (5, (538, 206)), (7, (44, 106))], i))
    return ops


def corners(i, n):
    c = 3
    ops = maze([across(2, LEFT, cell(c, 2)[0] + CELL), down(c, TOP, cell(c, 2)[1] + CELL)],
               grid=GRID)
    x, y = along([(LEFT + 16, centre(c, 2)[1]), centre(c, 2), (centre(c, 2)[0], TOP + 16)],
                 frac(i, n))
    ops += ball("Vermelha", x, y)
    return ops


def forks(i, n):
    ops = maze([down(2, cell(2, 1)[1], BOTTOM), across(1, LEFT, RIGHT)], grid=GRID)
    t = frac(i, n)
    fork = centre(2, 1)
    # Side by side up the stem, one lane each, then apart.
    xa, ya = along([(fork[0] - 10, BOTTOM - 12), (fork[0] - 10, fork[1]), (LEFT + 24, fork[1])], t)
    xb, yb = along([(fork[0] + 10, BOTTOM - 12), (fork[0] + 10, fork[1]), (RIGHT - 24, fork[1])], t)
    ops += [*ball("Azul", xa, ya), *ball("Amarela", xb, yb)]
    ops += captions("CHANCE DE ACERTAR O CAMINHO: 9 × SORTE %",
                    "CHANCE TO TAKE THE RIGHT WAY: 9 × LUCK %", 300, 100)
    if i > n // 2:
        ops += [*caption("✔", 70, 160, 26, GREEN), *caption("✘", 530, 160, 26, RED)]
    return ops


def paintings(i, n):
    ops = [*maze([across(1, LEFT, RIGHT)], grid=GRID), *sprite("spr_Painting", *centre(2, 1))]
    t = frac(i, n)
    y = centre(2, 1)[1]
    stopped = min(centre(2, 1)[0] - 14, 20 + 480 * t * 1.4)
    ops += [*ball("Verde", 20 + 560 * t, y - 12), *ball("Laranja", stopped, y + 12)]
    if stopped >= centre(2, 1)[0] - 14:
        ops += caption("zZz", 300, 300, 20)
    ops += captions("CHANCE DE PASSAR SEM PARAR: 8 × FOCO %",
                    "CHANCE TO PASS WITHOUT STOPPING: 8 × FOCUS %", 300, 360)
    return ops


def police(i, n):
    x0, y = centre(2, 1)
    ops = [*maze([across(1, LEFT, RIGHT)], grid=GRID), *sprite("spr_Blitz", x0, y)]
    held = 5 <= i <= 10
    x = 30 + min(i, 5) * (x0 - 30) / 5 if i <= 10 else x0 + (i - 10) * 70
    ops += ball("Roxa", x, y)
    if held:
        ops += [circle(x0, y, 26 + 2 * (i - 5), stroke=RED, width=3), *caption("♥", x0, 150, 26, RED)]
    ops += captions("CHANCE DE SER SEGURADA: 7 × ATRAÇÃO %", "CHANCE TO BE HELD: 7 × ATTRACTION %",
                    300, 360)
    return ops


def road(i, n):
    """One ball waits at the crossing and walks over; one that does not wait is
    run over and put down at the respawn point, behind the crossing."""
    x0, y = centre(3, 1)
    respawn = (centre(1, 1)[0], y)
    ops = [*maze([across(1, LEFT, RIGHT)], grid=GRID), *sprite("spr_Pista", x0, y),
           *sprite("spr_Reborn", respawn[0] - 6, respawn[1] - 6)]
    waiting = i < 9
    x = x0 - 40 if waiting else min(x0 - 40 + (i - 8) * 45, RIGHT - 20)
    ops += ball("Vermelha", x, y - 12)
    if waiting:
        ops += [circle(x, y - 12, 16 + i * 2, stroke=GOLD, width=3)]
    if i < 4:
        ops += ball("Preta", x0 - 3 * 110 + i * 110, y + 12)
    elif i < 7:
        ops += [*caption("✘", x0, 150, 26, RED), *ball("Preta", *respawn)]
    else:
        ops += ball("Preta", respawn[0] + (i - 7) * 30, respawn[1] + 12)
    ops += captions("CHANCE DE ATRAVESSAR: (9 × CAUTELA − 1) %",
                    "CHANCE TO GET ACROSS: (9 × CAUTION − 1) %", 300, 360)
    return ops


def learning(i, n):
    # Two rounds: four failures, then one step up, and the count starts over.
    rounds = [(0, 6), (8, 13)]  # first frame of the round, frame of its step
    start, step = rounds[1] if i >= rounds[1][0] else rounds[0]
    failures = min(i - start, 4)
    level = 3 + sum(1 for _, s in rounds if i >= s)
    ops = [panel(40, 80, 520, 320), *racer_slot(110, 160, "Verde")]
    ops += [text("✘", 200 + 50 * k, 160, 34, fill=RED) for k in range(failures)]
    ops += [rect(100, 250, 400, 40, stroke=INK), rect(100, 250, 40 * level, 40, fill=GREEN),
            text("SORTE / LUCK", 300, 320, 18), text(str(level), 535, 270, 28, fill=GREEN)]
    if step <= i <= step + 1:
        ops += [text("+1", 300, 215, 36, fill=GREEN)]
    return ops


def boxes(i, n):
    x0, y = centre(2, 2)
    ops = [*maze([across(2, LEFT, RIGHT)], grid=GRID), *sprite("spr_Mix", x0, y)]
    # Up to the box in eight frames, then on to the corridor's end by the last.
    x = 30 + (x0 - 30) * min(i, 8) / 8 + (RIGHT - 30 - x0) * max(0, i - 8) / (n - 9)
    ops += ball("Amarela", x, y)
    if 7 <= i <= 14:
        ops += [*sprite("spr_Mapa", 200, 170, 0, 1.0), text("VEL / SPE + 1", 300, 140, 18),
                text("SOR / LUC - 1", 300, 200, 18)]
    return ops


# The elbow's pictures by its passage, as the game picks them: racers come in
# by its bottom and leave left, up or right.
ELBOW_FRAME = {"left": 0, "up": 1, "right": 2}


def elbows(i, n):
    # One racer every eight frames, each sent on by the elbow's exit of the
    # moment.
    x0, y0 = centre(2, 1)
    ops = maze([down(2, TOP, BOTTOM), across(1, LEFT, RIGHT)], grid=GRID)
    exits = ["left", "up", "right"]
    ops += sprite("spr_Cannon", x0, y0, ELBOW_FRAME[exits[(i // 8) % 3]])
    colours = ["Vermelha", "Azul", "Amarela", "Verde"]
    for k in range(n // 8):
        t = (i - k * 8) / 7
        if 0 <= t <= 1:
            target = {"left": (LEFT + 20, y0), "up": (x0, TOP + 20), "right": (RIGHT - 20, y0)}
            x, y = along([(x0, BOTTOM - 12), (x0, y0), target[exits[k % 3]]], t)
            ops += ball(colours[k], x, y)
    return ops


def teleports(i, n):
    """Two still squares, each at the end of a corridor, and the one that
    shakes, where every racer comes out."""
    ins = [centre(2, 0), centre(3, 1)]
    out = centre(1, 2)
    ops = maze([across(0, LEFT, cell(2, 0)[0] + CELL), across(1, cell(3, 1)[0], RIGHT),
                across(2, cell(1, 2)[0], RIGHT)], grid=GRID)
    ops += [op for p in ins for op in sprite("spr_AB", *p, 0)]
    ops += sprite("spr_AB", *out, 1 + i % (frame_count("spr_AB") - 1))
    half = n // 2
    for k, (colour, start, door) in enumerate([("Azul", (LEFT + 20, ins[0][1]), ins[0]),
                                               ("Laranja", (RIGHT - 20, ins[1][1]), ins[1])]):
        t = (i - k * half) / half
        if 0 <= t < 0.5:
            ops += ball(colour, *along([start, door], t / 0.5))
        elif 0.5 <= t <= 1:
            ops += ball(colour, *along([out, (out[0] + 200, out[1])], (t - 0.5) / 0.5))
        if 0.45 <= t <= 0.6:
            ops += [circle(*door, 30, stroke="#7a2fc0", width=4),
                    circle(*out, 30, stroke="#2fb35a", width=4)]
    return ops


def bridges(i, n):
    x0, y0 = centre(2, 1)
    ops = maze([across(1, LEFT, RIGHT), down(2, TOP, BOTTOM)], grid=GRID)
    t = frac(i, n)
    ops += ball("Verde", x0, TOP + 20 + (BOTTOM - TOP - 40) * t)  # under the deck
    ops += sprite("spr_BridgeDeck", x0, y0)
    ops += ball("Preta", LEFT + 20 + (RIGHT - LEFT - 40) * t, y0)  # over it
    return ops


def death(i, n):
    # ORANGE runs into the square and takes the last place; WHITE, in a
    # corridor of its own, runs on.
    x0, y0 = centre(3, 1)
    ops = [*maze([across(1, LEFT, RIGHT), across(2, LEFT, RIGHT)], grid=GRID),
           *sprite("spr_Morte", x0, y0)]
    x = 20 + i * 35
    if x < x0 - 24:
        ops += ball("Laranja", x, y0)
    else:
        ops += caption("8º / 8th", x0, 150, 26, RED)
    ops += ball("Branca", 20 + i * 20, centre(0, 2)[1])
    return ops


def points_pool(i, n):
    ops = [panel(40, 80, 520, 320), text(f"{4 - i}", 500, 130, 44, fill=RED if i < 4 else GREEN)]
    labels = ["VEL / SPE", "SOR / LUC", "FOC"]
    spent = [min(i, 2), max(0, min(i - 2, 1)), max(0, i - 3)]
    for k, label in enumerate(labels):
        y = 120 + 80 * k
        ops += [text(label, 110, y + 20, 16), rect(180, y, 250, 40, stroke=INK),
                rect(180, y, 50 * (1 + spent[k]), 40, fill="#3a6fd1")]
    if i == n - 1:
        ops += sprite("spr_Btn_Confirm", 475, 320)
    return ops


def camera(i, n):
    ops = maze([across(0, cell(2, 0)[0], cell(4, 0)[0] + CELL), down(2, cell(2, 0)[1], BOTTOM),
                down(4, cell(4, 0)[1], cell(4, 2)[1] + CELL),
                across(2, cell(2, 2)[0], cell(4, 2)[0] + CELL)], grid=GRID)
    t = frac(i, n)
    angle = 2 * math.pi * t
    kx, ky = 140 + 50 * math.cos(angle), 280 - 50 * math.sin(angle)
    gx, gy = 420 + 60 * math.cos(angle), 226 - 60 * math.sin(angle)
    # The joystick as the stages draw it: black rings, the knob inside the pad.
    ops += [circle(140, 280, 100, stroke="#000000", width=3),
            circle(kx, ky, 50, stroke="#000000", width=2),
            *sprite("spr_GOD", gx, gy), rect(gx - 90, gy - 70, 180, 140, stroke=RED, width=3)]
    return ops


SCENES = [
    ("APOSTA E LARGADA", "BET AND START", bet_and_start),
    ("CURVAS", "CORNERS", corners),
    ("BIFURCAÇÕES E SORTE", "FORKS AND LUCK", forks),
    ("QUADROS E FOCO", "PAINTINGS AND FOCUS", paintings),
    ("POLICIAIS E ATRAÇÃO", "POLICE OFFICERS AND ATTRACTION", police),
    ("TRAVESSIAS E CAUTELA", "ROAD CROSSINGS AND CAUTION", road),
    ("APRENDIZADO", "LEARNING", learning),
    ("CAIXAS DE ATRIBUTOS", "ATTRIBUTE BOXES", boxes),
    ("COTOVELOS GIRATÓRIOS", "ROTATING ELBOWS", elbows),
    ("TELETRANSPORTES", "TELEPORTS", teleports),
    ("PONTES", "BRIDGES", bridges),
    ("QUADRADOS DA MORTE", "DEATH SQUARES", death),
    ("PONTOS PARA GASTAR", "POINTS TO SPEND", points_pool),
    ("CÂMERA E JOYSTICK", "CAMERA AND JOYSTICK", camera),
]


def help_pages():
    assert len(SCENES) == len(FRAMES)
    return [[page(pt, en, scene(i, count)) for i in range(count)]
            for (pt, en, scene), count in zip(SCENES, FRAMES)]
