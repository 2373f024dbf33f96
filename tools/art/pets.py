"""The seven pets: low-poly animals on four legs, skinned to the game's own bone names, their
run and idle clips, and the templates that show them.

A pet uses the bones of the characters' skeleton in a four-legged way, so the game's animator
and skeleton need nothing new: `Hips` is the rump (the root), `Spine` the middle of the back
(where a rider sits), `Chest` the shoulders, `Neck` and `Head`; the front legs are the arms
(`UpperArm`, `LowerArm`, `Hand`), the hind legs the legs (`UpperLeg`, `LowerLeg`, `Foot`). Every
bone rests unturned, so one set of clips (`Models/Pets/PetClips.glb`) moves every pet. Each
piece is rigid on one bone (the body blends from the rump to the shoulders), which suits shapes
this simple. A pet has two meshes: `Body`, which colour gates recolour, and `Details` (eyes,
nose, horns, shell), which keep their colours.
"""
import json
import math
import os

from mathutils import Quaternion, Vector

import clips
import rig
import shapes

# Per pet: hips height h, body length L, body radius rb (width), neck length, head radius,
# leg radius, the body and detail materials and the extras that make it that animal.
PETS = {
    "Dragon": dict(h=0.8, L=1.35, rb=0.36, neck=0.34, head=0.27, leg=0.1, body="Materials/Pets/Dragon",
                   extras=("wings", "horns", "spikes", "tail_long", "snout"), accent="Materials/Pets/Horn"),
    "Turtle": dict(h=0.42, L=1.0, rb=0.34, neck=0.22, head=0.22, leg=0.11, body="Materials/Pets/Turtle",
                   extras=("shell", "tail_short"), accent="Materials/Pets/Shell"),
    "Wolf": dict(h=0.85, L=1.3, rb=0.3, neck=0.28, head=0.24, leg=0.085, body="Materials/Pets/Wolf",
                 extras=("ears_pointed", "snout_long", "tail_bushy", "nose"), accent="Materials/Pets/Nose"),
    "Dinosaur": dict(h=0.85, L=1.4, rb=0.4, neck=0.7, head=0.2, leg=0.13, body="Materials/Pets/Dinosaur",
                     extras=("tail_long", "plates"), accent="Materials/Pets/Plates"),
    "Reindeer": dict(h=0.95, L=1.25, rb=0.3, neck=0.36, head=0.22, leg=0.075, body="Materials/Pets/Reindeer",
                     extras=("antlers", "ears_small", "snout", "nose_red", "tail_short"), accent="Materials/Pets/Antler"),
    "Dog": dict(h=0.75, L=1.15, rb=0.31, neck=0.26, head=0.26, leg=0.09, body="Materials/Pets/Dog",
                extras=("ears_floppy", "snout", "nose", "tail_up"), accent="Materials/Pets/Nose"),
    "Ferret": dict(h=0.45, L=1.45, rb=0.24, neck=0.2, head=0.2, leg=0.07, body="Materials/Pets/Ferret",
                   extras=("ears_round", "nose", "tail_long", "mask"), accent="Materials/Pets/Nose"),
}

EYE = "Materials/Characters/Eye"
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def skeleton(d):
    """Bone name, parent and rest position (game coordinates) of one pet."""
    h, L = d["h"], d["L"]
    w = d["rb"] * 0.62
    back, front = -L * 0.32, L * 0.32
    neck_base = Vector((0, h + 0.12, L * 0.45))
    head = neck_base + Vector((0, d["neck"] * 0.85, d["neck"] * 0.5))
    out = [
        ("Hips", None, (0, h, back)),
        ("Spine", "Hips", (0, h, 0)),
        ("Chest", "Spine", (0, h, front)),
        ("Neck", "Chest", tuple(neck_base)),
        ("Head", "Neck", tuple(head)),
    ]
    for side, x in (("L", -w), ("R", w)):
        out += [
            ("UpperArm." + side, "Chest", (x, h - 0.05, front)),
            ("LowerArm." + side, "UpperArm." + side, (x, h * 0.5, front)),
            ("Hand." + side, "LowerArm." + side, (x, 0.06, front)),
        ]
    for side, x in (("L", -w), ("R", w)):
        out += [
            ("UpperLeg." + side, "Hips", (x, h - 0.05, back)),
            ("LowerLeg." + side, "UpperLeg." + side, (x, h * 0.5, back)),
            ("Foot." + side, "LowerLeg." + side, (x, 0.06, back)),
        ]
    return out


def rigid(p, bone):
    p["weights"] = [[(bone, 1.0)] for _ in p["verts"]]
    return p


def ellipsoid(center, radii, mat, bone, segments=10, rings=7):
    v, f = shapes.ellipsoid(tuple(center), tuple(radii), segments, rings)
    return rigid(shapes.part(v, f, mat), bone)


def tube(points, radii, mat, bone, segments=7):
    v, f = shapes.tube([tuple(p) for p in points], radii, segments)
    return rigid(shapes.part(v, f, mat), bone)


def cone(base, tip, radius, mat, bone, segments=6):
    return tube([base, Vector(base).lerp(Vector(tip), 0.6), tip], [radius, radius * 0.5, 0.005], mat, bone, segments)


def leg(top, foot, r, mat, upper, lower, foot_bone):
    top, foot = Vector(top), Vector(foot)
    knee = top.lerp(foot, 0.5)
    parts = [tube([top, knee], [r, r * 0.9], mat, upper), tube([knee, foot], [r * 0.9, r * 0.8], mat, lower)]
    parts.append(ellipsoid(foot + Vector((0, -0.02, 0.04)), (r * 1.1, r * 0.7, r * 1.4), mat, foot_bone))
    return parts


def body_part(d, bones, mat):
    """The trunk, blending from the rump's bone to the shoulders' along its length."""
    h, L, rb = d["h"], d["L"], d["rb"]
    v, f = shapes.ellipsoid((0, h + 0.05, 0), (rb, rb * 0.95, L * 0.5), 12, 8)
    p = shapes.part(v, f, mat)
    weights = []
    for x, y, z in v:
        t = max(0.0, min(1.0, (z / (L * 0.5) + 1) / 2))
        if t < 0.5:
            weights.append([("Hips", 1 - 2 * t), ("Spine", 2 * t)] if t > 0.02 else [("Hips", 1.0)])
        else:
            u = 2 * (t - 0.5)
            weights.append([("Spine", 1 - u), ("Chest", u)] if u > 0.02 else [("Spine", 1.0)])
    p["weights"] = [[(b, w) for b, w in ws if w > 0.0] for ws in weights]
    return p


def build_parts(name):
    """The Body and Details parts of a pet, in game coordinates."""
    d = PETS[name]
    bones = {b: Vector(pos) for b, _, pos in skeleton(d)}
    mat, acc = d["body"], d["accent"]
    ex = d["extras"]
    h, L, rb, hr = d["h"], d["L"], d["rb"], d["head"]
    body, details = [body_part(d, bones, mat)], []
    head = bones["Head"]
    neck = bones["Neck"]
    body.append(tube([neck + Vector((0, -0.1, -0.05)), head], [rb * 0.55, hr * 0.6], mat, "Neck"))
    body.append(ellipsoid(head, (hr, hr * 0.92, hr * 1.05), mat, "Head"))
    for s, x in (("L", -1), ("R", 1)):
        body += leg(bones["UpperArm." + s], bones["Hand." + s], d["leg"], mat, "UpperArm." + s, "LowerArm." + s,
                    "Hand." + s)
        body += leg(bones["UpperLeg." + s], bones["Foot." + s], d["leg"], mat, "UpperLeg." + s, "LowerLeg." + s,
                    "Foot." + s)
        # Eyes: big and round, on the front of the head.
        eye = head + Vector((x * hr * 0.45, hr * 0.22, hr * 0.82))
        details.append(ellipsoid(eye, (hr * 0.2, hr * 0.24, hr * 0.12), EYE, "Head", 8, 6))
    snout_len = 0.0
    if "snout" in ex or "snout_long" in ex:
        snout_len = hr * (1.1 if "snout_long" in ex else 0.75)
        body.append(ellipsoid(head + Vector((0, -hr * 0.25, hr * 0.55 + snout_len * 0.4)),
                              (hr * 0.5, hr * 0.42, snout_len * 0.75), mat, "Head"))
    nose_at = head + Vector((0, -hr * 0.12, hr * 0.95 + snout_len * 0.9))
    if "nose" in ex:
        details.append(ellipsoid(nose_at, (hr * 0.18, hr * 0.13, hr * 0.1), acc, "Head", 8, 5))
    if "nose_red" in ex:
        details.append(ellipsoid(nose_at, (hr * 0.2, hr * 0.18, hr * 0.15), "Materials/Pets/RedNose", "Head", 8, 5))
    for s, x in (("L", -1), ("R", 1)):
        top = head + Vector((x * hr * 0.55, hr * 0.7, -hr * 0.1))
        if "ears_pointed" in ex:
            body.append(cone(top, top + Vector((x * 0.06, hr * 0.8, -0.02)), hr * 0.3, mat, "Head"))
        if "ears_small" in ex:
            body.append(ellipsoid(top + Vector((x * 0.08, -0.05, 0)), (hr * 0.35, hr * 0.15, hr * 0.12), mat, "Head"))
        if "ears_round" in ex:
            body.append(ellipsoid(top, (hr * 0.28, hr * 0.28, hr * 0.1), mat, "Head"))
        if "ears_floppy" in ex:
            side = head + Vector((x * hr * 0.95, hr * 0.05, -hr * 0.1))
            body.append(ellipsoid(side, (hr * 0.18, hr * 0.6, hr * 0.35), mat, "Head"))
        if "horns" in ex:
            details.append(cone(top, top + Vector((x * 0.05, hr * 0.7, -hr * 0.5)), hr * 0.18, acc, "Head"))
        if "antlers" in ex:
            stem = top + Vector((x * hr * 1.2, hr * 1.3, -hr * 0.2))
            details.append(tube([top, top.lerp(stem, 0.5) + Vector((x * 0.02, 0, 0.05)), stem], [0.03, 0.028, 0.022],
                                acc, "Head"))
            for k in (0.45, 0.8):
                at = top.lerp(stem, k)
                details.append(tube([at, at + Vector((x * 0.02, hr * 0.45, hr * 0.35))], [0.022, 0.015], acc, "Head"))
        if "mask" in ex:
            details.append(ellipsoid(head + Vector((x * hr * 0.45, hr * 0.2, hr * 0.7)), (hr * 0.34, hr * 0.24, hr * 0.2),
                                     "Materials/Pets/Mask", "Head", 8, 5))
        if "wings" in ex:
            root = bones["Chest"] + Vector((x * rb * 0.7, rb * 0.7, -L * 0.1))
            tip = root + Vector((x * 0.75, 0.45, -0.25))
            wing = ellipsoid(root.lerp(tip, 0.55), (0.42, 0.05, 0.3), "Materials/Pets/Wing", "Chest", 8, 5)
            body.append(wing)
    back_top = h + 0.05 + rb * 0.95
    if "spikes" in ex or "plates" in ex:
        big = "plates" in ex
        for i in range(5):
            z = L * (0.3 - 0.16 * i)
            base = Vector((0, back_top - 0.04, z))
            size = (0.12 if big else 0.07) * (1.0 - 0.1 * abs(i - 2))
            bone = "Chest" if z > L * 0.16 else ("Spine" if z > -L * 0.16 else "Hips")
            details.append(cone(base, base + Vector((0, size * 1.8, -size * 0.4)), size, acc, bone))
    tail_root = bones["Hips"] + Vector((0, 0.08, -rb * 0.8))
    if "tail_long" in ex:
        pts = [tail_root, tail_root + Vector((0, -0.1, -0.35)), tail_root + Vector((0, -0.2, -0.7)),
               tail_root + Vector((0, -0.22, -1.0))]
        body.append(tube(pts, [rb * 0.45, rb * 0.32, rb * 0.18, 0.02], mat, "Hips"))
    if "tail_short" in ex:
        body.append(ellipsoid(tail_root + Vector((0, 0, -0.08)), (0.07, 0.07, 0.13), mat, "Hips"))
    if "tail_up" in ex:
        pts = [tail_root, tail_root + Vector((0, 0.2, -0.18)), tail_root + Vector((0, 0.38, -0.22))]
        body.append(tube(pts, [0.06, 0.05, 0.03], mat, "Hips"))
    if "tail_bushy" in ex:
        body.append(ellipsoid(tail_root + Vector((0, -0.05, -0.32)), (0.12, 0.12, 0.32), mat, "Hips"))
    if "shell" in ex:
        v, f = shapes.lathe([(0.02, 0.32), (rb * 1.05, 0.2), (rb * 1.45, 0.0), (rb * 1.5, -0.06)], 12,
                            center=(0, h + 0.12, 0), squash=L / (rb * 2.2), closed_top=True, closed_bottom=True)
        details.append(rigid(shapes.part(v, f, acc), "Spine"))
    return body, details


def saddle_height(name):
    """Where a rider's feet go (on the Spine bone), so her hips sit on the pet's back."""
    d = PETS[name]
    top = d["h"] + 0.05 + d["rb"] * 0.95 + (0.3 if "shell" in d["extras"] else 0.0)
    return top - 0.92 - d["h"]


# --- clips -------------------------------------------------------------------------------------


def pet_run(t, s, p):
    """A gallop: front and hind pairs swing against each other, the back rocks and the head nods."""
    w = clips.wave(t)
    c = math.cos(clips.TAU * t)
    for sd in clips.SIDES:
        k = clips.sign(sd) * 0.35 + 0.65  # the pairs a little out of step: a canter, not a hop
        p["UpperArm." + sd] = clips.swing(40 * w * k)
        p["LowerArm." + sd] = clips.swing(-25 * max(0.0, -c))
        p["UpperLeg." + sd] = clips.swing(-40 * w * k)
        p["LowerLeg." + sd] = clips.swing(25 * max(0.0, c))
    p["Hips"] = clips.lean(-5 * w)
    p["Chest"] = clips.lean(6 * w)
    p["Neck"] = clips.lean(8 * c)
    p["Head"] = clips.lean(-6 * c)
    p["offset"] = Vector((0, 0.05 * abs(w), 0))


def pet_idle(t, s, p):
    """Breathing, a look round and a slow nod."""
    b = clips.wave(t)
    p["Chest"] = clips.lean(1.5 * b)
    p["Neck"] = clips.lean(3 * clips.wave(t, 0.5))
    p["Head"] = clips.twist(12 * clips.wave(t, 0.5)) @ clips.tilt(4 * b)
    p["offset"] = Vector((0, 0.01 * b, 0))


PET_CLIPS = {"Run": (pet_run, 0.5, True), "Idle": (pet_idle, 2.5, True)}


# --- templates ---------------------------------------------------------------------------------


def _bone_tree(name):
    bones = skeleton(PETS[name])
    pos = {b: Vector(p) for b, _, p in bones}
    parent = {b: par for b, par, _ in bones}

    def node(b):
        local = pos[b] - (pos[parent[b]] if parent[b] else Vector((0, 0, 0)))
        n = {"name": b, "position": [round(c, 4) for c in local], "children": []}
        for c, par, _ in bones:
            if par == b:
                n["children"].append(node(c))
        if b == "Spine":
            n["children"].append({"name": "Saddle", "position": [0, round(saddle_height(name), 4), 0]})
        return n

    return node("Hips")


def write_template(name, body_mats, detail_mats):
    mesh = "Models/Pets/" + name + ".glb#"
    model = {
        "name": "Model",
        "components": [{"type": "Animator", "controller": "Animators/Pet"}],
        "children": [
            {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "mesh": mesh + "Body",
                                              "materials": body_mats, "castShadows": True}]},
            {"name": "Details", "components": [{"type": "SkinnedMeshRenderer", "mesh": mesh + "Details",
                                                 "materials": detail_mats, "castShadows": True}]},
            _bone_tree(name),
        ],
    }
    tmpl = {
        "name": name,
        "components": [{"type": "Pet", "riderHolder": "Model/Hips/Spine/Saddle", "animator": "Model",
                        "hasMultipleAnims": True, "renderers": ["Model/Body"], "root": "Model/Hips"}],
        "children": [model],
    }
    path = os.path.join(ROOT, "assets", "Templates", "Pets", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tmpl, f, indent=2)
        f.write("\n")


# --- clothes, eggs and outfit sets (built-in shapes on the pet's bones) --------------------------

# Each pet's outfit set, in set order: (id suffix, category, icon, icon colour, maker).
CLOTH_MATS = {"pink": "Materials/Pets/ClothPink", "gold": "Materials/Pets/ClothGold",
              "black": "Materials/Pets/ClothBlack", "white": "Materials/Pets/ClothWhite",
              "blue": "Materials/Pets/ClothBlue"}


def _shape(name, mesh, pos, scale, mat, rot=None):
    n = {"name": name, "position": [round(c, 4) for c in pos], "scale": [round(c, 4) for c in scale],
         "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [CLOTH_MATS[mat]], "castShadows": True}]}
    if rot:
        n["rotation"] = list(rot)
    return n


def _top_hat(d):
    hr = d["head"]
    top = (0, hr * 0.88, -hr * 0.1)
    return "Head", [_shape("Brim", "Cylinder", top, (hr * 1.1, 0.012, hr * 1.1), "black"),
                    _shape("Crown", "Cylinder", (top[0], top[1] + hr * 0.3, top[2]), (hr * 0.7, hr * 0.3, hr * 0.7),
                           "black"),
                    _shape("Band", "Cylinder", (top[0], top[1] + hr * 0.1, top[2]), (hr * 0.72, hr * 0.06, hr * 0.72),
                           "pink")]


def _crown(d):
    hr = d["head"]
    top = (0, hr * 0.86, -hr * 0.05)
    pieces = [_shape("Ring", "Cylinder", top, (hr * 0.75, hr * 0.12, hr * 0.75), "gold")]
    for i in range(5):
        a = 2 * math.pi * i / 5
        pieces.append(_shape("Point%d" % (i + 1), "Sphere",
                             (top[0] + math.sin(a) * hr * 0.36, top[1] + hr * 0.3, top[2] + math.cos(a) * hr * 0.36),
                             (hr * 0.16, hr * 0.2, hr * 0.16), "gold"))
    return "Head", pieces


def _bow(d):
    hr = d["head"]
    at = (hr * 0.35, hr * 0.85, hr * 0.1)
    return "Head", [_shape("LoopL", "Sphere", (at[0] - hr * 0.22, at[1], at[2]), (hr * 0.38, hr * 0.28, hr * 0.12),
                           "pink", (0, 0, 20)),
                    _shape("LoopR", "Sphere", (at[0] + hr * 0.22, at[1], at[2]), (hr * 0.38, hr * 0.28, hr * 0.12),
                           "pink", (0, 0, -20)),
                    _shape("Knot", "Sphere", at, (hr * 0.16, hr * 0.16, hr * 0.14), "white")]


def _pearls(d):
    r = d["rb"] * 0.62
    pieces = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        pieces.append(_shape("Pearl%d" % (i + 1), "Sphere", (math.sin(a) * r, 0.02, math.cos(a) * r + 0.02),
                             (0.07, 0.07, 0.07), "white"))
    return "Neck", pieces


def _scarf(d):
    r = d["rb"] * 0.6
    return "Neck", [_shape("Wrap", "Cylinder", (0, 0.04, 0.02), (r * 2.1, 0.06, r * 2.1), "blue"),
                    _shape("End", "Box", (r * 0.6, -0.12, r * 0.8), (0.12, 0.26, 0.04), "blue", (10, 0, -12))]


def _saddle(d):
    y = 0.05 + d["rb"] * 0.95
    return "Spine", [_shape("Blanket", "Box", (0, y - 0.02, 0), (d["rb"] * 1.9, 0.04, d["L"] * 0.36), "pink"),
                     _shape("Seat", "Sphere", (0, y + 0.02, 0), (d["rb"] * 1.1, 0.09, d["L"] * 0.26), "gold")]


def _cape(d):
    y = 0.05 + d["rb"] * 0.95
    return "Chest", [_shape("Cape", "Box", (0, y - 0.03, -d["L"] * 0.3), (d["rb"] * 1.8, 0.03, d["L"] * 0.55), "blue",
                            (-6, 0, 0)),
                     _shape("Clasp", "Sphere", (0, y, 0.02), (0.09, 0.09, 0.09), "gold")]


CLOTHES = [
    ("TopHat", "HeadAccessory", "Cloth/Hat", [0.15, 0.15, 0.2, 1], _top_hat),
    ("Crown", "HeadAccessory", "Cloth/Hat", [1, 0.82, 0.25, 1], _crown),
    ("Bow", "HeadAccessory", "Cloth/Accessory", [1, 0.45, 0.7, 1], _bow),
    ("Pearls", "Necklace", "Cloth/Accessory", [1, 1, 1, 1], _pearls),
    ("Scarf", "Necklace", "Cloth/Scarf", [0.4, 0.6, 1, 1], _scarf),
    ("Saddle", "BackAccessory", "Cloth/Dress", [1, 0.45, 0.7, 1], _saddle),
    ("Cape", "BackAccessory", "Cloth/Dress", [0.4, 0.6, 1, 1], _cape),
]

# The colours the gates of a pet level offer, per pet.
SKIN_COLORS = {
    "Dragon": ["TruePink", "TrueBlue", "TruePurple"], "Turtle": ["TrueGreen", "TrueOrange", "TrueBlue"],
    "Wolf": ["TrueBlue", "TrueBlack", "TruePurple"], "Dinosaur": ["TrueGreen", "TruePink", "TrueYellow"],
    "Reindeer": ["TrueRed", "TrueYellow", "TruePink"], "Dog": ["TruePink", "TrueBlue", "TrueGreen"],
    "Ferret": ["TrueOrange", "TruePurple", "TrueYellow"],
}


def _bone_path(name, bone):
    parent = {b: par for b, par, _ in skeleton(PETS[name])}
    chain = [bone]
    while parent[chain[-1]]:
        chain.append(parent[chain[-1]])
    return "/".join(reversed(chain))


def _nest(path, pieces):
    names = path.split("/")
    node = {"name": names[-1], "children": pieces}
    for n in reversed(names[:-1]):
        node = {"name": n, "children": [node]}
    return node


def _write(rel, data):
    path = os.path.join(ROOT, "assets", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def write_clothes(name):
    d = PETS[name]
    records = []
    for suffix, category, icon, icon_color, make in CLOTHES:
        bone, pieces = make(d)
        path = _bone_path(name, bone)
        tmpl = {"name": name + " " + suffix,
                "components": [{"type": "ClothSkinItem", "skelet": "Skeleton",
                                "simpleObjects": ["Skeleton/" + path + "/" + p["name"] for p in pieces]}],
                "children": [{"name": "Skeleton", "children": [_nest(path, pieces)]}]}
        rel = "Templates/Clothes/Pets/" + name + "/" + suffix
        _write(rel, tmpl)
        records.append({"icon": icon, "iconColor": icon_color, "id": name + " " + suffix, "category": category,
                        "position3D": [0, 0, 0], "scale3D": [2.5, 2.5, 2.5], "blickable": False,
                        "upgradeMaterial": "", "upgradeMaterialIndex": 0, "prefab": rel})
    _write("Gameplay/Pets/Outfits/" + name + " Outfit", {"clothes": records, "type": name,
                                                         "skinColors": SKIN_COLORS[name]})


def _ring(y):
    """The shell's radius at height y * 1.25 from its middle (an ellipsoid 0.21 wide, 0.26 high),
    a little in, so a spot sits on the shell."""
    return 0.2 * math.sqrt(max(0.0, 1.0 - (y * 1.25 / 0.26) ** 2))


def write_egg(name):
    """The pet's egg: a shell of the pet's colour with cream spots, standing on its holder so it
    grows upwards, over her head where the camera behind her sees it."""
    shell = {"name": "Shell", "position": [0, 0.26, 0], "scale": [0.42, 0.52, 0.42], "components": [
        {"type": "MeshRenderer", "mesh": "Sphere", "materials": [PETS[name]["body"]], "castShadows": True}]}
    spots = []
    for i, (a, y, r) in enumerate(((0.3, 0.08, 0.07), (2.2, -0.06, 0.06), (4.0, 0.12, 0.05), (5.2, -0.1, 0.065),
                                   (1.2, 0.16, 0.045), (3.1, -0.15, 0.05))):
        spots.append({"name": "Spot%d" % (i + 1),
                      "position": [round(math.sin(a) * _ring(y), 4), round(y * 1.25 + 0.26, 4),
                                   round(math.cos(a) * _ring(y), 4)],
                      "scale": [r * 1.25, r * 1.25, r * 1.25],
                      "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["Materials/Pets/EggShell"],
                                      "castShadows": False}]})
    _write("Templates/Pets/Egg " + name, {"name": "Egg " + name, "children": [shell] + spots})
