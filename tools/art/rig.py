"""The shared skeleton and the helpers every model script uses.

Positions are written in the game's coordinates (x right, y up, z forward; the figure's left is
-x) and turned into Blender's (z up, the figure facing -y, its left on +x) by `B()`. The bone
names and rest positions are the ones the character templates, morphs and motions use.
"""
import math

import bpy
from mathutils import Vector


def B(x, y, z=0.0):
    """Game coordinates to Blender coordinates."""
    return Vector((-x, -z, y))


def G(v):
    """Blender coordinates back to game coordinates."""
    return (-v.x, v.z, -v.y)


# name, parent, rest position in the model (game coordinates). The heroine and the rival share
# these; Ken's are wider and taller (see SKELETONS).
_FEMALE = [
    ("Hips", None, (0, 1.0, 0)),
    ("Spine", "Hips", (0, 1.1, 0)),
    ("Chest", "Spine", (0, 1.28, 0)),
    ("Neck", "Chest", (0, 1.56, 0)),
    ("Head", "Neck", (0, 1.64, 0)),
    ("UpperArm.L", "Chest", (-0.19, 1.48, 0)),
    ("LowerArm.L", "UpperArm.L", (-0.19, 1.19, 0)),
    ("Hand.L", "LowerArm.L", (-0.19, 0.92, 0)),
    ("UpperArm.R", "Chest", (0.19, 1.48, 0)),
    ("LowerArm.R", "UpperArm.R", (0.19, 1.19, 0)),
    ("Hand.R", "LowerArm.R", (0.19, 0.92, 0)),
    ("UpperLeg.L", "Hips", (-0.09, 0.95, 0)),
    ("LowerLeg.L", "UpperLeg.L", (-0.09, 0.5, 0)),
    ("Foot.L", "LowerLeg.L", (-0.09, 0.11, 0)),
    ("UpperLeg.R", "Hips", (0.09, 0.95, 0)),
    ("LowerLeg.R", "UpperLeg.R", (0.09, 0.5, 0)),
    ("Foot.R", "LowerLeg.R", (0.09, 0.11, 0)),
]

_MALE = [
    ("Hips", None, (0, 1.05, 0)),
    ("Spine", "Hips", (0, 1.15, 0)),
    ("Chest", "Spine", (0, 1.33, 0)),
    ("Neck", "Chest", (0, 1.63, 0)),
    ("Head", "Neck", (0, 1.71, 0)),
    ("UpperArm.L", "Chest", (-0.27, 1.53, 0)),
    ("LowerArm.L", "UpperArm.L", (-0.27, 1.24, 0)),
    ("Hand.L", "LowerArm.L", (-0.27, 0.97, 0)),
    ("UpperArm.R", "Chest", (0.27, 1.53, 0)),
    ("LowerArm.R", "UpperArm.R", (0.27, 1.24, 0)),
    ("Hand.R", "LowerArm.R", (0.27, 0.97, 0)),
    ("UpperLeg.L", "Hips", (-0.12, 1.0, 0)),
    ("LowerLeg.L", "UpperLeg.L", (-0.12, 0.53, 0)),
    ("Foot.L", "LowerLeg.L", (-0.12, 0.12, 0)),
    ("UpperLeg.R", "Hips", (0.12, 1.0, 0)),
    ("LowerLeg.R", "UpperLeg.R", (0.12, 0.53, 0)),
    ("Foot.R", "LowerLeg.R", (0.12, 0.12, 0)),
]

SKELETONS = {"female": _FEMALE, "male": _MALE}


def bone_positions(kind):
    return {name: Vector(pos) for name, _, pos in SKELETONS[kind]}


def bone_segments(kind):
    """Each bone as a segment in game coordinates: from its joint towards the next joint."""
    p = bone_positions(kind)
    head_top = p["Head"] + Vector((0, 0.4, 0))
    hand_tip = {s: p["Hand." + s] + Vector((0, -0.11, 0)) for s in "LR"}
    toe = {s: p["Foot." + s] + Vector((0, -0.07, 0.13)) for s in "LR"}
    seg = {
        "Hips": (p["Hips"] + Vector((0, -0.08, 0)), p["Spine"]),
        "Spine": (p["Spine"], p["Chest"]),
        "Chest": (p["Chest"], p["Neck"]),
        "Neck": (p["Neck"], p["Head"]),
        "Head": (p["Head"], head_top),
    }
    for s in "LR":
        seg["UpperArm." + s] = (p["UpperArm." + s], p["LowerArm." + s])
        seg["LowerArm." + s] = (p["LowerArm." + s], p["Hand." + s])
        seg["Hand." + s] = (p["Hand." + s], hand_tip[s])
        seg["UpperLeg." + s] = (p["UpperLeg." + s], p["LowerLeg." + s])
        seg["LowerLeg." + s] = (p["LowerLeg." + s], p["Foot." + s])
        seg["Foot." + s] = (p["Foot." + s], toe[s])
    return seg


def _segment_distance(pt, a, b):
    ab = b - a
    t = max(0.0, min(1.0, (pt - a).dot(ab) / max(ab.length_squared, 1e-9)))
    return (pt - (a + ab * t)).length


# Rough thickness of the flesh around each bone: a point belongs to the limb whose surface it is
# nearest, so a hand hanging by the hip does not claim the hip.
_RADII = {"Hips": 0.13, "Spine": 0.1, "Chest": 0.115, "Neck": 0.05, "Head": 0.17, "UpperArm": 0.047,
          "LowerArm": 0.038, "Hand": 0.033, "UpperLeg": 0.08, "LowerLeg": 0.05, "Foot": 0.035}
_CHAINS = {"UpperArm": "arm", "LowerArm": "arm", "Hand": "arm", "UpperLeg": "leg", "LowerLeg": "leg", "Foot": "leg"}


def _surface_distances(kind, q):
    seg = bone_segments(kind)
    scale = 1.25 if kind == "male" else 1.0
    out = {}
    for n, (a, b) in seg.items():
        out[n] = max(_segment_distance(q, a, b) - _RADII[n.split(".")[0]] * scale, 0.0)
    return out


def _allowed(kind, q, dist):
    """The bones that may pull a point: those of the limb (or the trunk) it lies on, and the one
    the limb hangs from."""
    nearest = min(dist, key=lambda n: (dist[n], n))
    stem = nearest.split(".")[0]
    chain = _CHAINS.get(stem)
    if chain == "arm":
        s = nearest[-1]
        return ["UpperArm." + s, "LowerArm." + s, "Hand." + s, "Chest"]
    if chain == "leg":
        s = nearest[-1]
        return ["UpperLeg." + s, "LowerLeg." + s, "Foot." + s, "Hips"]
    side = "L" if q[0] < 0 else "R"
    return ["Hips", "Spine", "Chest", "Neck", "Head", "UpperLeg." + side]


def weigh(kind, point, allowed=None, sharpness=4.0, keep=3):
    """Bone weights for a point in game coordinates, by its distance to each bone's surface."""
    q = Vector(point)
    dist = _surface_distances(kind, q)
    names = allowed or _allowed(kind, q, dist)
    scored = sorted(((1.0 / (dist[n] + 0.02) ** sharpness, n) for n in names), key=lambda s: (-s[0], s[1]))[:keep]
    total = sum(s for s, _ in scored)
    out = [(n, s / total) for s, n in scored if s / total > 0.03]
    total = sum(w for _, w in out)
    return [(n, w / total) for n, w in out]


def make_armature(kind, name="Model"):
    """An armature whose bones all point up (+y in the game), so every joint's rest rotation is
    the identity, as the game's own bones are."""
    arm = bpy.data.armatures.new(name + "Rig")
    obj = bpy.data.objects.new(name, arm)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    for bone, parent, pos in SKELETONS[kind]:
        eb = arm.edit_bones.new(bone)
        eb.head = B(*pos)
        eb.tail = B(pos[0], pos[1] + 0.06, pos[2])
        eb.roll = 0.0
        if parent:
            eb.parent = arm.edit_bones[parent]
            eb.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return obj


def bind(obj, armature, kind, weights_of=None):
    """Parents a mesh to the armature with vertex groups from `weights_of(game_point)`."""
    weights_of = weights_of or (lambda q: weigh(kind, q))
    groups = {}
    for bone, _, _ in SKELETONS[kind]:
        groups[bone] = obj.vertex_groups.new(name=bone)
    for v in obj.data.vertices:
        for bone, w in weights_of(G(v.co)):
            groups[bone].add([v.index], w, "REPLACE")
    obj.parent = armature
    mod = obj.modifiers.new("Skin", "ARMATURE")
    mod.object = armature


def material(name, rgba=(1, 1, 1, 1), image=None):
    """A Blender material named after the game material the slot is drawn with."""
    m = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = rgba
    if image is not None:
        tex = m.node_tree.nodes.new("ShaderNodeTexImage")
        tex.image = image
        m.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
        m.node_tree.links.new(tex.outputs["Alpha"], bsdf.inputs["Alpha"])
        m.blend_method = "BLEND"
    return m


def smooth(obj):
    for poly in obj.data.polygons:
        poly.use_smooth = True


def apply_modifiers(obj):
    bpy.context.view_layer.objects.active = obj
    for o in bpy.context.view_layer.objects:
        o.select_set(o == obj)
    for mod in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=mod.name)


def circle_ring(center, rx, rz, n, y_offset=0.0):
    """n points of an ellipse around the game's y axis at `center` (game coordinates)."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        out.append((center[0] + rx * math.sin(a), center[1] + y_offset, center[2] + rz * math.cos(a)))
    return out
