"""Animation clips keyed on the shared skeleton: run, idle, walk at home, jump, vault, slide, swim,
the finish moves, three win dances, lose and hug.

Each clip is written as the game reads a pose: a turn of each bone from its rest, built from five
turns named after what a viewer sees (lean, swing, spread, twist, tilt; degrees) in the game's
own axes, then keyed on the Blender armature. Loops key one cycle; one-shot clips play once and
hold their last key. The clip's name is the animation's name in the .glb.
"""
import math

import bpy
from mathutils import Quaternion, Vector

FPS = 30
TAU = 2 * math.pi

RIGHT = Vector((1, 0, 0))
UP = Vector((0, 1, 0))
FWD = Vector((0, 0, 1))


def turn(deg, axis):
    return Quaternion(axis, math.radians(deg))


def lean(d):  # upright bones: tips the top forward
    return turn(d, RIGHT)


def swing(d):  # hanging bones: swings the far end forward
    return turn(-d, RIGHT)


def spread(d, side):  # hanging bones: raises the far end away from the midline
    return turn(-d if side == "L" else d, FWD)


def twist(d):  # about the long axis, the front towards the figure's right
    return turn(d, UP)


def tilt(d):  # upright bones: the top towards the figure's right
    return turn(-d, FWD)


def sign(side):
    return 1.0 if side == "L" else -1.0


def wave(phase, cycles=1.0):
    return math.sin(TAU * cycles * phase)


def smooth(x):
    x = max(0.0, min(1.0, x))
    return x * x * (3 - 2 * x)


def arc(phase):
    return math.sin(math.pi * max(0.0, min(1.0, phase)))


SIDES = ("L", "R")


def idle(t, s, p):
    b = wave(t)
    p["Spine"] = lean(1.5 + b)
    p["Chest"] = lean(-1.5 * b)
    p["Head"] = twist(4 * wave(t, 0.5)) @ lean(b)
    for sd in SIDES:
        p["UpperArm." + sd] = spread(6 + 2 * b, sd)
        p["LowerArm." + sd] = swing(8)
    p["offset"] = Vector((0, 0.006 * b, 0))


def stride(t, p, leg, knee, arm, elbow, lean_deg, bob):
    s = wave(t)
    c = math.cos(TAU * t)
    for sd in SIDES:
        k = sign(sd)
        p["UpperLeg." + sd] = swing(k * leg * s)
        p["LowerLeg." + sd] = swing(-(0.2 * knee + 0.8 * knee * max(0.0, k * c)))
        p["Foot." + sd] = swing(0.3 * k * leg * s)
        p["UpperArm." + sd] = swing(-k * arm * s) @ spread(6, sd)
        p["LowerArm." + sd] = swing(elbow)
    p["Hips"] = twist(0.18 * leg * s)
    p["Spine"] = lean(lean_deg) @ twist(-0.18 * leg * s)
    p["Head"] = lean(-0.6 * lean_deg)
    p["offset"] = Vector((0, bob * math.cos(2 * TAU * t), 0))


def walk(t, s, p):
    stride(t, p, 25, 40, 20, 15, 3, 0.02)


def run(t, s, p):
    stride(t, p, 45, 90, 50, 80, 12, 0.06)


def jump(t, s, p):
    tuck = arc(t)
    for sd in SIDES:
        p["UpperLeg." + sd] = swing(80 * tuck)
        p["LowerLeg." + sd] = swing(-110 * tuck)
        p["Foot." + sd] = swing(20 * tuck)
        p["UpperArm." + sd] = swing(140 * tuck) @ spread(20 * tuck, sd)
        p["LowerArm." + sd] = swing(20)
    p["Spine"] = lean(15 * tuck)
    p["Head"] = lean(-10 * tuck)
    p["offset"] = Vector((0, 0.1 * tuck, 0))


def vault(t, s, p):
    v = arc(t)
    p["Hips"] = tilt(35 * v) @ lean(25 * v)
    p["Spine"] = lean(15 * v)
    p["Head"] = lean(-20 * v) @ tilt(-20 * v)
    p["UpperArm.L"] = swing(70 * v)
    p["LowerArm.L"] = swing(10 * v)
    p["UpperArm.R"] = spread(90 * v, "R")
    for sd in SIDES:
        p["UpperLeg." + sd] = swing(85 * v) @ spread((30 if sd == "R" else -10) * v, sd)
        p["LowerLeg." + sd] = swing(-60 * v)
    p["offset"] = Vector((0, 0.15 * v, 0))


def slide(t, s, p):
    w = wave(t)
    p["Hips"] = lean(-55)
    p["Spine"] = lean(25)
    p["Chest"] = lean(10)
    p["Head"] = lean(10 + w)
    p["UpperLeg.L"] = swing(30 + 2 * w)
    p["LowerLeg.L"] = swing(-5)
    p["UpperLeg.R"] = swing(45)
    p["LowerLeg.R"] = swing(-90)
    for sd in SIDES:
        p["UpperArm." + sd] = swing(-30) @ spread(35 + 2 * w, sd)
        p["LowerArm." + sd] = swing(10)
    p["offset"] = Vector((0, -0.7, 0))


def swim(t, s, p):
    p["Hips"] = lean(75)
    p["Spine"] = twist(12 * wave(t))
    p["Neck"] = lean(-15)
    p["Head"] = lean(-55)
    for sd in SIDES:
        stroke = t + (0 if sd == "L" else 0.5)
        p["UpperArm." + sd] = swing(-360 * stroke) @ spread(10, sd)
        p["LowerArm." + sd] = swing(15)
        p["UpperLeg." + sd] = swing(15 * sign(sd) * wave(t, 2))
        p["LowerLeg." + sd] = swing(-10)
        p["Foot." + sd] = swing(-40)
    p["offset"] = Vector((0, -0.35, 0))


def finish(t, s, p):
    e = smooth(t)
    w = 12 * e * math.sin(8 * s)
    for sd in SIDES:
        p["UpperArm." + sd] = spread(150 * e, sd)
        p["Hand." + sd] = spread(w, sd)
    p["Spine"] = lean(-5 * e)
    p["Head"] = lean(-15 * e)


def win_dance1(t, s, p):
    r = wave(t)
    p["UpperArm.R"] = spread(90 + 60 * r, "R")
    p["UpperArm.L"] = swing(30) @ spread(25, "L")
    p["LowerArm.L"] = swing(90)
    p["Hips"] = tilt(8 * r)
    p["Spine"] = tilt(-10 * r)
    p["Head"] = tilt(6 * r)
    p["UpperLeg.R"] = spread(10 * max(0.0, r), "R")
    p["LowerLeg.L"] = swing(-15 * max(0.0, -r))
    p["offset"] = Vector((0.05 * r, 0, 0))


def win_dance2(t, s, p):
    pump = wave(t)
    bounce = 0.5 * (1 + wave(t, 2))
    for sd in SIDES:
        p["UpperArm." + sd] = swing(110 + 50 * pump) @ spread(15, sd)
        p["LowerArm." + sd] = swing(40 - 40 * pump)
        p["UpperLeg." + sd] = swing(20 * bounce)
        p["LowerLeg." + sd] = swing(-40 * bounce)
        p["Foot." + sd] = swing(20 * bounce)
    p["Head"] = lean(10 * wave(t, 2))
    p["offset"] = Vector((0, -0.08 * bounce, 0))


def win_dance3(t, s, p):
    w = wave(t)
    p["Hips"] = twist(35 * w)
    p["Chest"] = twist(-25 * w)
    p["Head"] = twist(-10 * w)
    for sd in SIDES:
        kick = max(0.0, sign(sd) * w)
        p["UpperArm." + sd] = spread(75, sd) @ swing(25 * sign(sd) * w)
        p["LowerArm." + sd] = swing(50)
        p["UpperLeg." + sd] = swing(30 * kick)
        p["LowerLeg." + sd] = swing(-20 * kick)
    p["offset"] = Vector((0, 0.03 * math.cos(2 * TAU * t), 0))


def lose(t, s, p):
    e = smooth(t)
    sob = e * math.sin(9 * s)
    p["Spine"] = lean(18 * e)
    p["Chest"] = lean(12 * e + 2 * sob)
    p["Neck"] = lean(20 * e)
    p["Head"] = lean(25 * e + 3 * sob)
    for sd in SIDES:
        p["UpperArm." + sd] = swing(8 * e) @ spread(3, sd)
        p["LowerArm." + sd] = swing(10 * e)
        p["UpperLeg." + sd] = swing(8 * e)
        p["LowerLeg." + sd] = swing(-14 * e)
    p["offset"] = Vector((0, -0.05 * e, 0))


def hug(t, s, p):
    e = smooth(t)
    squeeze = 3 * e * math.sin(3 * s)
    for sd in SIDES:
        p["UpperArm." + sd] = swing(80 * e) @ spread(15 * e, sd)
        p["LowerArm." + sd] = spread(-(70 * e + squeeze), sd)
    p["Spine"] = lean(8 * e)
    p["Head"] = lean(5 * e) @ tilt(10 * e)


def ride(t, s, p):
    """Sitting astride a pet: knees out and bent round its body, hands forward on its neck, and
    a little bounce with its stride."""
    b = wave(t)
    p["Spine"] = lean(10 + 2 * b)
    p["Head"] = lean(-6)
    for sd in SIDES:
        p["UpperLeg." + sd] = swing(70) @ spread(32, sd)
        p["LowerLeg." + sd] = swing(-85)
        p["Foot." + sd] = swing(20)
        p["UpperArm." + sd] = swing(45) @ spread(12, sd)
        p["LowerArm." + sd] = swing(35)
    p["offset"] = Vector((0, 0.03 * abs(b), 0))


# name: (pose function, seconds, loops). The seconds match the animator states that play them.
CLIPS = {
    "Idle": (idle, 3.0, True),
    "Walk": (walk, 1.0, True),
    "Run": (run, 0.6, True),
    "Jump": (jump, 0.8, False),
    "Vault": (vault, 1.0, False),
    "Slide": (slide, 1.0, False),
    "Swim": (swim, 1.2, True),
    "Finish": (finish, 1.0, False),
    "WinDance1": (win_dance1, 1.0, True),
    "WinDance2": (win_dance2, 0.8, True),
    "WinDance3": (win_dance3, 1.6, True),
    "Lose": (lose, 1.2, False),
    "Hug": (hug, 0.8, False),
    "Ride": (ride, 0.6, True),
}


def _to_blender(q):
    """A turn in the game's left-handed axes as Blender keys it on a bone pointing up: the
    exporter writes it in glTF's axes, which mirror the game's on x."""
    return Quaternion((q.w, q.x, -q.y, -q.z))


def add_all(armature, kind, clips=None):
    bones = [b.name for b in armature.pose.bones]
    armature.animation_data_create()
    for name, (fn, seconds, loops) in (clips or CLIPS).items():
        action = bpy.data.actions.new(name)
        armature.animation_data.action = action
        frames = max(2, round(seconds * FPS))
        for f in range(frames + 1):
            t = f / frames
            pose = {}
            fn(t, t * seconds, pose)
            for b in bones:
                pb = armature.pose.bones[b]
                pb.rotation_mode = "QUATERNION"
                pb.rotation_quaternion = _to_blender(pose.get(b, Quaternion()))
                pb.keyframe_insert("rotation_quaternion", frame=f + 1, group=b)
            off = pose.get("offset", Vector((0, 0, 0)))
            hips = armature.pose.bones["Hips"]
            hips.location = Vector((-off.x, off.y, off.z))
            hips.keyframe_insert("location", frame=f + 1, group="Hips")
        for fc in action.fcurves:
            for k in fc.keyframe_points:
                k.interpolation = "LINEAR"
        track = armature.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 1, action)
        armature.animation_data.action = None
    for pb in armature.pose.bones:
        pb.rotation_quaternion = Quaternion()
        pb.location = Vector()
