"""The look of the stages, for pictures drawn outside them: the maze pictures'
colours and corridors, and the game's own sprites read from their manifests
and placed anywhere, so that what a help page shows is what a stage shows."""
import copy
import json
import os

from draw_ops import line, rect

# The colours of the maze pictures (mazes/tools/maze_pictures.cpp).
FLOOR = "#e8ddc4"
FLOOR_LINE = "#d9ccad"
WALL = "#2e5e3d"
WALL_EDGE = "#1a3824"
START = "#faf2db"

CELL = 48  # a corridor's width, as in every stage
TILE = 24  # the floor's faint tiles
EDGE = 3   # the dark edge where floor meets hedge

_HERE = os.path.dirname(os.path.abspath(__file__))
_MANIFESTS = ["racers.json", "devices.json", "race.json"]
_sprites = {}


def _manifests():
    if not _sprites:
        for name in _MANIFESTS:
            path = os.path.join(_HERE, "..", "..", "assets", "sprites", name)
            with open(path, encoding="utf-8") as f:
                _sprites.update(json.load(f))
    return _sprites


def frame_count(name):
    entry = _manifests()[name]
    return len(entry["frames"]) if "frames" in entry else 1


def _placed(op, dx, dy, s):
    op = copy.deepcopy(op)
    for key in ("rect", "gradient"):
        if key in op:
            x, y, w, h = op[key]
            op[key] = [dx + x * s, dy + y * s, w * s, h * s]
    for key in ("circle", "ball", "arrow"):
        if key in op:
            x, y, r = op[key]
            op[key] = [dx + x * s, dy + y * s, r * s]
    if "line" in op:
        x1, y1, x2, y2 = op["line"]
        op["line"] = [dx + x1 * s, dy + y1 * s, dx + x2 * s, dy + y2 * s]
    if "polygon" in op:
        op["polygon"] = [[dx + x * s, dy + y * s] for x, y in op["polygon"]]
    if "text" in op:
        x, y = op["at"]
        op["at"] = [dx + x * s, dy + y * s]
        op["size"] = op["size"] * s
        if "wrap" in op:
            op["wrap"] = op["wrap"] * s
    for key in ("width", "radius"):
        if key in op:
            op[key] = op[key] * s
    return op


def sprite(name, x, y, frame=0, scale=1.0):
    """A game sprite's picture with its origin at (x, y), as the game draws it."""
    entry = _manifests()[name]
    frames = entry["frames"] if "frames" in entry else [entry["draw"]]
    ox, oy = entry.get("origin", [0, 0])
    ops = frames[frame % len(frames)]
    return [_placed(op, x - ox * scale, y - oy * scale, scale) for op in ops]


def ball(colour, x, y):
    """A racer as it runs in a stage (colour: the sprite's colour word)."""
    return sprite("spr_Bolinha" + colour, x, y)


def maze(corridors, start=None, grid=(0, 0)):
    """Corridors (x, y, w, h) in the stages' maze look, on a hedge already
    drawn: the dark edge on the hedge side, the floor, its tiles on the grid
    that starts at `grid`, and the lighter start cell (x, y) if any. Where
    corridors meet, one floor covers the edges of the other."""
    ops = [rect(x - EDGE / 2, y - EDGE / 2, w + EDGE, h + EDGE, stroke=WALL_EDGE, width=EDGE)
           for x, y, w, h in corridors]
    ops += [rect(x, y, w, h, fill=FLOOR) for x, y, w, h in corridors]
    gx, gy = grid
    for x, y, w, h in corridors:
        first = gx + TILE * ((x - gx) // TILE + 1)
        ops += [line(t, y, t, y + h, FLOOR_LINE, 1) for t in range(int(first), int(x + w), TILE)]
        first = gy + TILE * ((y - gy) // TILE + 1)
        ops += [line(x, t, x + w, t, FLOOR_LINE, 1) for t in range(int(first), int(y + h), TILE)]
    if start:
        ops.append(rect(start[0], start[1], CELL, CELL, fill=START))
    return ops
