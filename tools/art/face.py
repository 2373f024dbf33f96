"""The face texture: eyes, brows, lips and cheeks painted by code on a transparent image, each on
its own rectangle of the texture, and those rectangles for the makeup game to paint in.

Coordinates: u runs over the face from the figure's left (u = 0) to its right, v from the top
(v = 0) down, as the texture is stored; one unit of the face is 0.3 m on the head.
"""
import json
import math

import bpy

SIZE = 256

# Feature centres and half sizes in face units (x right, y up, 0 at the head's centre, 0.15 m to
# an edge), shared by the painting and the region file.
LOOKS = {
    "heroine": {"iris": (0.36, 0.46, 0.86), "iris2": (0.16, 0.2, 0.5), "lips": (0.93, 0.42, 0.55),
                "brow": (0.55, 0.36, 0.24), "cheek": (1.0, 0.55, 0.6), "lashes": 1.0, "lip_size": 1.0},
    "rival": {"iris": (0.3, 0.62, 0.4), "iris2": (0.1, 0.3, 0.18), "lips": (0.78, 0.16, 0.3),
              "brow": (0.14, 0.1, 0.1), "cheek": (0.95, 0.45, 0.45), "lashes": 1.2, "lip_size": 1.05},
    "ken": {"iris": (0.42, 0.28, 0.16), "iris2": (0.2, 0.12, 0.06), "lips": (0.82, 0.55, 0.5),
            "brow": (0.3, 0.2, 0.12), "cheek": (0.95, 0.6, 0.55), "lashes": 0.0, "lip_size": 0.8},
}


def _regions(look):
    """Rectangles (u0, v0, u1, v1) of each region, in texture coordinates."""
    def rect(cx, cy, hw, hh):
        # face units -> uv: u = 0.5 + x / 2, v = 0.5 - y / 2 (face units are 0.15 m)
        return [round(0.5 + (cx - hw) / 2, 4), round(0.5 - (cy + hh) / 2, 4),
                round(0.5 + (cx + hw) / 2, 4), round(0.5 - (cy - hh) / 2, 4)]
    return {
        "Eye.L": rect(-0.4, -0.03, 0.22, 0.25),
        "Eye.R": rect(0.4, -0.03, 0.22, 0.25),
        "Brow.L": rect(-0.42, 0.36, 0.22, 0.09),
        "Brow.R": rect(0.42, 0.36, 0.22, 0.09),
        "Lips": rect(0.0, -0.64, 0.24, 0.11 * look["lip_size"]),
        "Cheek.L": rect(-0.64, -0.36, 0.17, 0.13),
        "Cheek.R": rect(0.64, -0.36, 0.17, 0.13),
    }


def _blend(px, i, rgb, a):
    if a <= 0:
        return
    a = min(a, 1.0)
    old_a = px[i + 3]
    out_a = a + old_a * (1 - a)
    for k in range(3):
        px[i + k] = (rgb[k] * a + px[i + k] * old_a * (1 - a)) / out_a if out_a > 0 else 0
    px[i + 3] = out_a


def _soft(d, edge=0.04):
    """1 inside (d < 0), 0 outside, a smooth edge `edge` wide."""
    return max(0.0, min(1.0, 0.5 - d / edge))


def paint(look_name):
    look = LOOKS[look_name]
    px = [0.0] * (SIZE * SIZE * 4)
    for row in range(SIZE):
        y = 1.0 - 2.0 * (row + 0.5) / SIZE  # face units, row 0 at the top
        for col in range(SIZE):
            x = 2.0 * (col + 0.5) / SIZE - 1.0
            i = (row * SIZE + col) * 4
            side = -1 if x < 0 else 1
            ex, ey = x - side * 0.4, y + 0.03
            # cheeks: soft blush
            cx, cy = x - side * 0.64, y + 0.36
            d = math.sqrt((cx / 0.17) ** 2 + (cy / 0.12) ** 2)
            _blend(px, i, look["cheek"], 0.35 * max(0.0, 1 - d) ** 1.5)
            # eyes: white, iris with a darker rim and a gradient, pupil, two highlights, lashes
            ew, eh = 0.19, 0.22
            de = math.sqrt((ex / ew) ** 2 + (ey / eh) ** 2) - 1
            if de < 0.15:
                _blend(px, i, (1, 1, 1), _soft(de, 0.08))
                r = math.sqrt((ex / 0.14) ** 2 + ((ey + 0.01) / 0.17) ** 2)
                if r < 1.1 and de < 0:
                    t = max(0.0, min(1.0, (ey + 0.17) / 0.34))
                    iris = tuple(look["iris2"][k] + (look["iris"][k] - look["iris2"][k]) * (1 - t) for k in range(3))
                    _blend(px, i, iris, _soft(r - 1, 0.1))
                    _blend(px, i, look["iris2"], _soft(abs(r - 0.95) - 0.06, 0.06) * 0.8)
                    _blend(px, i, (0.05, 0.04, 0.08), _soft(r - 0.45, 0.1))
                    h1 = math.sqrt(((ex + side * 0.05) / 0.05) ** 2 + ((ey - 0.07) / 0.06) ** 2)
                    _blend(px, i, (1, 1, 1), _soft(h1 - 1, 0.4))
                    h2 = math.sqrt(((ex - side * 0.05) / 0.025) ** 2 + ((ey + 0.08) / 0.025) ** 2)
                    _blend(px, i, (1, 1, 1), _soft(h2 - 1, 0.5) * 0.8)
                # upper lid line, thicker outwards, with a flick at the outer corner
                if look["lashes"] > 0 and ey > 0:
                    lid = abs(de) - (0.05 + 0.06 * look["lashes"] * max(0.0, side * ex / ew))
                    _blend(px, i, (0.08, 0.05, 0.07), _soft(lid, 0.05))
                elif ey > 0.05:
                    _blend(px, i, (0.2, 0.12, 0.1), _soft(abs(de) - 0.03, 0.04))
            # brows: arcs
            bx, by = x - side * 0.42, y - 0.36
            arc = by + 0.5 * (bx / 0.22) ** 2 * 0.08
            thick = 0.028 * (1 - 0.5 * (side * bx / 0.22 + 1) / 2) * (1.6 if look_name == "ken" else 1)
            if abs(bx) < 0.22:
                _blend(px, i, look["brow"], _soft(abs(arc) - thick, 0.025))
            # nose: a small soft shadow
            dn = math.sqrt((x / 0.05) ** 2 + ((y + 0.34) / 0.03) ** 2)
            _blend(px, i, (0.75, 0.45, 0.4), 0.35 * max(0.0, 1 - dn))
            # lips: two lobes on top, a fuller lower lip, a darker parting line
            s = look["lip_size"]
            lx, ly = x / (0.2 * s), (y + 0.64) / (0.09 * s)
            upper = ly > 0 and ly < 1.0 - 0.35 * math.exp(-(lx * 4) ** 2) - 0.2 * lx * lx and abs(lx) < 1
            lower = ly <= 0 and lx * lx + (ly / 1.1) ** 2 < 0.85
            if upper or lower:
                shade = 0.85 if upper else 1.0
                _blend(px, i, tuple(c * shade for c in look["lips"]), 0.95 if look_name != "ken" else 0.4)
            if abs(ly) < 0.12 and abs(lx) < 0.85:
                _blend(px, i, tuple(c * 0.55 for c in look["lips"]), 0.8 if look_name != "ken" else 0.6)
    return px


def make_image(look_name, image_name="Face"):
    img = bpy.data.images.new(image_name, SIZE, SIZE, alpha=True)
    px = paint(look_name)
    # Blender stores rows from the bottom.
    flipped = []
    for row in range(SIZE - 1, -1, -1):
        flipped.extend(px[row * SIZE * 4:(row + 1) * SIZE * 4])
    img.pixels = flipped
    img.pack()
    return img


def write_regions(look_name, path, model):
    data = {
        "model": model,
        "texture": model + "#Face",
        "size": [SIZE, SIZE],
        "regions": _regions(LOOKS[look_name]),
    }
    with open(path, "w") as f:
        json.dump(data, f, indent=2, sort_keys=True)
        f.write("\n")
