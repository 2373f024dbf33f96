"""The house's furniture: one file per piece under assets/Models/Home/, holding two static meshes,
`Normal` (the look bought on a fill spot) and `Deluxe` (the upgraded look: richer colours, gold
trim and one extra detail), and the piece's two templates under assets/Templates/Home/.

Pieces are modelled in game coordinates (y up, the front faces -z, the feet stand on y = 0) at
the size and footprint the house was laid out with, from a few soft shapes: rounded boxes,
bevelled cylinders and cones, ellipsoids and tubes. Colours come from the game's materials under
Materials/Home, named per part; the model only says which part uses which slot.
"""
import json
import math
import os

import bmesh
import bpy

import rig
import shapes

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MAT = "Materials/Home/"


# --- shapes -------------------------------------------------------------------------------

def _place(verts, center, axis="y"):
    """Turns a shape built along y so it runs along `axis`, then moves it to `center`."""
    out = []
    for x, y, z in verts:
        if axis == "x":
            x, y = y, x
        elif axis == "z":
            y, z = z, y
        out.append((center[0] + x, center[1] + y, center[2] + z))
    return out


def rbox(center, size, mat, r=0.06, n=2):
    """A box with rounded edges and corners (radius r, n steps per quarter round)."""
    h = [s * 0.5 for s in size]
    r = min(r, 0.95 * min(h))
    steps = [math.tan(math.radians(45.0 * k / n)) for k in range(n + 1)]

    def axis_values(half):
        inner = half - r
        vals = sorted({-inner - r * t for t in steps} | {inner + r * t for t in steps})
        return vals

    vals = [axis_values(v) for v in h]
    verts, faces, index = [], [], {}

    def vertex(p):
        inner = [max(-(h[i] - r), min(h[i] - r, p[i])) for i in range(3)]
        d = [p[i] - inner[i] for i in range(3)]
        length = math.sqrt(sum(c * c for c in d)) or 1.0
        q = tuple(round(center[i] + inner[i] + d[i] / length * r, 6) for i in range(3))
        if q not in index:
            index[q] = len(verts)
            verts.append(q)
        return index[q]

    for a in range(3):
        b, c = (a + 1) % 3, (a + 2) % 3
        for sign in (-1.0, 1.0):
            grid = []
            for vb in vals[b]:
                row = []
                for vc in vals[c]:
                    p = [0.0, 0.0, 0.0]
                    p[a], p[b], p[c] = sign * h[a], vb, vc
                    row.append(vertex(p))
                grid.append(row)
            for i in range(len(grid) - 1):
                for j in range(len(grid[i]) - 1):
                    f = (grid[i][j], grid[i][j + 1], grid[i + 1][j + 1], grid[i + 1][j])
                    if len(set(f)) == 4:
                        faces.append(f)
    return shapes.part(verts, faces, MAT + mat)


def cyl(center, radius, height, mat, segments=16, bevel=0.0, axis="y", depth=None):
    """A closed cylinder (an oval one when `depth` differs from the radius) with a soft rim."""
    t, b = height * 0.5, min(bevel, radius * 0.5, height * 0.5)
    if b > 0:
        profile = [(radius - b, t), (radius - b * 0.3, t - b * 0.3), (radius, t - b),
                   (radius, -t + b), (radius - b * 0.3, -t + b * 0.3), (radius - b, -t)]
    else:
        profile = [(radius, t), (radius, -t)]
    squash = (depth / radius) if depth else 1.0
    verts, faces = shapes.lathe(profile, segments, squash=squash, closed_top=True, closed_bottom=True)
    return shapes.part(_place(verts, center, axis), faces, MAT + mat)


def lathe(center, profile, mat, segments=16, axis="y"):
    """A closed surface of revolution: profile is [(radius, y)] from top to bottom."""
    verts, faces = shapes.lathe(profile, segments, closed_top=True, closed_bottom=True)
    return shapes.part(_place(verts, center, axis), faces, MAT + mat)


def ell(center, radii, mat, segments=14, rings=9):
    verts, faces = shapes.ellipsoid(center, radii, segments, rings)
    return shapes.part(verts, faces, MAT + mat)


def tube(points, radius, mat, segments=10):
    verts, faces = shapes.tube(points, radius, segments)
    return shapes.part(verts, faces, MAT + mat)


def leg(x, z, height, r_top, r_bottom, mat, y0=0.0):
    """A turned furniture leg, thinner at the foot."""
    return lathe((x, y0, z), [(r_top, height), (r_top * 0.95, height * 0.8), (r_bottom, 0.02),
                              (r_bottom * 0.8, 0.0)], mat, 10)


def pot(center, r, h, mat, soil="Soil", rim=True):
    """A flower pot standing on `center`, narrower at its foot, with a rolled rim and soil."""
    x, y, z = center
    parts = [lathe((x, y, z), [(r * 0.92, h * 0.9), (r, h * 0.88), (r * 0.72, 0.03), (r * 0.66, 0.0)], mat)]
    if rim:
        parts.append(cyl((x, y + h * 0.9, z), r * 1.08, h * 0.16, mat, bevel=h * 0.06))
    parts.append(cyl((x, y + h * 0.97, z), r * 0.9, 0.02, soil))
    return parts


def leaf(base, length, width, tilt, turn, mat):
    """A pointed leaf rising from `base`, leaning `tilt` degrees out towards `turn` degrees."""
    ta, tu = math.radians(tilt), math.radians(turn)
    out = (math.sin(tu), 0.0, math.cos(tu))
    pts, radii = [], []
    for k in range(5):
        s = k / 4.0
        lean = math.sin(ta) * length * s + 0.04 * length * s * s
        pts.append((base[0] + out[0] * lean, base[1] + math.cos(ta) * length * s, base[2] + out[2] * lean))
        radii.append(max(0.004, width * math.sin(math.pi * (0.15 + 0.85 * s)) * (1.0 - 0.8 * s)))
    return tube(pts, radii, mat, 6)


def sparkle_gem(center, size):
    """The deluxe looks' little gold gem: a faceted double cone."""
    return lathe(center, [(0.0, size), (size * 0.6, 0.0), (0.0, -size)], "Gold Trim", 8)


# --- the pieces ---------------------------------------------------------------------------

def sofa(d):
    body = "Velvet Rose" if d else "Fabric Pink"
    cushion = "Carpet Gold" if d else "Fabric Cream"
    legs = "Gold Trim" if d else "Wood Dark"
    p = [rbox((0, 0.3, 0), (2.0, 0.36, 0.85), body, 0.08),
         rbox((0, 0.75, 0.33), (2.0, 0.7, 0.22), body, 0.1)]
    for s in (-1, 1):
        p += [rbox((s * 1.0, 0.42, 0), (0.24, 0.5, 0.85), body, 0.08),
              cyl((s * 1.0, 0.68, 0), 0.14, 0.87, body, bevel=0.05, axis="z"),
              rbox((s * 0.45, 0.53, -0.04), (0.86, 0.14, 0.68), cushion, 0.06),
              rbox((s * 0.45, 0.8, 0.18), (0.84, 0.42, 0.14), cushion, 0.07)]
        for z in (-0.35, 0.35):
            p.append(leg(s * 0.9, z, 0.13, 0.05, 0.032, legs))
    if d:
        p.append(cyl((0, 1.1, 0.33), 0.035, 2.0, "Gold Trim", axis="x"))
        for s in (-1, 1):
            p.append(cyl((s * 1.0, 0.68, -0.44), 0.1, 0.02, "Gold Trim", axis="z"))
            p.append(cyl((s * 0.68, 0.72, 0.06), 0.12, 0.3, "Velvet Teal", bevel=0.05, axis="x"))
    return p


def armchair(d):
    body = "Velvet Rose" if d else "Velvet Teal"
    cushion = "Carpet Gold" if d else "Lamp Shade"
    legs = "Gold Trim" if d else "Wood Light"
    p = [rbox((0, 0.38, 0), (0.8, 0.22, 0.75), body, 0.07),
         rbox((0, 0.78, 0.3), (0.8, 0.66, 0.16), body, 0.08),
         ell((0, 1.08, 0.3), (0.4, 0.1, 0.08), body),
         rbox((0, 0.52, -0.04), (0.66, 0.1, 0.6), cushion, 0.05)]
    for s in (-1, 1):
        p += [rbox((s * 0.45, 0.52, 0), (0.14, 0.32, 0.75), body, 0.06),
              cyl((s * 0.45, 0.7, 0), 0.09, 0.77, body, bevel=0.04, axis="z")]
        for z in (-0.3, 0.3):
            p.append(leg(s * 0.33, z, 0.27, 0.045, 0.025, legs))
    if d:
        p.append(cyl((0, 1.18, 0.3), 0.03, 0.7, "Gold Trim", axis="x"))
        p.append(ell((0, 0.72, 0.16), (0.2, 0.15, 0.07), "Fabric Cream"))
        p.append(sparkle_gem((0, 1.3, 0.3), 0.07))
    return p


def bean_bag(d):
    cloth = "Fabric Lilac" if d else "Bean Pink"
    prof = [(0.0, 0.86), (0.18, 0.85), (0.3, 0.8), (0.39, 0.68), (0.45, 0.5), (0.49, 0.3),
            (0.5, 0.15), (0.46, 0.04), (0.36, 0.0)]
    verts, faces = shapes.lathe(prof, 20, closed_top=True, closed_bottom=True)
    # Leans back and sags where she sits: the top slides to the back, the front dips into a seat.
    shaped = []
    for x, y, z in verts:
        lean = 0.22 * max(0.0, y - 0.3)
        front = max(0.0, -z / 0.5) * (1.0 - 0.5 * abs(x) / 0.5)
        dip = 0.28 * front * max(0.0, min(1.0, (y - 0.3) / 0.4))
        shaped.append((x * (1.0 + 0.08 * max(0.0, 0.5 - y)), y - dip, z + lean))
    p = [shapes.part(shaped, faces, MAT + cloth)]
    if d:
        p.append(lathe((0, 0.2, 0), [(0.485, 0.03), (0.49, 0.0), (0.485, -0.03)], "Gold Trim", 18))
        p.append(ell((0, 0.85, 0.12), (0.08, 0.04, 0.08), "Gold Trim"))
        p.append(ell((0.22, 0.2, -0.42), (0.1, 0.1, 0.05), "Gold Trim"))
    return p


def round_carpet(d):
    outer = "Carpet Gold" if d else "Carpet Lilac"
    inner = "Fabric Rose" if d else "Carpet Pink"
    p = [cyl((0, 0.01, 0), 1.2, 0.02, outer, 40, bevel=0.01),
         cyl((0, 0.015, 0), 0.75, 0.024, inner, 40, bevel=0.008),
         cyl((0, 0.02, 0), 0.3, 0.024, outer, 24, bevel=0.008)]
    if d:
        p.append(lathe((0, 0.025, 0), [(0.98, 0.006), (1.0, 0.0), (0.98, -0.006)], "Gold Trim", 40))
        for k in range(24):
            a = 2 * math.pi * k / 24
            p.append(ell((1.24 * math.sin(a), 0.012, 1.24 * math.cos(a)), (0.05, 0.012, 0.05), "Gold Trim", 6, 4))
    return p


def plants_shelf(d):
    wood = "Wood Dark" if d else "Wood Light"
    pot_mat = "Gold Trim" if d else "Pot Terracotta"
    leaves = "Plant Mint" if d else "Plant Green"
    p = []
    for s in (-1, 1):
        p.append(rbox((s * 0.6, 0.76, 0), (0.06, 1.52, 0.36), wood, 0.025))
    for y in (0.05, 0.55, 1.05, 1.5):
        p.append(rbox((0, y, 0), (1.26, 0.05, 0.36), wood, 0.02))
    for (x, y) in ((-0.3, 0.575), (0.3, 1.075), (-0.2, 1.525)):
        p += pot((x, y, 0), 0.1, 0.18, pot_mat)
        for k in range(7):
            turn = 360.0 * k / 7 + 20
            p.append(leaf((x, y + 0.16, 0), 0.26 + 0.04 * (k % 3), 0.05, 25 + 12 * (k % 2), turn, leaves))
    # A trailing vine over the edge of the middle shelf.
    p.append(tube([(0.38, 1.09, -0.08), (0.45, 0.98, -0.17), (0.42, 0.8, -0.2), (0.47, 0.66, -0.19)],
                  0.018, leaves, 6))
    for y in (0.95, 0.8, 0.68):
        p.append(ell((0.46, y, -0.2), (0.04, 0.025, 0.03), leaves, 6, 4))
    if d:
        for s in (-1, 1):
            p.append(ell((s * 0.6, 1.56, 0), (0.05, 0.05, 0.05), "Gold Trim", 8, 6))
        p.append(rbox((0, 1.525, -0.18), (1.26, 0.02, 0.015), "Gold Trim", 0.005, 1))
        p.append(sparkle_gem((0, 1.7, 0.1), 0.06))
    return p


def lamp(d):
    shade = "Carpet Gold" if d else "Lamp Shade"
    p = [cyl((0, 0.03, 0), 0.21, 0.06, "Lamp Brass", 20, bevel=0.02),
         cyl((0, 0.85, 0), 0.022, 1.6, "Lamp Brass", 8),
         ell((0, 1.58, 0), (0.08, 0.08, 0.08), "Screen Pink", 10, 7),
         lathe((0, 1.52, 0), [(0.16, 0.4), (0.2, 0.37), (0.275, 0.03), (0.28, 0.0)], shade, 20)]
    if d:
        p.append(lathe((0, 1.52, 0), [(0.29, 0.025), (0.29, 0.0)], "Gold Trim", 20))
        p.append(lathe((0, 1.9, 0), [(0.205, 0.02), (0.205, 0.0)], "Gold Trim", 20))
        p.append(tube([(0.12, 1.56, -0.1), (0.12, 1.36, -0.1)], 0.006, "Gold Trim", 4))
        p.append(ell((0.12, 1.33, -0.1), (0.025, 0.04, 0.025), "Gold Trim", 6, 5))
        p.append(sparkle_gem((0, 1.98, 0), 0.06))
    return p


def simple_tv(d):
    wood = "Wood Dark" if d else "Wood Light"
    p = [rbox((0, 0.27, 0), (1.7, 0.46, 0.5), wood, 0.04),
         rbox((0, 0.02, 0), (1.6, 0.04, 0.44), "Wood Dark", 0.015)]
    for s in (-1, 1):
        p.append(rbox((s * 0.42, 0.28, -0.245), (0.78, 0.36, 0.02), "Wood White" if not d else "Velvet Rose", 0.01))
        p.append(ell((s * 0.1, 0.28, -0.26), (0.03, 0.03, 0.02), "Lamp Brass" if not d else "Gold Trim", 8, 5))
    p += [rbox((0, 0.55, 0.08), (0.4, 0.03, 0.22), "Screen Black", 0.012),
          rbox((0, 0.63, 0.08), (0.08, 0.16, 0.05), "Screen Black", 0.02),
          rbox((0, 1.05, 0.08), (1.5, 0.86, 0.06), "Screen Black", 0.03),
          rbox((0, 1.06, 0.045), (1.38, 0.72, 0.01), "Screen Pink" if d else "Screen Blue", 0.004, 1)]
    if d:
        p.append(rbox((0, 1.05, 0.1), (1.58, 0.94, 0.03), "Gold Trim", 0.015))
        p.append(rbox((0, 0.56, -0.1), (0.9, 0.06, 0.08), "Screen Black", 0.025))
        p.append(sparkle_gem((0, 1.6, 0.08), 0.06))
    return p


def fireplace(d):
    brick = "Stone Cream" if d else "Brick"
    p = [rbox((0, 0.06, 0), (1.3, 0.12, 0.55), "Stone Cream", 0.03)]
    for s in (-1, 1):
        p.append(rbox((s * 0.5, 0.55, 0), (0.3, 0.9, 0.5), brick, 0.03))
    p += [rbox((0, 0.9, 0), (1.3, 0.2, 0.5), brick, 0.03),
          rbox((0, 1.05, -0.02), (1.45, 0.1, 0.62), "Stone Cream", 0.03),
          rbox((0, 0.41, 0.05), (0.72, 0.62, 0.4), "Soot", 0.02),
          cyl((0, 0.7, 0.05), 0.36, 0.4, "Soot", 20, axis="z"),
          cyl((-0.06, 0.2, -0.08), 0.06, 0.5, "Wood Dark" if d else "Wood Light", 10, 0.015, axis="x"),
          cyl((0.08, 0.24, -0.12), 0.055, 0.44, "Wood Dark" if d else "Wood Light", 10, 0.015, axis="x"),
          lathe((0, 0.22, -0.14), [(0.0, 0.5), (0.06, 0.36), (0.15, 0.16), (0.16, 0.07), (0.1, 0.0)], "Flame", 12),
          lathe((0, 0.22, -0.2), [(0.0, 0.32), (0.04, 0.22), (0.09, 0.09), (0.06, 0.0)], "Flame Core", 10)]
    for x in (-0.14, 0.15):
        p.append(lathe((x, 0.22, -0.12), [(0.0, 0.3), (0.04, 0.2), (0.08, 0.07), (0.05, 0.0)], "Flame", 10))
    if d:
        p.append(rbox((0, 1.0, -0.33), (1.45, 0.03, 0.02), "Gold Trim", 0.008, 1))
        for s in (-1, 1):
            p.append(cyl((s * 0.55, 1.11, -0.05), 0.05, 0.02, "Gold Trim", 12))
            p.append(cyl((s * 0.55, 1.22, -0.05), 0.02, 0.22, "Gold Trim", 8))
            p.append(ell((s * 0.55, 1.37, -0.05), (0.02, 0.04, 0.02), "Flame", 6, 5))
        p.append(sparkle_gem((0, 1.24, -0.05), 0.07))
    return p


def small_bed(d):
    wood = "Wood Dark" if d else "Wood Light"
    sheet = "Fabric Cream" if d else "Bed Sheet"
    pillow = "Carpet Gold" if d else "Fabric Cream"
    blanket = "Velvet Rose" if d else "Fabric Pink"
    p = [rbox((0, 0.24, 0), (1.45, 0.26, 2.2), wood, 0.04),
         rbox((0, 0.47, 0), (1.34, 0.22, 2.06), sheet, 0.08),
         rbox((0, 0.63, 0.72), (1.0, 0.14, 0.36), pillow, 0.07),
         rbox((0, 0.585, -0.35), (1.4, 0.06, 1.3), blanket, 0.03),
         rbox((0, 0.55, 1.1), (1.5, 0.8, 0.1), wood, 0.04),
         cyl((0, 0.95, 1.1), 0.75, 0.1, wood, 24, 0.03, axis="z", depth=0.3)]
    for s in (-1, 1):
        p.append(rbox((s * 0.705, 0.42, -0.35), (0.02, 0.28, 1.3), blanket, 0.01))
        p.append(leg(s * 0.66, -1.04, 0.12, 0.05, 0.035, wood))
    if d:
        p.append(cyl((0, 1.25, 1.1), 0.03, 0.5, "Gold Trim", 8, axis="x"))
        for s in (-1, 1):
            p.append(ell((s * 0.75, 0.98, 1.1), (0.06, 0.06, 0.06), "Gold Trim", 8, 6))
        p.append(rbox((0, 0.62, -0.95), (1.4, 0.02, 0.06), "Gold Trim", 0.008, 1))
        p.append(ell((0.32, 0.72, 0.55), (0.16, 0.1, 0.06), "Fabric Rose"))
        p.append(sparkle_gem((0, 1.38, 1.1), 0.07))
    return p


def simple_closet(d):
    wood = "Wood Dark" if d else "Wood Light"
    knob = "Gold Trim" if d else "Lamp Brass"
    p = [rbox((0, 1.12, 0), (1.4, 2.12, 0.62), wood, 0.04),
         rbox((0, 2.23, 0), (1.48, 0.07, 0.68), "Wood Dark", 0.025),
         rbox((0, 0.04, 0), (1.36, 0.08, 0.58), "Wood Dark", 0.02),
         rbox((0, 1.17, -0.31), (0.02, 1.9, 0.02), "Wood Dark", 0.008, 1)]
    for s in (-1, 1):
        p.append(rbox((s * 0.35, 1.17, -0.315), (0.56, 1.76, 0.02), "Wood White" if not d else "Velvet Rose", 0.02))
        p.append(ell((s * 0.1, 1.15, -0.34), (0.035, 0.035, 0.035), knob, 8, 6))
    if d:
        for s in (-1, 1):
            p.append(rbox((s * 0.35, 1.17, -0.33), (0.5, 0.02, 0.02), "Gold Trim", 0.008, 1))
        p.append(rbox((0, 2.28, -0.3), (1.2, 0.16, 0.06), "Gold Trim", 0.03))
        p.append(sparkle_gem((0, 2.46, -0.3), 0.08))
    return p


def makeup_mirror(d):
    wood = "Mirror Frame" if d else "Wood White"
    frame = "Gold Trim" if d else "Mirror Frame"
    p = [rbox((0, 0.75, 0), (1.2, 0.08, 0.5), wood, 0.03),
         rbox((0, 0.62, -0.02), (1.12, 0.18, 0.44), wood, 0.03),
         rbox((0, 0.62, -0.235), (0.4, 0.12, 0.02), "Fabric Rose", 0.01)]
    for s in (-1, 1):
        for z in (-0.2, 0.2):
            p.append(leg(s * 0.54, z, 0.72, 0.03, 0.02, wood))
    p += [cyl((0, 1.4, 0.2), 0.43, 0.05, frame, 24, 0.02, axis="z", depth=0.48),
          cyl((0, 1.4, 0.17), 0.37, 0.02, "Mirror Glass", 24, axis="z", depth=0.42),
          cyl((0.35, 0.87, -0.05), 0.035, 0.16, "Screen Pink", 10, 0.01),
          cyl((0.35, 0.97, -0.05), 0.015, 0.04, frame, 6),
          cyl((-0.3, 0.84, -0.05), 0.02, 0.12, "Fabric Rose", 8),
          ell((-0.3, 0.92, -0.05), (0.025, 0.04, 0.025), "Bean Pink", 6, 5)]
    if d:
        for a in range(9):
            t = math.pi * a / 8
            p.append(ell((0.44 * math.cos(t), 1.4 + 0.49 * math.sin(t), 0.17), (0.04, 0.04, 0.03), "Flame", 6, 4))
        p.append(sparkle_gem((0, 1.98, 0.2), 0.07))
    return p


def pink_chair(d):
    cloth = "Velvet Rose" if d else "Fabric Pink"
    wood = "Mirror Frame" if d else "Wood White"
    p = [rbox((0, 0.45, 0), (0.55, 0.1, 0.55), cloth, 0.045),
         rbox((0, 0.84, 0.25), (0.55, 0.58, 0.08), cloth, 0.04),
         ell((0, 1.12, 0.25), (0.275, 0.08, 0.04), cloth)]
    for s in (-1, 1):
        for z in (-0.23, 0.23):
            p.append(leg(s * 0.23, z, 0.41, 0.03, 0.02, wood))
    if d:
        p.append(cyl((0, 1.2, 0.25), 0.025, 0.5, "Gold Trim", 8, axis="x"))
        p.append(ell((0, 0.82, 0.2), (0.09, 0.07, 0.03), "Gold Trim", 10, 6))
        p.append(sparkle_gem((0, 1.3, 0.25), 0.06))
    return p


def aloe_plant(d):
    pot_mat = "Gold Trim" if d else "Pot Terracotta"
    green = "Plant Mint" if d else "Aloe Green"
    p = pot((0, 0, 0), 0.22, 0.42, pot_mat)
    for k in range(9):
        p.append(leaf((0, 0.4, 0), 0.42 + 0.08 * (k % 3), 0.06, 18 + 10 * (k % 3), 40.0 * k, green))
    if d:
        p.append(lathe((0, 0.2, 0), [(0.205, 0.02), (0.205, -0.02)], "Fabric Rose", 16))
        p.append(sparkle_gem((0, 1.02, 0), 0.06))
    return p


def cactus_plant(d):
    pot_mat = "Gold Trim" if d else "Pot Terracotta"
    green = "Plant Mint" if d else "Plant Green"
    p = pot((0, 0, 0), 0.2, 0.36, pot_mat)
    p += [lathe((0, 0.33, 0), [(0.0, 0.87), (0.08, 0.85), (0.13, 0.75), (0.14, 0.3), (0.12, 0.0)], green, 12),
          tube([(-0.12, 0.7, 0), (-0.23, 0.72, 0), (-0.25, 0.85, 0), (-0.25, 0.98, 0)], 0.06, green, 10),
          tube([(0.12, 0.82, 0), (0.2, 0.84, 0), (0.22, 0.94, 0), (0.22, 1.06, 0)], 0.055, green, 10)]
    flower = "Fabric Rose" if d else "Bean Pink"
    p.append(ell((0, 1.21, 0), (0.06, 0.04, 0.06), flower, 8, 5))
    if d:
        p.append(ell((-0.25, 1.05, 0), (0.05, 0.035, 0.05), flower, 8, 5))
        p.append(sparkle_gem((0, 1.32, 0), 0.05))
    return p


def succulent_plant(d):
    pot_mat = "Mirror Frame" if d else "Wood White"
    p = pot((0, 0, 0), 0.17, 0.24, pot_mat, rim=False)
    for ring, (count, length, tilt) in enumerate(((8, 0.22, 70), (6, 0.17, 45), (4, 0.11, 20))):
        mat = "Plant Mint" if ring < 2 else "Plant Green"
        for k in range(count):
            p.append(leaf((0, 0.24, 0), length, 0.07, tilt, 360.0 * k / count + 22 * ring, mat))
    if d:
        p.append(lathe((0, 0.0, 0), [(0.13, 0.04), (0.13, 0.0)], "Gold Trim", 16))
        p.append(ell((0, 0.4, 0), (0.035, 0.035, 0.035), "Fabric Rose", 8, 5))
        p.append(sparkle_gem((0, 0.6, 0), 0.05))
    return p


def decorative_lamp(d):
    shade = "Carpet Gold" if d else "Lamp Shade"
    p = [cyl((0, 0.03, 0), 0.18, 0.06, "Lamp Brass", 18, 0.02)]
    # A curved neck, like a stem bending under its flower.
    p.append(tube([(0, 0.05, 0), (0, 0.5, 0), (0.02, 0.85, 0), (0, 1.05, 0)], 0.025, "Lamp Brass", 8))
    for y in (0.35, 0.7):
        p.append(ell((0, y, 0), (0.05, 0.04, 0.05), "Lamp Brass", 8, 5))
    p += [ell((0, 1.08, 0), (0.08, 0.08, 0.08), "Flame", 10, 7),
          lathe((0, 1.0, 0), [(0.14, 0.33), (0.18, 0.3), (0.25, 0.04), (0.24, 0.0)], shade, 18)]
    if d:
        for k in range(12):
            a = 2 * math.pi * k / 12
            p.append(ell((0.255 * math.sin(a), 0.98, 0.255 * math.cos(a)), (0.02, 0.04, 0.02), "Gold Trim", 5, 4))
        p.append(sparkle_gem((0, 1.45, 0), 0.06))
    return p


def wall_mirror(d):
    frame = "Gold Trim" if d else "Mirror Frame"
    wood = "Wood Dark" if d else "Wood Light"
    p = [cyl((0, 0.8, 0), 0.45, 0.08, frame, 28, 0.03, axis="z", depth=0.6),
         cyl((0, 0.8, -0.03), 0.38, 0.04, "Mirror Glass", 28, axis="z", depth=0.525),
         ell((0, 1.42, -0.02), (0.08, 0.08, 0.04), frame, 10, 7),
         rbox((0, 0.12, 0.1), (0.6, 0.08, 0.3), wood, 0.03)]
    for s in (-1, 1):
        p.append(tube([(s * 0.2, 0.12, 0.15), (s * 0.25, 0.35, 0.06), (s * 0.33, 0.5, 0.02)], 0.025, wood, 6))
    if d:
        for a in range(14):
            t = 2 * math.pi * a / 14
            p.append(ell((0.47 * math.sin(t), 0.8 + 0.62 * math.cos(t), -0.04), (0.035, 0.035, 0.03),
                         "Flame", 6, 4))
        p.append(sparkle_gem((0, 1.6, -0.02), 0.07))
    return p


def pc_desk(d):
    wood = "Mirror Frame" if d else "Wood White"
    p = [rbox((0, 0.75, 0), (1.6, 0.06, 0.7), wood, 0.025)]
    for s in (-1, 1):
        p.append(rbox((s * 0.75, 0.37, 0), (0.06, 0.74, 0.66), wood, 0.025))
    p += [rbox((0.45, 0.6, -0.02), (0.56, 0.22, 0.6), wood, 0.025),
          rbox((0.45, 0.6, -0.325), (0.5, 0.16, 0.02), "Fabric Rose" if d else "Fabric Lilac", 0.01),
          rbox((0, 1.12, 0.18), (0.76, 0.46, 0.04), "Screen Black", 0.02),
          rbox((0, 1.12, 0.155), (0.68, 0.38, 0.01), "Screen Pink" if d else "Screen Blue", 0.004, 1),
          rbox((0, 0.8, 0.2), (0.22, 0.04, 0.14), "Screen Black", 0.015),
          rbox((0, 0.88, 0.2), (0.05, 0.14, 0.03), "Screen Black", 0.012),
          rbox((0, 0.79, -0.12), (0.5, 0.02, 0.16), "Gold Trim" if d else "Metal Grey", 0.008, 1),
          ell((0.38, 0.79, -0.12), (0.04, 0.02, 0.06), "Screen Black", 8, 5)]
    if d:
        p.append(rbox((0, 0.72, -0.35), (1.6, 0.02, 0.02), "Gold Trim", 0.008, 1))
        p.append(cyl((-0.55, 0.84, 0.1), 0.05, 0.12, "Gold Trim", 12, 0.01))
        p.append(ell((-0.55, 0.95, 0.1), (0.07, 0.06, 0.07), "Plant Mint", 8, 5))
        p.append(sparkle_gem((0, 1.46, 0.18), 0.06))
    return p


def pc_chair(d):
    cloth = "Fabric Rose" if d else "Fabric Lilac"
    metal = "Gold Trim" if d else "Metal Grey"
    p = [cyl((0, 0.25, 0), 0.03, 0.4, metal, 10),
         rbox((0, 0.5, 0), (0.56, 0.1, 0.56), cloth, 0.045),
         rbox((0, 0.92, 0.26), (0.54, 0.66, 0.08), cloth, 0.04),
         rbox((0, 0.58, 0.28), (0.06, 0.18, 0.04), metal, 0.015)]
    for k in range(5):
        a = 2 * math.pi * k / 5
        tip = (0.26 * math.sin(a), 0.06, 0.26 * math.cos(a))
        p.append(tube([(0, 0.07, 0), tip], 0.022, metal, 6))
        p.append(ell((tip[0], 0.03, tip[2]), (0.03, 0.03, 0.03), "Screen Black", 6, 4))
    for s in (-1, 1):
        p.append(tube([(s * 0.25, 0.55, 0.15), (s * 0.29, 0.7, 0.08), (s * 0.29, 0.7, -0.15)], 0.018, metal, 6))
    if d:
        p.append(cyl((0, 1.26, 0.26), 0.02, 0.5, "Gold Trim", 8, axis="x"))
        p.append(ell((0, 0.98, 0.21), (0.12, 0.08, 0.03), "Carpet Gold", 10, 6))
        p.append(sparkle_gem((0, 1.38, 0.26), 0.06))
    return p


def piano(d):
    body = "Piano White" if d else "Piano Black"
    keys = "Piano Black" if d else "Piano White"
    p = [rbox((0, 0.66, 0.1), (1.6, 1.16, 0.45), body, 0.04),
         rbox((0, 1.26, 0.1), (1.66, 0.05, 0.5), body, 0.02),
         rbox((0, 0.76, -0.2), (1.5, 0.06, 0.28), body, 0.02),
         rbox((0, 0.8, -0.22), (1.44, 0.03, 0.22), keys, 0.008, 1)]
    for k in range(15):
        if k % 7 in (2, 6):
            continue
        x = -0.62 + k * 0.09
        p.append(rbox((x, 0.82, -0.15), (0.04, 0.025, 0.1), body if d else "Screen Black", 0.006, 1))
    for s in (-1, 1):
        p.append(rbox((s * 0.73, 0.4, -0.3), (0.08, 0.8, 0.08), body, 0.025))
    p += [rbox((0, 1.0, -0.11), (0.5, 0.22, 0.02), "Wood White" if not d else "Carpet Gold", 0.01),
          rbox((0, 0.45, -0.75), (0.8, 0.1, 0.36), body, 0.035),
          rbox((0, 0.52, -0.75), (0.74, 0.05, 0.3), "Velvet Rose" if d else "Fabric Lilac", 0.02)]
    for s in (-1, 1):
        p.append(leg(s * 0.33, -0.75, 0.4, 0.035, 0.025, body))
    if d:
        for s in (-1, 1):
            p.append(cyl((s * 0.6, 1.34, 0.1), 0.035, 0.1, "Gold Trim", 10))
            p.append(ell((s * 0.6, 1.42, 0.1), (0.02, 0.035, 0.02), "Flame", 6, 4))
        p.append(rbox((0, 1.23, -0.125), (1.6, 0.02, 0.02), "Gold Trim", 0.008, 1))
        p.append(sparkle_gem((0, 1.46, 0.1), 0.07))
    return p


def tredmill(d):
    metal = "Gold Trim" if d else "Metal Grey"
    light = "Screen Pink" if d else "Screen Blue"
    p = [rbox((0, 0.12, 0), (0.8, 0.14, 1.8), metal, 0.05),
         rbox((0, 0.2, -0.05), (0.62, 0.03, 1.62), "Screen Black", 0.012),
         cyl((0, 0.13, -0.88), 0.07, 0.8, "Screen Black", 12, 0.02, axis="x")]
    for s in (-1, 1):
        p.append(tube([(s * 0.36, 0.15, 0.78), (s * 0.36, 0.8, 0.72), (s * 0.36, 1.2, 0.68)], 0.035, metal, 8))
        p.append(tube([(s * 0.36, 1.05, 0.7), (s * 0.36, 1.05, 0.35)], 0.025, metal, 8))
    p += [rbox((0, 1.26, 0.7), (0.8, 0.16, 0.26), "Screen Black", 0.05),
          rbox((0, 1.29, 0.565), (0.5, 0.08, 0.01), light, 0.004, 1)]
    if d:
        p.append(rbox((0, 1.2, 0.57), (0.76, 0.02, 0.02), "Gold Trim", 0.008, 1))
        p.append(cyl((0.28, 1.37, 0.72), 0.04, 0.08, "Fabric Rose", 10, 0.01))
        p.append(sparkle_gem((0, 1.5, 0.7), 0.06))
    return p


def yoga_carpet(d):
    mat = "Fabric Lilac" if d else "Yoga Mint"
    p = [rbox((0, 0.01, -0.05), (0.75, 0.02, 1.7), mat, 0.008, 1),
         lathe((0, 0.12, 0.9), [(0.075, 0.37), (0.12, 0.36), (0.12, -0.36), (0.075, -0.37)], mat, 14, axis="x"),
         lathe((0, 0.12, 0.9), [(0.04, 0.375), (0.075, 0.37), (0.075, -0.37), (0.04, -0.375)],
               "Wood White", 12, axis="x")]
    if d:
        for s in (-1, 1):
            p.append(lathe((s * 0.25, 0.12, 0.9), [(0.125, 0.02), (0.125, -0.02)], "Gold Trim", 14, axis="x"))
        p.append(rbox((0, 0.022, -0.05), (0.6, 0.004, 1.5), "Carpet Gold", 0.002, 1))
        p.append(rbox((0, 0.026, -0.05), (0.56, 0.006, 1.46), mat, 0.002, 1))
        p.append(sparkle_gem((0, 0.34, 0.9), 0.05))
    return p


# Piece -> how to build it; the key is the template's (and the model file's) name.
PIECES = {
    "Sofa": sofa, "Armchair": armchair, "BeanBag": bean_bag, "RoundCarpet": round_carpet,
    "PlantsShelf": plants_shelf, "Lamp": lamp, "SimpleTV": simple_tv, "Fireplace": fireplace,
    "SmallBed": small_bed, "SimpleCloset": simple_closet, "MakeupMirror": makeup_mirror,
    "PinkChair": pink_chair, "AloePlant": aloe_plant, "CactusPlant": cactus_plant,
    "SucculentPlant": succulent_plant, "DecorativeLamp": decorative_lamp, "WallMirror": wall_mirror,
    "PCDesk": pc_desk, "PCChair": pc_chair, "Piano": piano, "Tredmill": tredmill,
    "YogaCarpet": yoga_carpet,
}


# --- Blender objects and templates --------------------------------------------------------

def build_object(name, parts):
    """Joins the parts into one static mesh with a material slot per game material (in the order
    they first appear), faces turned outwards and shaded smooth below 40 degrees."""
    mats = []
    for p in parts:
        if p["mat"] not in mats:
            mats.append(p["mat"])
    verts, faces, face_mats = [], [], []
    for p in parts:
        base = len(verts)
        verts.extend(p["verts"])
        for f in p["faces"]:
            faces.append(tuple(base + i for i in f))
            face_mats.append(mats.index(p["mat"]))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([rig.B(*v) for v in verts], [], faces)
    mesh.validate(clean_customdata=False)
    for poly, mi in zip(mesh.polygons, face_mats):
        poly.material_index = mi
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    bm.to_mesh(mesh)
    bm.free()
    for m in mats:
        mesh.materials.append(bpy.data.materials.get(m) or rig.material(m))
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(40.0)
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.update()  # so the export's selection sees it
    return obj, mats


def write_template(piece, look, mats):
    """Keeps the template's own components (the catalogue item the house reads) and draws it
    with the model's mesh of that look."""
    rel = "Templates/Home/" + piece + ("" if look == "Normal" else " Deluxe")
    path = os.path.join(ROOT, "assets", rel + ".json")
    with open(path) as f:
        data = json.load(f)
    data["children"] = [{
        "name": "Model",
        "components": [{
            "type": "MeshRenderer",
            "mesh": "Models/Home/" + piece + ".glb#" + look,
            "materials": mats,
            "castShadows": True,
        }],
    }]
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")
