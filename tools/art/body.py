"""Bodies: a skin-modifier figure grown on the skeleton's half, mirrored and subdivided, with a big
head in the genre's proportions, and a face decal that carries the face texture.

`build_body(kind, look)` returns the body data the clothes are cut from: game-space vertices,
normals, faces and weights, plus the parts (body, head) ready for shapes.build.
"""
import math

import bpy

import rig
import shapes

# Half of the figure as skin-modifier vertices: (name, game position, (width, depth) radius).
# Centre vertices sit on x = 0; the mirror modifier makes the other side.
_FIGURES = {
    "female": {
        "verts": [
            ("pelvis", (0, 0.93, 0.0), (0.125, 0.1)),
            ("belly", (0, 1.03, 0.0), (0.112, 0.088)),
            ("waist", (0, 1.12, 0.0), (0.1, 0.078)),
            ("chest", (0, 1.33, 0.0), (0.118, 0.085)),
            ("neck0", (0, 1.5, 0.0), (0.058, 0.054)),
            ("neck1", (0, 1.62, 0.0), (0.055, 0.052)),
            ("hip", (-0.088, 0.9, 0.0), (0.082, 0.082)),
            ("knee", (-0.09, 0.5, 0.0), (0.052, 0.052)),
            ("ankle", (-0.09, 0.13, 0.0), (0.036, 0.036)),
            ("toe", (-0.09, 0.045, 0.12), (0.034, 0.026)),
            ("clav", (-0.12, 1.47, 0.0), (0.045, 0.045)),
            ("shoulder", (-0.19, 1.45, 0.0), (0.05, 0.05)),
            ("elbow", (-0.19, 1.19, 0.0), (0.04, 0.039)),
            ("wrist", (-0.19, 0.93, 0.0), (0.032, 0.029)),
            ("hand", (-0.19, 0.85, 0.005), (0.036, 0.024)),
        ],
        "head": ((0, 1.765, 0.012), (0.18, 0.172, 0.165)),
        "bust": True,
    },
    "male": {
        "verts": [
            ("pelvis", (0, 0.98, 0.0), (0.15, 0.11)),
            ("belly", (0, 1.08, 0.0), (0.15, 0.105)),
            ("waist", (0, 1.17, 0.0), (0.15, 0.1)),
            ("chest", (0, 1.4, 0.0), (0.19, 0.11)),
            ("neck0", (0, 1.58, 0.0), (0.065, 0.065)),
            ("neck1", (0, 1.74, 0.0), (0.06, 0.06)),
            ("hip", (-0.115, 0.95, 0.0), (0.095, 0.095)),
            ("knee", (-0.12, 0.53, 0.0), (0.065, 0.065)),
            ("ankle", (-0.12, 0.14, 0.0), (0.045, 0.045)),
            ("toe", (-0.12, 0.05, 0.14), (0.042, 0.03)),
            ("clav", (-0.17, 1.53, 0.0), (0.065, 0.06)),
            ("shoulder", (-0.27, 1.5, 0.0), (0.062, 0.062)),
            ("elbow", (-0.27, 1.24, 0.0), (0.048, 0.048)),
            ("wrist", (-0.27, 0.98, 0.0), (0.038, 0.034)),
            ("hand", (-0.27, 0.89, 0.005), (0.042, 0.026)),
        ],
        "head": ((0, 1.86, 0.01), (0.17, 0.178, 0.165)),
        "bust": False,
    },
}

_EDGES = [("pelvis", "belly"), ("belly", "waist"), ("waist", "chest"), ("chest", "neck0"), ("neck0", "neck1"),
          ("pelvis", "hip"), ("hip", "knee"), ("knee", "ankle"), ("ankle", "toe"),
          ("chest", "clav"), ("clav", "shoulder"), ("shoulder", "elbow"), ("elbow", "wrist"), ("wrist", "hand")]


def _skin_figure(kind):
    fig = _FIGURES[kind]
    names = [n for n, _, _ in fig["verts"]]
    mesh = bpy.data.meshes.new("Figure")
    mesh.from_pydata([rig.B(*p) for _, p, _ in fig["verts"]], [(names.index(a), names.index(b)) for a, b in _EDGES], [])
    obj = bpy.data.objects.new("Figure", mesh)
    bpy.context.scene.collection.objects.link(obj)
    mirror = obj.modifiers.new("Mirror", "MIRROR")
    mirror.use_clip = True
    mirror.use_mirror_merge = True
    skin = obj.modifiers.new("Skin", "SKIN")
    skin.use_smooth_shade = True
    skin.branch_smoothing = 0.6
    for i, (_, _, r) in enumerate(fig["verts"]):
        sv = mesh.skin_vertices[0].data[i]
        sv.radius = r
        sv.use_root = i == 0
    sub = obj.modifiers.new("Smooth", "SUBSURF")
    sub.levels = 1
    sub.render_levels = 1
    rig.apply_modifiers(obj)
    verts = [rig.G(v.co) for v in mesh.vertices]
    faces = [tuple(p.vertices) for p in mesh.polygons]
    bpy.data.objects.remove(obj)
    return verts, faces


def face_uv(kind, q):
    """Planar projection of a point of the head's front onto the face texture (Blender's uv:
    v grows upwards)."""
    (cx, cy, _), _ = _FIGURES[kind]["head"]
    w = 0.15
    return (0.5 + (q[0] - cx) / (2 * w), 0.5 + (q[1] - cy) / (2 * w))


def build_body(kind, skin_mat, face_mat):
    fig = _FIGURES[kind]
    verts, faces = _skin_figure(kind)
    body = shapes.part(verts, faces, skin_mat)
    center, radii = fig["head"]
    hv, hf = shapes.ellipsoid(center, radii, segments=22, rings=16)
    head = shapes.part(hv, hf, skin_mat, bones=["Head"])
    ears = []
    for sx in (-1, 1):
        ev, ef = shapes.ellipsoid((sx * (radii[0] - 0.005), center[1] - 0.01, center[2] - 0.01), (0.022, 0.036, 0.026),
                                  segments=8, rings=6)
        ears.append(shapes.part(ev, ef, skin_mat, bones=["Head"]))
    parts = [body, head] + ears
    if fig["bust"]:
        for sx in (-1, 1):
            bv, bf = shapes.ellipsoid((sx * 0.048, 1.36, 0.05), (0.042, 0.038, 0.03), segments=10, rings=7)
            parts.append(shapes.part(bv, bf, skin_mat, bones=["Chest"]))
    # The face decal: the head's front, lifted a hair off it, mapped flat onto the face texture.
    keep = {}
    dv, duv, df = [], [], []
    for f in hf:
        pts = [hv[i] for i in f]
        ok = all(p[2] - center[2] > radii[2] * 0.35 and -0.14 < p[1] - center[1] < 0.1 for p in pts)
        if not ok:
            continue
        idx = []
        for i in f:
            if i not in keep:
                p = hv[i]
                n = ((p[0] - center[0]) / radii[0] ** 2, (p[1] - center[1]) / radii[1] ** 2,
                     (p[2] - center[2]) / radii[2] ** 2)
                ln = math.sqrt(sum(c * c for c in n))
                lifted = tuple(p[k] + 0.0025 * n[k] / ln for k in range(3))
                keep[i] = len(dv)
                dv.append(lifted)
                duv.append(face_uv(kind, p))
            idx.append(keep[i])
        df.append(tuple(idx))
    face = shapes.part(dv, df, face_mat, uvs=duv, bones=["Head"])
    torso, legs, feet = _split_legs(kind, body)
    return {"kind": kind, "parts": parts, "torso": [torso] + parts[1:], "legs": [legs], "feet": [feet], "face": face,
            "head": (center, radii)}


def _split_legs(kind, whole):
    """The figure cut into the torso (with arms), the legs and the feet, so the game can hide
    legs under a tail and feet under shoes. Cut edges share positions and weights: no gaps."""
    weights = [rig.weigh(kind, v) for v in whole["verts"]]
    dom = [max(w, key=lambda bw: (bw[1], bw[0]))[0] for w in weights]
    buckets = {"torso": [], "legs": [], "feet": []}
    for f in whole["faces"]:
        if all(whole["verts"][i][1] < 0.15 for i in f):
            buckets["feet"].append(f)
        elif all(dom[i].split(".")[0] in ("UpperLeg", "LowerLeg", "Foot") for i in f):
            buckets["legs"].append(f)
        else:
            buckets["torso"].append(f)
    out = []
    for name in ("torso", "legs", "feet"):
        index, verts, ws, faces = {}, [], [], []
        for f in buckets[name]:
            for i in f:
                if i not in index:
                    index[i] = len(verts)
                    verts.append(whole["verts"][i])
                    ws.append(weights[i])
            faces.append(tuple(index[i] for i in f))
        out.append(shapes.part(verts, faces, whole["mat"], weights=ws))
    return out


def body_surface(kind, body_obj):
    """Vertices, normals, faces and weights of the built body object, in game coordinates: the
    cloth shells are cut from these."""
    mesh = body_obj.data
    names = {g.index: g.name for g in body_obj.vertex_groups}
    verts = [rig.G(v.co) for v in mesh.vertices]
    normals = [rig.G(v.normal) for v in mesh.vertices]
    weights = [[(names[g.group], g.weight) for g in v.groups if g.weight > 0] for v in mesh.vertices]
    faces = [tuple(p.vertices) for p in mesh.polygons]
    mats = [p.material_index for p in mesh.polygons]
    return {"kind": kind, "verts": verts, "normals": normals, "faces": faces, "weights": weights, "mats": mats}
