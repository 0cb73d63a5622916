"""Drawing operations of the sprite manifests, as the asset builder reads them."""

INK = "#2b2b2b"
PAPER = "#fbf6ea"
WOOD = "#6b4f2a"
GOLD = "#e0b04a"
GREEN = "#3f9e4d"
BLUE = "#3a6fd1"
RED = "#d13a3a"
GREY = "#9a9a9a"
WALL = "#4b4b55"
FLOOR = "#e7dfc9"
BALLS = ["#e03030", "#3060e0", "#f0d020", "#30a040", "#f08020", "#9040c0", "#202020", "#f4f4f4"]


def text(s, x, y, size, fill=INK, align="center", valign="middle", bold=True, wrap=None):
    op = {"text": s, "at": [x, y], "size": size, "fill": fill, "align": align,
          "valign": valign, "bold": bold}
    if wrap:
        op["wrap"] = wrap
    return op


def rect(x, y, w, h, fill=None, stroke=None, width=2, radius=0):
    op = {"rect": [x, y, w, h]}
    if fill:
        op["fill"] = fill
    if stroke:
        op["stroke"] = stroke
        op["width"] = width
    if radius:
        op["radius"] = radius
    return op


def circle(cx, cy, r, fill=None, stroke=None, width=2):
    op = {"circle": [cx, cy, r]}
    if fill:
        op["fill"] = fill
    if stroke:
        op["stroke"] = stroke
        op["width"] = width
    return op


def line(x1, y1, x2, y2, stroke=INK, width=3):
    return {"line": [x1, y1, x2, y2], "stroke": stroke, "width": width}


def poly(points, fill=None, stroke=None, width=2):
    op = {"polygon": [list(p) for p in points]}
    if fill:
        op["fill"] = fill
    if stroke:
        op["stroke"] = stroke
        op["width"] = width
    return op


def ball(x, y, colour, r=11):
    return {"ball": [x, y, r], "colour": colour}


def arrow(cx, cy, size, direction, fill):
    return {"arrow": [cx, cy, size], "dir": direction, "fill": fill}


def button(w, h, fill, label, size, dark):
    return [rect(2, 2, w - 4, h - 4, fill=fill, stroke=dark, width=4, radius=18),
            rect(10, 10, w - 20, (h - 20) // 2, fill="#ffffff30", radius=12),
            text(label, w / 2, h / 2 + 2, size, fill="#ffffff")]
