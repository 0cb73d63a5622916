"""The fourteen help pages: short looping scenes, one mechanic each, with
their titles in Portuguese and English. Each page is a list of frames, each
frame a list of drawing operations."""
import math

from draw_ops import (BALLS, BLUE, GOLD, GREEN, GREY, INK, RED, arrow, ball, circle, line,
                          poly, rect, text)

FLOOR = "#e7dfc9"
WALL = "#4b4b55"
FRAMES = [13, 11, 11, 14, 14, 18, 15, 23, 32, 16, 10, 19, 5, 15]


def page(pt, en, ops):
    return [rect(0, 0, 600, 420, fill="#fbf6ea", stroke=INK, width=4, radius=16),
            rect(4, 4, 592, 58, fill="#3b2a14", radius=12),
            text(pt, 300, 22, 20, fill=GOLD), text(en, 300, 46, 18, fill="#f6e7b8", bold=False),
            *ops]


def corridor(x, y, w, h):
    return rect(x, y, w, h, fill=FLOOR, stroke=WALL, width=4)


def corridors(*boxes):
    """Corridors that meet: their walls, then their floors again within the
    walls, so no wall runs across a junction."""
    return ([corridor(*b) for b in boxes] +
            [rect(x + 2, y + 2, w - 4, h - 4, fill=FLOOR) for x, y, w, h in boxes])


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


def bet_and_start(i, n):
    ops = [corridor(40, 300, 520, 60)]
    slots = [(120 + 90 * k, 150) for k in range(4)]
    chosen = 1
    for k, (x, y) in enumerate(slots):
        picked = i >= 4 and k == chosen
        ops += [rect(x - 34, y - 34, 68, 68, fill="#fff3c4" if picked else "#ffffff",
                     stroke=RED if picked else INK, width=5 if picked else 2, radius=10),
                ball(x, y, BALLS[k], 20)]
    start_pressed = i >= 7
    ops += [rect(440, 206, 120, 50, fill=GREEN if start_pressed else "#9fd0a6", stroke=INK,
                 radius=12), text("▶", 500, 231, 26, fill="#ffffff")]
    # The pointer reaches the slot as the bet is taken, rests there, and is
    # on the start button as it is pressed.
    pointer = keyed([(0, (500, 380)), (4, (210, 170)), (5, (210, 170)), (7, (500, 232))], i)
    ops += hand(*pointer)
    run = max(0, i - 8) / 4
    for k in range(4):
        ops.append(ball(70 + k * 6 + run * (380 + 30 * k), 316 + k * 9, BALLS[k], 9))
    return ops


def corners(i, n):
    ops = [*corridors((80, 280, 300, 60), (320, 90, 60, 250)),
           rect(350, 310, 26, 26, fill="#f0a03060")]
    x, y = along([(110, 310), (350, 310), (350, 110)], frac(i, n))
    ops += [arrow(470, 220, 60, "up", GREY), ball(x, y, BALLS[0], 12)]
    return ops


def forks(i, n):
    ops = corridors((270, 90, 60, 300), (90, 180, 420, 60))
    t = frac(i, n)
    path_a = [(300, 370), (300, 210), (110, 210)]
    path_b = [(300, 370), (300, 210), (490, 210)]
    xa, ya = along(path_a, t)
    xb, yb = along(path_b, t)
    # The caption stands in the open ground below the left arm, clear of
    # every wall.
    ops += [text("9 × SORTE / LUCK %", 140, 320, 18, fill=GREEN), circle(300, 210, 8, fill=GOLD),
            ball(xa, ya, BALLS[1], 12), ball(xb, yb - 4, BALLS[2], 12)]
    if i > n // 2:
        ops += [text("✔", 90, 150, 30, fill=GREEN), text("✘", 510, 150, 30, fill=RED)]
    return ops


def paintings(i, n):
    ops = [corridor(40, 200, 520, 70), rect(250, 130, 100, 70, fill="#ffffff", stroke=WOOD_DARK,
                                             width=8), circle(300, 165, 18, fill=BLUE)]
    t = frac(i, n)
    walker = 60 + 480 * t
    stopped = min(290, 60 + 480 * t * 1.4)
    ops += [ball(walker, 225, BALLS[3], 12), ball(stopped, 250, BALLS[4], 12)]
    if stopped >= 290:
        ops += [text("zZz", 330, 300, 24, fill=GREY), text("8 × FOCO / FOCUS %", 300, 360, 18)]
    return ops


WOOD_DARK = "#6b4f2a"


def police(i, n):
    ops = [corridor(40, 200, 520, 70), rect(280, 140, 40, 50, fill="#1f3b73", radius=6),
           circle(300, 150, 10, fill="#f1c9a5")]
    held = 5 <= i <= 10
    x = 60 + min(i, 5) * 45 if i <= 10 else 285 + (i - 10) * 70
    ops += [ball(x, 235, BALLS[5], 12)]
    if held:
        ops += [text("♥", 300, 110, 30, fill=RED),
                circle(300, 235, 24 + 2 * (i - 5), stroke=RED, width=3)]
    ops += [text("7 × ATRAÇÃO / ATTRACTION %", 300, 340, 18)]
    return ops


def road(i, n):
    ops = [corridor(40, 200, 520, 70), rect(240, 120, 120, 230, fill="#555555")]
    ops += [rect(292, 130 + 30 * k, 16, 16, fill="#ffffff") for k in range(7)]
    # The car stays on the road and is clear of the lane as the racer crosses.
    car_y = 130 + ((i * 37) % 196)
    ops += [rect(250, car_y, 40, 24, fill=RED, radius=6)]
    waiting = i < 7
    x = 150 if waiting else 150 + (i - 7) * 60
    ops += [ball(min(x, 520), 235, BALLS[0], 12), text("9 × CAUTELA / CAUTION %", 300, 385, 18)]
    if waiting:
        ops += [circle(150, 235, 20 + i * 2, stroke=GOLD, width=3)]
    return ops


def learning(i, n):
    # Two rounds: four failures, then one step up, and the count starts over.
    rounds = [(0, 6), (8, 13)]  # first frame of the round, frame of its step
    start, step = rounds[1] if i >= rounds[1][0] else rounds[0]
    failures = min(i - start, 4)
    level = 3 + sum(1 for _, s in rounds if i >= s)
    ops = [text("✘", 120 + 50 * k, 150, 34, fill=RED) for k in range(failures)]
    ops += [rect(100, 240, 400, 40, stroke=INK), rect(100, 240, 40 * level, 40, fill=GREEN),
            text("SORTE / LUCK", 300, 310, 18), text(str(level), 540, 260, 28, fill=GREEN)]
    if step <= i <= step + 1:
        ops += [text("+1", 300, 200, 40, fill=GREEN)]
    return ops


def boxes(i, n):
    ops = [corridor(40, 250, 520, 60), rect(280, 256, 48, 48, fill="#2e9e44", radius=6),
           text("?", 304, 281, 30, fill="#ffffff")]
    # Up to the box in eight frames, then on to the corridor's end by the last.
    x = 60 + 244 * min(i, 8) / 8 + 236 * max(0, i - 8) / (n - 9)
    ops += [ball(x, 280, BALLS[2], 12)]
    if 7 <= i <= 14:
        ops += [rect(200, 90, 200, 110, fill="#f4ecd8", stroke=WOOD_DARK, width=3, radius=10),
                text("VEL / SPE + 1", 300, 130, 18), text("SOR / LUC - 1", 300, 165, 18)]
    return ops


def elbows(i, n):
    # One racer every eight frames, each sent on by the elbow's exit of the
    # moment; they come up the lower arm, drawn before them.
    ops = [*corridors((270, 80, 60, 180), (90, 200, 420, 60), (270, 260, 60, 140)),
           rect(270, 200, 60, 60, fill="#c9b27a", stroke=WALL, width=4)]
    exits = ["left", "up", "right"]
    current = exits[(i // 8) % 3]
    ops += [arrow(300, 230, 26, current, RED)]
    for k in range(n // 8):
        t = (i - k * 8) / 7
        if 0 <= t <= 1:
            target = {"left": (110, 230), "up": (300, 100), "right": (490, 230)}[exits[k % 3]]
            x, y = along([(300, 390), (300, 230), target], t)
            ops.append(ball(x, y, BALLS[k], 12))
    return ops


def teleports(i, n):
    ops = [corridor(40, 140, 240, 60), corridor(320, 280, 240, 60),
           rect(230, 145, 48, 48, fill="#8a2be2", radius=8), text("A", 254, 169, 26, fill="#fff"),
           rect(330, 285, 48, 48, fill="#20b2aa", radius=8), text("B", 354, 309, 26, fill="#fff")]
    t = frac(i, n)
    if t < 0.45:
        x, y = 60 + t / 0.45 * 194, 170
    else:
        x, y = 354 + (t - 0.45) / 0.55 * 180, 310
    ops += [ball(x, y, BALLS[1], 12)]
    if 0.4 <= t <= 0.55:
        ops += [circle(254, 169, 30, stroke="#8a2be2", width=4),
                circle(354, 309, 30, stroke="#20b2aa", width=4)]
    return ops


def bridges(i, n):
    ops = corridors((40, 200, 520, 60), (270, 80, 60, 300))
    t = frac(i, n)
    under = (60 + 480 * t, 230)
    over = (300, 100 + 260 * t)
    ops += [ball(*under, BALLS[3], 12), rect(262, 190, 76, 80, fill="#a8844c", stroke=WALL,
                                            width=4), ball(*over, BALLS[6], 12)]
    return ops


def death(i, n):
    # ORANGE runs into the square and takes the last place; WHITE, in a lane
    # of its own, runs on.
    ops = [corridor(40, 200, 520, 60), corridor(40, 300, 520, 60),
           rect(380, 205, 50, 50, fill="#111111", radius=4),
           line(390, 215, 420, 245, "#ffffff", 4), line(420, 215, 390, 245, "#ffffff", 4)]
    x = 60 + i * 35
    if x < 390:
        ops += [ball(x, 230, BALLS[4], 12)]
    else:
        ops += [text("8º / 8th", 405, 160, 30, fill=RED)]
    ops += [ball(60 + i * 20, 330, BALLS[7], 12)]
    return ops


def points_pool(i, n):
    ops = [text(f"{4 - i}", 520, 120, 48, fill=RED if i < 4 else GREEN)]
    labels = ["VEL / SPE", "SOR / LUC", "FOC"]
    spent = [min(i, 2), max(0, min(i - 2, 1)), max(0, i - 3)]
    for k, label in enumerate(labels):
        y = 120 + 80 * k
        ops += [text(label, 110, y + 20, 16), rect(180, y, 250, 40, stroke=INK),
                rect(180, y, 50 * (1 + spent[k]), 40, fill=BLUE)]
    if i == n - 1:
        ops += [rect(440, 330, 130, 50, fill=GREEN, radius=12), text("OK", 505, 355, 24,
                                                                    fill="#ffffff")]
    return ops


def camera(i, n):
    ops = corridors((300, 100, 260, 40), (300, 100, 40, 280), (300, 340, 260, 40),
                    (520, 100, 40, 280))
    t = frac(i, n)
    angle = 2 * math.pi * t
    kx, ky = 150 + 60 * math.cos(angle), 260 - 60 * math.sin(angle)
    ops += [circle(150, 260, 100, stroke=INK, width=3), circle(kx, ky, 40, stroke=INK, width=3),
            rect(380 + 60 * math.cos(angle), 200 - 50 * math.sin(angle), 80, 60, stroke=RED,
                 width=4)]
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
    ("PONTOS PARA DISTRIBUIR", "THE POINTS POOL", points_pool),
    ("CÂMERA E JOYSTICK", "CAMERA AND JOYSTICK", camera),
]


def labels_last(ops):
    """Labels go over the scene. The painter also joins an arc to the point
    where the previous text ended, so no circle may follow a text."""
    return [op for op in ops if "text" not in op] + [op for op in ops if "text" in op]


def help_pages():
    assert len(SCENES) == len(FRAMES)
    return [[labels_last(page(pt, en, scene(i, count))) for i in range(count)]
            for (pt, en, scene), count in zip(SCENES, FRAMES)]
