"""Parametric pieces in game coordinates, and how they become one skinned Blender object.

A part is a dict: "verts" (game coordinates), "faces" (vertex index tuples, clockwise seen from
outside in the game's left-handed space, so counter-clockwise once in Blender's), "mat" (the game material of its slot),
optional "uvs" (one per vertex) and "weights" (one [(bone, w)] list per vertex; computed from the
skeleton when absent), optional "bones" (the bones allowed to pull it).
"""
import math

import bpy
from mathutils import Vector

import rig


def lathe(profile, segments=16, center=(0, 0, 0), squash=1.0, closed_top=False, closed_bottom=False,
          angle_from=0.0, angle_to=2 * math.pi):
    """A surface of revolution around the game's y axis: profile is [(radius, y)] from top to
    bottom; `squash` scales depth (z) against width (x)."""
    full = abs(angle_to - angle_from - 2 * math.pi) < 1e-6
    cols = segments if full else segments + 1
    verts, faces = [], []
    for r, y in profile:
        for s in range(cols):
            a = angle_from + (angle_to - angle_from) * s / segments
            verts.append((center[0] + r * math.sin(a), center[1] + y, center[2] + r * squash * math.cos(a)))
    rows = len(profile)
    for j in range(rows - 1):
        for s in range(segments):
            a, b = j * cols + s, j * cols + (s + 1) % cols
            c, d = (j + 1) * cols + (s + 1) % cols, (j + 1) * cols + s
            faces.append((a, b, c, d))
    if closed_top and full:
        verts.append((center[0], center[1] + profile[0][1], center[2]))
        top = len(verts) - 1
        for s in range(segments):
            faces.append((top, (s + 1) % cols, s))
    if closed_bottom and full:
        verts.append((center[0], center[1] + profile[-1][1], center[2]))
        bot = len(verts) - 1
        base = (rows - 1) * cols
        for s in range(segments):
            faces.append((bot, base + s, base + (s + 1) % cols))
    return verts, faces


def ellipsoid(center, radii, segments=12, rings=8):
    profile = []
    for j in range(rings + 1):
        t = math.pi * j / rings
        profile.append((math.sin(t), math.cos(t)))
    verts, faces = lathe([(max(r, 1e-4), y) for r, y in profile[1:-1]], segments)
    verts = [(center[0] + x * radii[0], center[1] + y * radii[1], center[2] + z * radii[2]) for x, y, z in verts]
    cols = segments
    verts.append((center[0], center[1] + radii[1], center[2]))
    top = len(verts) - 1
    verts.append((center[0], center[1] - radii[1], center[2]))
    bot = len(verts) - 1
    for s in range(segments):
        faces.append((top, (s + 1) % cols, s))
    base = (rings - 2) * cols
    for s in range(segments):
        faces.append((bot, base + s, base + (s + 1) % cols))
    return verts, faces


def tube(points, radii, segments=8, cap=True):
    """A tube through `points` (game coordinates) with a radius per point, capped at both ends."""
    verts, faces = [], []
    n = len(points)
    pts = [Vector(p) for p in points]
    for i, p in enumerate(pts):
        t = (pts[min(i + 1, n - 1)] - pts[max(i - 1, 0)]).normalized()
        side = t.cross(Vector((0, 0, 1)))
        if side.length < 1e-3:
            side = t.cross(Vector((1, 0, 0)))
        side.normalize()
        up = side.cross(t).normalized()
        r = radii[i] if isinstance(radii, (list, tuple)) else radii
        for s in range(segments):
            a = 2 * math.pi * s / segments
            q = p + (side * math.cos(a) + up * math.sin(a)) * r
            verts.append(tuple(q))
    for i in range(n - 1):
        for s in range(segments):
            a, b = i * segments + s, i * segments + (s + 1) % segments
            c, d = (i + 1) * segments + (s + 1) % segments, (i + 1) * segments + s
            faces.append((a, d, c, b))
    if cap:
        verts.append(tuple(pts[0]))
        verts.append(tuple(pts[-1]))
        s0, s1 = len(verts) - 2, len(verts) - 1
        for s in range(segments):
            faces.append((s0, s, (s + 1) % segments))
            base = (n - 1) * segments
            faces.append((s1, base + (s + 1) % segments, base + s))
    return verts, faces


def part(verts, faces, mat, **extra):
    d = {"verts": [tuple(v) for v in verts], "faces": [tuple(f) for f in faces], "mat": mat}
    d.update(extra)
    return d


def mirrored(p):
    """The part mirrored onto the figure's other side (x -> -x), faces turned to face out."""
    verts = [(-x, y, z) for x, y, z in p["verts"]]
    faces = [tuple(reversed(f)) for f in p["faces"]]
    q = dict(p)
    q["verts"], q["faces"] = verts, faces
    if "weights" in p:
        swap = lambda n: n[:-1] + ("R" if n.endswith("L") else "L") if n[-2:] in (".L", ".R") else n
        q["weights"] = [[(swap(b), w) for b, w in ws] for ws in p["weights"]]
    if "bones" in p:
        swap = lambda n: n[:-1] + ("R" if n.endswith("L") else "L") if n[-2:] in (".L", ".R") else n
        q["bones"] = [swap(b) for b in p["bones"]]
    return q


def build(name, parts, armature, kind):
    """Joins the parts into one mesh object with a material slot per game material (in the order
    they first appear), weighted to the armature."""
    mats = []
    for p in parts:
        if p["mat"] not in mats:
            mats.append(p["mat"])
    verts, faces, face_mats, weights, uvs = [], [], [], [], []
    has_uv = any("uvs" in p for p in parts)
    for p in parts:
        base = len(verts)
        verts.extend(p["verts"])
        for f in p["faces"]:
            faces.append(tuple(base + i for i in f))
            face_mats.append(mats.index(p["mat"]))
        if "weights" in p:
            weights.extend(p["weights"])
        else:
            allowed = p.get("bones")
            weights.extend(rig.weigh(kind, v, allowed) for v in p["verts"])
        uvs.extend(p.get("uvs", [(0.0, 0.0)] * len(p["verts"])))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([rig.B(*v) for v in verts], [], faces)
    mesh.validate(clean_customdata=False)
    for m in mats:
        mesh.materials.append(bpy.data.materials.get(m) or rig.material(m))
    for poly, mi in zip(mesh.polygons, face_mats):
        poly.material_index = mi
        poly.use_smooth = True
    if has_uv:
        layer = mesh.uv_layers.new(name="UV")
        for loop in mesh.loops:
            layer.data[loop.index].uv = uvs[loop.vertex_index]
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    groups = {b: obj.vertex_groups.new(name=b) for b, _, _ in rig.SKELETONS[kind]}
    for i, ws in enumerate(weights):
        for b, w in ws:
            groups[b].add([i], w, "REPLACE")
    obj.parent = armature
    mod = obj.modifiers.new("Skin", "ARMATURE")
    mod.object = armature
    return obj, mats
