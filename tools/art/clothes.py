"""Clothes, hair and hats as parametric pieces. Garments are shells of the body: the body's
faces of a region, pushed out along their normals, keeping the body's weights, so they bend as
the body does; skirts, hems, cuffs, boot shafts, heels, hats and hair are added shapes weighted
to the skeleton.

Every function returns a list of parts (see shapes.py). `surf` is body.body_surface(...).
"""
import math

import rig
import shapes


def _dominant(ws):
    return max(ws, key=lambda bw: (bw[1], bw[0]))[0] if ws else "Hips"


def _summed(weight_lists):
    total = {}
    for ws in weight_lists:
        for b, w in ws:
            total[b] = total.get(b, 0.0) + w
    return sorted(total.items())


def shell(surf, keep, mat, push=0.012, push_of=None):
    """The body faces whose middle passes keep(q, bone), pushed out by `push` (or by
    push_of(q)). Weights are copied from the body."""
    verts, normals, weights = surf["verts"], surf["normals"], surf["weights"]
    index, out_v, out_w, out_f = {}, [], [], []
    for f, m in zip(surf["faces"], surf["mats"]):
        # A face belongs to the garment when its middle does: the cut runs along the body's own
        # edges, and two garments meeting at a line overlap there rather than leave a gap.
        mid = tuple(sum(verts[i][k] for i in f) / len(f) for k in range(3))
        bone = _dominant(_summed(weights[i] for i in f))
        if m != 0 or not keep(mid, bone):
            continue
        face = []
        for i in f:
            if i not in index:
                d = push_of(verts[i]) if push_of else push
                index[i] = len(out_v)
                out_v.append(tuple(verts[i][k] + normals[i][k] * d for k in range(3)))
                out_w.append(weights[i])
            face.append(index[i])
        out_f.append(tuple(face))
    return [shapes.part(out_v, out_f, mat, weights=out_w)] if out_f else []


ARM = ("UpperArm", "LowerArm", "Hand")
LEG = ("UpperLeg", "LowerLeg", "Foot")


def _is(bone, stems):
    return bone.split(".")[0] in stems


def top(surf, mat, hem=1.08, neck=1.52, sleeve=0.0, push=0.012, back_neck=None, opening=0.0):
    """A top from `hem` (y) to `neck`; sleeves reach `sleeve` of the way from shoulder to wrist
    (0: sleeveless, 0.35 short, 1 long); `opening` leaves the front that far either side of the
    middle bare (an open shirt)."""
    return shell(surf, _top_keep(surf, hem, neck, sleeve, back_neck, opening), mat, push)


def top_print(surf, mat, hem=1.08, neck=1.52, sleeve=0.0, push=0.012, back_neck=None, opening=0.0, step=9,
              size=0.02):
    """Dots printed on the top of the same parameters (a flowered shirt): a small ball on every
    `step`-th face of it, half sunk into the cloth, following the body part under it."""
    keep = _top_keep(surf, hem, neck, sleeve, back_neck, opening)
    verts, normals, weights = surf["verts"], surf["normals"], surf["weights"]
    parts, n = [], 0
    for f, m in zip(surf["faces"], surf["mats"]):
        mid = tuple(sum(verts[i][k] for i in f) / len(f) for k in range(3))
        if m != 0 or not keep(mid, _dominant(_summed(weights[i] for i in f))):
            continue
        n += 1
        if n % step:
            continue
        nrm = tuple(sum(normals[i][k] for i in f) / len(f) for k in range(3))
        c = tuple(mid[k] + nrm[k] * push for k in range(3))
        # Alternate sizes so the print reads as flowers rather than a grid.
        r = size * (1.0 if (n // step) % 3 else 0.7)
        v, fc = shapes.ellipsoid(c, (r, r, r), 6, 4)
        parts.append(shapes.part(v, fc, mat, weights=[weights[f[0]]] * len(v)))
    return parts


def _top_keep(surf, hem, neck, sleeve, back_neck, opening):
    p = rig.bone_positions(surf["kind"])
    shoulder, wrist = p["UpperArm.L"].y, p["Hand.L"].y
    cut = shoulder - sleeve * (shoulder - wrist)
    arm_x = abs(p["UpperArm.L"].x)

    def keep(q, bone):
        if q[1] > p["Head"].y - 0.03:
            return False
        if _is(bone, ARM):
            return sleeve > 0 and q[1] >= cut and q[1] < shoulder + 0.1
        if _is(bone, LEG):
            return False
        if opening > 0 and q[2] > 0 and abs(q[0]) < opening:
            return False
        limit = neck if q[2] > 0 or back_neck is None else back_neck
        return hem <= q[1] <= limit
    return keep


def pants(surf, mat, waist=1.12, hem=0.14, push=0.013, flare=0.0):
    """Trousers from the waist down each leg to `hem` (y): 0.14 long, 0.5 capri, 0.78 shorts."""
    p = rig.bone_positions(surf["kind"])
    arm_x = abs(p["UpperArm.L"].x)

    def keep(q, bone):
        if _is(bone, ARM):
            return False
        return hem <= q[1] <= waist and bone.split(".")[0] not in ("Foot",)
    knee = p["LowerLeg.L"].y
    return shell(surf, keep, mat, push, push_of=lambda q: push + flare * max(0.0, knee - q[1]))


def _flare_weights(kind, verts, top_y, bottom_y, follow=0.45):
    out = []
    for x, y, z in verts:
        t = max(0.0, min(1.0, (top_y - y) / max(top_y - bottom_y, 1e-3)))
        leg = follow * t * min(1.0, abs(x) / 0.12)
        side = "L" if x < 0 else "R"
        ws = [("Hips", 1 - leg)] + ([("UpperLeg." + side, leg)] if leg > 0.01 else [])
        out.append(ws)
    return out


def skirt(surf, mat, waist=1.12, hem=0.72, flare=0.35, hip=0.2, segments=18, squash=0.78, waist_r=0.118,
          hem_mat=None, band_mat=None, ruffle=0.0):
    """A skirt or a dress's lower half: a flared cone from the waist over the hips to the hem."""
    hips_y = 0.93 if surf["kind"] == "female" else 0.98
    prof = [(waist_r, waist), (hip * 0.92, (waist + hips_y) / 2 + 0.02), (hip, hips_y)]
    rows = 4
    for j in range(1, rows + 1):
        y = hips_y - (hips_y - hem) * j / rows
        prof.append((hip + flare * (hips_y - y), y))
    prof = [(r, y) for r, y in prof if y >= hem - 1e-6 or True]
    v, f = shapes.lathe(prof, segments, squash=squash)
    parts = [shapes.part(v, f, mat, weights=_flare_weights(surf["kind"], v, hips_y, hem))]
    r_hem = prof[-1][0]
    if hem_mat:
        hv, hf = shapes.lathe([(r_hem + 0.006, hem + 0.035), (r_hem + 0.012, hem + 0.005), (r_hem + 0.006, hem - 0.01)],
                              segments, squash=squash)
        parts.append(shapes.part(hv, hf, hem_mat, weights=_flare_weights(surf["kind"], hv, hips_y, hem)))
    if ruffle > 0:
        rv, rf = shapes.lathe([(r_hem * 0.98, hem + 0.02), (r_hem + ruffle, hem - ruffle * 0.8)], segments * 2,
                              squash=squash)
        rv = [(x, y + (0.012 if i % 2 else -0.012) * (1 if y < hem else 0), z) for i, (x, y, z) in enumerate(rv)]
        parts.append(shapes.part(rv, rf, hem_mat or mat, weights=_flare_weights(surf["kind"], rv, hips_y, hem)))
    if band_mat:
        parts += ring(surf, band_mat, waist - 0.012, waist_r + 0.008, 0.028, squash=squash, bones=["Hips"])
    return parts


def ring(surf, mat, y, r, height=0.03, squash=0.8, bones=("Hips",), center=(0, 0, 0), segments=16):
    """A band (belt, collar, cuff) around the y axis through `center`."""
    v, f = shapes.lathe([(r, y + height / 2), (r * 1.04, y), (r, y - height / 2)], segments, center=center,
                        squash=squash)
    return [shapes.part(v, f, mat, bones=list(bones))]


def limb_ring(surf, mat, bone, along, r, height=0.03):
    """A cuff around a limb bone, `along` 0..1 of the way down it, on both sides."""
    seg = rig.bone_segments(surf["kind"])
    parts = []
    for s in "LR":
        a, b = seg[bone + "." + s]
        c = a + (b - a) * along
        v, f = shapes.lathe([(r, height / 2), (r * 1.08, 0), (r, -height / 2)], 12, center=tuple(c), squash=1.0)
        parts.append(shapes.part(v, f, mat, bones=[bone + "." + s]))
    return parts


def puff_sleeves(surf, mat, size=0.075):
    p = rig.bone_positions(surf["kind"])
    parts = []
    for s in "LR":
        c = p["UpperArm." + s]
        v, f = shapes.ellipsoid((c.x * 1.02, c.y - 0.045, c.z), (size, size * 0.9, size), 12, 8)
        parts.append(shapes.part(v, f, mat, bones=["UpperArm." + s]))
    return parts


def shoes(surf, mat, shaft=0.16, heel=0.0, sole_mat=None, toe=0.0, push=0.014, cuff_mat=None):
    """Shoes from the sole up the shin to `shaft` (y): 0.16 a shoe, 0.3 an ankle boot, 0.5 a knee
    boot; `heel` raises a heel post of that height under the heel."""
    p = rig.bone_positions(surf["kind"])

    def keep(q, bone):
        return q[1] <= shaft and (_is(bone, ("Foot", "LowerLeg")))
    parts = shell(surf, keep, mat, push, push_of=lambda q: push + (0.01 if q[1] < 0.06 else 0.0))
    for s in "LR":
        f = p["Foot." + s]
        if sole_mat:
            v, fc = shapes.ellipsoid((f.x, 0.022, f.z + 0.045), (0.048, 0.016, 0.11), 10, 6)
            parts.append(shapes.part(v, fc, sole_mat, bones=["Foot." + s]))
        if heel > 0:
            v, fc = shapes.lathe([(0.016, 0.05), (0.01, 0.05 - heel)], 8, center=(f.x, 0.0, f.z - 0.04),
                                 closed_bottom=True)
            parts.append(shapes.part(v, fc, sole_mat or mat, bones=["Foot." + s]))
        if toe > 0:
            v, fc = shapes.ellipsoid((f.x, 0.06, f.z + 0.13), (0.028, 0.03, 0.04 + toe), 8, 6)
            parts.append(shapes.part(v, fc, mat, bones=["Foot." + s]))
        if cuff_mat and shaft > 0.2:
            seg = rig.bone_segments(surf["kind"])["LowerLeg." + s]
            t = (seg[0].y - shaft) / (seg[0].y - seg[1].y)
            c = seg[0] + (seg[1] - seg[0]) * t
            v, fc = shapes.lathe([(0.062, 0.025), (0.07, 0.0), (0.062, -0.02)], 12, center=tuple(c))
            parts.append(shapes.part(v, fc, cuff_mat, bones=["LowerLeg." + s]))
    return parts


# ---- hair and head pieces --------------------------------------------------------------------

def _head(surf):
    return surf["head"]


def hair_cap(surf, mat, hairline=0.06, back=-0.06, thick=0.018, fringe=0.0):
    """A cap of hair over the skull: everything above `hairline` at the front (relative to the
    head's centre) sloping to `back` at the back; `fringe` lowers it over the forehead."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    prof = []
    for j in range(0, 11):
        t = math.pi * j / 20 * 1.25
        prof.append((math.sin(t), math.cos(t)))
    segs = 24
    verts, faces = [], []
    for j, (s, c) in enumerate(prof):
        for k in range(segs):
            a = 2 * math.pi * k / segs
            front = math.cos(a)  # 1 at the face
            y = c * (ry + thick)
            limit = hairline * (front + 1) / 2 + back * (1 - front) / 2 - fringe * max(0.0, front) ** 4
            y = max(y, limit) if j > 0 else y
            r = math.sqrt(max(0.0, 1 - (y / (ry + thick)) ** 2))
            verts.append((cx + (rx + thick) * r * math.sin(a), cy + y, cz + (rz + thick) * r * math.cos(a)))
    for j in range(len(prof) - 1):
        for k in range(segs):
            a, b = j * segs + k, j * segs + (k + 1) % segs
            c, d = (j + 1) * segs + (k + 1) % segs, (j + 1) * segs + k
            faces.append((a, b, c, d))
    return [shapes.part(verts, faces, mat, bones=["Head"])]


def hair_back(surf, mat, length=0.35, width=1.0, thick=0.05, bones=("Head",)):
    """Long hair down the back: a curved sheet from the crown to `length` below the head's centre."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    prof = []
    rows = 7
    for j in range(rows + 1):
        t = j / rows
        y = cy + 0.05 - (length + 0.05) * t
        w = (rx + 0.02) * width * (1 - 0.25 * t) + 0.02
        prof.append((w, y - cy))
    v, f = shapes.lathe(prof, 12, center=(cx, cy, cz - 0.02), squash=0.75, angle_from=math.pi * 0.55,
                        angle_to=math.pi * 1.45)
    # Give the sheet a body: a second sheet inside, joined at the edges.
    inner = [(cx + (x - cx) * 0.8, y, cz - 0.02 + (z - cz + 0.02) * 0.8 - 0.0) for x, y, z in v]
    n = len(v)
    verts = v + inner
    faces = [tuple(fc) for fc in f] + [tuple(reversed([i + n for i in fc])) for fc in f]
    cols = 13
    for j in range(rows):
        for side in (0, cols - 1):
            a, b = j * cols + side, (j + 1) * cols + side
            faces.append((a, a + n, b + n, b) if side == 0 else (a, b, b + n, a + n))
    for k in range(cols - 1):
        a, b = rows * cols + k, rows * cols + k + 1
        faces.append((a, a + n, b + n, b))
    weights = []
    for x, y, z in verts:
        t = max(0.0, min(1.0, (cy - 0.1 - y) / 0.4))
        weights.append([("Head", 1 - 0.6 * t), ("Chest", 0.6 * t)] if "Chest" in bones else [("Head", 1.0)])
    return [shapes.part(verts, faces, mat, weights=weights)]


def ponytail(surf, mat, root=(0, 0.05, -1.0), length=0.4, r=0.05, band_mat=None, side=0.0, bones=("Head",)):
    """A tail of hair from a point of the head (relative, in head radii) hanging down."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    start = (cx + root[0] * rx, cy + root[1] * ry, cz + root[2] * rz)
    pts, radii = [], []
    n = 7
    for i in range(n):
        t = i / (n - 1)
        pts.append((start[0] + side * 0.05 * t, start[1] - length * t ** 1.2,
                    start[2] - 0.07 * math.sin(t * math.pi * 0.8) * (1 if root[2] < 0 else 0.2)))
        radii.append(r * (0.7 + 0.6 * math.sin(min(1.0, t * 1.3) * math.pi * 0.9)) + 0.004)
    v, f = shapes.tube(pts, radii, 10)
    parts = [shapes.part(v, f, mat, bones=list(bones))]
    if band_mat:
        mid = tuple(pts[0][k] * 0.6 + pts[1][k] * 0.4 for k in range(3))
        bv, bf = shapes.tube([pts[0], mid], r * 0.95 + 0.006, 10)
        parts.append(shapes.part(bv, bf, band_mat, bones=list(bones)))
    return parts


def bun(surf, mat, pos=(0, 0.85, -0.3), size=0.08):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    v, f = shapes.ellipsoid((cx + pos[0] * rx, cy + pos[1] * ry, cz + pos[2] * rz), (size, size * 0.9, size), 12, 8)
    return [shapes.part(v, f, mat, bones=["Head"])]


def bob(surf, mat, bottom=-0.1, flare=0.03):
    """A bob: a bell of hair around the head, open at the face."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    prof = [(rx + 0.03, 0.06), (rx + 0.035, 0.0), (rx + 0.03 + flare * 0.6, bottom * 0.6), (rx + 0.03 + flare, bottom)]
    v, f = shapes.lathe(prof, 16, center=(cx, cy, cz - 0.01), squash=rz / rx, angle_from=math.pi * 0.3,
                        angle_to=math.pi * 1.7)
    # Two-sided: the inside is seen through the face's opening.
    n = len(v)
    inner = [(cx + (x - cx) * 0.92, y, cz - 0.01 + (z - cz + 0.01) * 0.92) for x, y, z in v]
    faces = [tuple(fc) for fc in f] + [tuple(reversed([i + n for i in fc])) for fc in f]
    return [shapes.part(v + inner, faces, mat, bones=["Head"])]


def side_locks(surf, mat, length=0.22, r=0.032, forward=0.4):
    parts = []
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    for sx in (-1, 1):
        pts = [(cx + sx * (rx + 0.005), cy + 0.04, cz + forward * rz * 0.5),
               (cx + sx * (rx + 0.02), cy - length * 0.5, cz + forward * rz * 0.45),
               (cx + sx * (rx + 0.01), cy - length, cz + forward * rz * 0.4)]
        v, f = shapes.tube(pts, [r, r * 1.1, r * 0.6], 8)
        parts.append(shapes.part(v, f, mat, bones=["Head"]))
    return parts


def bangs(surf, mat, depth=0.035, low=0.02):
    """A fringe over the forehead."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    v, f = shapes.lathe([(rx * 0.82, ry * 0.62), (rx * 0.98, ry * 0.3), (rx * 0.92, low)], 12,
                        center=(cx, cy, cz), squash=(rz + depth) / rx, angle_from=-math.pi * 0.38,
                        angle_to=math.pi * 0.38)
    return [shapes.part(v, f, mat, bones=["Head"])]


def hat(surf, mat, brim=0.28, crown=0.12, band_mat=None, tilt=0.0, crown_r=0.16, lift=0.12):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    y0 = cy + lift
    prof = [(0.001, crown), (crown_r * 0.9, crown), (crown_r, crown * 0.6), (crown_r + 0.01, 0.0),
            (brim, -0.01), (brim, -0.02), (crown_r + 0.01, -0.012)]
    v, f = shapes.lathe(prof, 20, center=(cx, y0, cz))
    parts = [shapes.part(v, f, mat, bones=["Head"])]
    if band_mat:
        parts += ring(surf, band_mat, y0 + 0.02, crown_r + 0.006, 0.03, squash=1.0, bones=["Head"], center=(cx, 0, cz))
    return parts


def band(surf, mat, height=0.1, r_scale=1.02, thick=0.022, squash=None, tilt=0.0):
    """A headband / tiara ring around the head at `height` above its centre."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    y = cy + height
    k = math.sqrt(max(0.05, 1 - (height / ry) ** 2))
    return ring(surf, mat, y, rx * k * r_scale + 0.012, thick, squash=squash or rz / rx, bones=["Head"],
                center=(cx, 0, cz), segments=20)


def tiara(surf, mat, gem_mat=None, height=0.12, spikes=5):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    parts = band(surf, mat, height, thick=0.016)
    k = math.sqrt(max(0.05, 1 - (height / ry) ** 2))
    for i in range(spikes):
        a = (i - (spikes - 1) / 2) * 0.28
        x, z = cx + math.sin(a) * rx * k * 1.04, cz + math.cos(a) * rz * k * 1.04
        h = 0.06 if i == spikes // 2 else 0.035
        v, f = shapes.lathe([(0.001, h), (0.014, 0.0)], 6, center=(x, cy + height, z), closed_bottom=True)
        parts.append(shapes.part(v, f, mat, bones=["Head"]))
    if gem_mat:
        v, f = shapes.ellipsoid((cx, cy + height + 0.005, cz + rz * k * 1.08), (0.018, 0.022, 0.01), 8, 6)
        parts.append(shapes.part(v, f, gem_mat, bones=["Head"]))
    return parts


def bow(surf, mat, pos=(0.0, 0.85, -0.2), size=0.07, knot_mat=None):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    c = (cx + pos[0] * rx, cy + pos[1] * ry, cz + pos[2] * rz)
    parts = []
    for sx in (-1, 1):
        v, f = shapes.ellipsoid((c[0] + sx * size * 0.8, c[1], c[2]), (size * 0.8, size * 0.55, size * 0.3), 10, 6)
        parts.append(shapes.part(v, f, mat, bones=["Head"]))
    v, f = shapes.ellipsoid(c, (size * 0.3, size * 0.35, size * 0.32), 8, 6)
    parts.append(shapes.part(v, f, knot_mat or mat, bones=["Head"]))
    return parts


def halo(surf, mat, above=0.12, r=0.14):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    pts = [(cx + r * math.sin(2 * math.pi * i / 16), cy + ry + above, cz + r * math.cos(2 * math.pi * i / 16))
           for i in range(17)]
    v, f = shapes.tube(pts, 0.014, 6, cap=False)
    return [shapes.part(v, f, mat, bones=["Head"])]


def beanie(surf, mat, band_mat=None, pom_mat=None):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    parts = hair_cap(surf, mat, hairline=0.07, back=0.0, thick=0.04)
    if band_mat:
        parts += band(surf, band_mat, 0.06, r_scale=1.1, thick=0.05)
    if pom_mat:
        v, f = shapes.ellipsoid((cx, cy + ry + 0.07, cz), (0.05, 0.05, 0.05), 10, 7)
        parts.append(shapes.part(v, f, pom_mat, bones=["Head"]))
    return parts


def ears(surf, mat, height=0.13, size=0.07, spread=0.6, flat=False):
    """Pointed ears (bat cowl) or wings on a band (flat)."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    parts = []
    for sx in (-1, 1):
        base = (cx + sx * rx * spread, cy + ry * 0.75, cz)
        tip = (cx + sx * (rx * spread + size * (1.2 if flat else 0.4)), cy + ry * 0.75 + size * (0.5 if flat else 1.2),
               cz - 0.01)
        v, f = shapes.tube([base, tip], [size * 0.35, 0.004], 6)
        parts.append(shapes.part(v, f, mat, bones=["Head"]))
    return parts


def gem(surf, mat, pos=(0, 0.5, 1.0), size=0.02):
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    v, f = shapes.ellipsoid((cx + pos[0] * rx, cy + pos[1] * ry, cz + pos[2] * (rz + 0.02)), (size, size * 1.2, size * 0.6),
                            8, 6)
    return [shapes.part(v, f, mat, bones=["Head"])]


def chest_piece(surf, mat, pos=(0, 1.36, 0.1), size=(0.04, 0.04, 0.015)):
    """A flat piece on the chest (emblem, tie, bib, shell)."""
    v, f = shapes.ellipsoid(pos, size, 10, 6)
    return [shapes.part(v, f, mat, bones=["Chest"])]


def tail(surf, mat, fin_mat=None, coil=False):
    """A mermaid's or a serpent's tail over both legs, ending in a fin or a coil on the ground."""
    p = rig.bone_positions(surf["kind"])
    pts = [(0, 1.0, 0), (0, 0.8, 0.0), (0, 0.55, 0.0), (0, 0.3, -0.02), (0, 0.12, -0.06)]
    radii = [0.17, 0.19, 0.14, 0.09, 0.05]
    v, f = shapes.tube(pts, radii, 14)
    ws = []
    for x, y, z in v:
        if y > 0.85:
            ws.append([("Hips", 1.0)])
        elif y > 0.45:
            t = (0.85 - y) / 0.4
            ws.append([("Hips", 1 - t), ("UpperLeg.L", t / 2), ("UpperLeg.R", t / 2)])
        else:
            t = min(1.0, (0.45 - y) / 0.3)
            ws.append([("UpperLeg.L", (1 - t) / 2), ("UpperLeg.R", (1 - t) / 2), ("LowerLeg.L", t / 2),
                       ("LowerLeg.R", t / 2)])
    parts = [shapes.part(v, f, mat, weights=ws)]
    if coil:
        cpts = [(0.22 * math.cos(a / 8 * 2 * math.pi), 0.05 + 0.01 * a, 0.22 * math.sin(a / 8 * 2 * math.pi) - 0.05)
                for a in range(10)]
        cv, cf = shapes.tube(cpts, [0.06 - 0.005 * i for i in range(10)], 8)
        parts.append(shapes.part(cv, cf, fin_mat or mat, bones=["LowerLeg.L", "LowerLeg.R"]))
    elif fin_mat:
        for sx in (-1, 1):
            fv, ff = shapes.ellipsoid((sx * 0.09, 0.06, -0.09), (0.1, 0.03, 0.07), 10, 6)
            parts.append(shapes.part(fv, ff, fin_mat, bones=["LowerLeg.L", "LowerLeg.R"]))
    return parts


def visor(surf, mat, height=0.07, depth=0.09):
    """The peak of a sports cap, out over the forehead."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    v, f = shapes.ellipsoid((cx, cy + height, cz + rz * 0.9 + depth * 0.5), (rx * 0.7, 0.008, depth), 12, 4)
    return [shapes.part(v, f, mat, bones=["Head"])]


def _foot_box(surf, side):
    """The bare foot's extent (x0, x1, z0, z1, top y) from the body's own vertices."""
    xs, zs, ys = [], [], []
    for q, ws in zip(surf["verts"], surf["weights"]):
        if _dominant(ws) == "Foot." + side and q[1] < 0.1:
            xs.append(q[0]), zs.append(q[2]), ys.append(q[1])
    return min(xs), max(xs), min(zs), max(zs), max(ys)


def sandals(surf, sole_mat, strap_mat, sole=0.018):
    """Flip-flops: a flat sole under each bare foot and a V of strap from between the toes to
    either side of the instep."""
    parts = []
    for s in "LR":
        x0, x1, z0, z1, top = _foot_box(surf, s)
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        v, f = shapes.ellipsoid((cx, sole * 0.5, cz + 0.005), ((x1 - x0) / 2 + 0.012, sole * 0.5, (z1 - z0) / 2 + 0.018),
                                10, 4)
        parts.append(shapes.part(v, f, sole_mat, bones=["Foot." + s]))
        toe = (cx, sole + 0.004, z1 - 0.045)
        for sx in (x0 - 0.004, x1 + 0.004):
            mid = ((toe[0] + sx) / 2 + (sx - cx) * 0.2, top - 0.004, (toe[2] + cz) / 2)
            end = (sx, sole + 0.004, cz - 0.01)
            v, f = shapes.tube([toe, mid, end], 0.008, 5)
            parts.append(shapes.part(v, f, strap_mat, bones=["Foot." + s]))
    return parts


def sunglasses(surf, lens_mat, frame_mat=None, height=-0.005, spread=0.062, size=(0.052, 0.036)):
    """Two dark lenses over the painted eyes, a bridge between them and arms back to the ears."""
    (cx, cy, cz), (rx, ry, rz) = _head(surf)
    y = cy + height
    front = lambda x: cz + rz * math.sqrt(max(0.0, 1 - (x / rx) ** 2 - (height / ry) ** 2))
    parts = []
    for sx in (-1, 1):
        x = cx + sx * spread
        v, f = shapes.ellipsoid((x, y, front(spread) + 0.022), (size[0], size[1], 0.012), 10, 6)
        parts.append(shapes.part(v, f, lens_mat, bones=["Head"]))
        outer = (cx + sx * (spread + size[0] * 0.95), y + 0.01, front(spread + size[0]) + 0.014)
        ear = (cx + sx * (rx + 0.006), y + 0.01, cz + 0.01)
        v, f = shapes.tube([outer, ear], 0.006, 5)
        parts.append(shapes.part(v, f, frame_mat or lens_mat, bones=["Head"]))
    v, f = shapes.tube([(cx - spread * 0.3, y + 0.012, front(0) + 0.02), (cx + spread * 0.3, y + 0.012, front(0) + 0.02)],
                       0.006, 5)
    parts.append(shapes.part(v, f, frame_mat or lens_mat, bones=["Head"]))
    return parts


def bow_tie(surf, mat, y, z, size=0.04):
    """A bow tie at the collar: two wings pinched by a knot."""
    parts = []
    for sx in (-1, 1):
        v, f = shapes.ellipsoid((sx * size * 0.85, y, z), (size, size * 0.55, size * 0.3), 10, 6)
        parts.append(shapes.part(v, f, mat, bones=["Chest"]))
    v, f = shapes.ellipsoid((0, y, z + size * 0.1), (size * 0.35, size * 0.42, size * 0.35), 8, 6)
    parts.append(shapes.part(v, f, mat, bones=["Chest"]))
    return parts


def front_z(surf, y, x=0.0, reach=0.025):
    """How far forward the body's front is at height `y` over `x` (for pieces laid on the chest)."""
    zs = [q[2] for q, ws in zip(surf["verts"], surf["weights"])
          if abs(q[1] - y) < reach and abs(q[0] - x) < reach and not _is(_dominant(ws), ARM)]
    return max(zs)
