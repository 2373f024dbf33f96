"""Builds every model of the game and writes it as a glTF binary under assets/Models/.

    blender -b --factory-startup -noaudio --python-exit-code 1 --python tools/art/build.py -- [--only NAME]

(`make art` runs this.) Each model is built in an empty scene from the scripts alone, so the same
scripts give the same files. See docs/art.md.
"""
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import body  # noqa: E402
import characters  # noqa: E402
import clips  # noqa: E402
import face  # noqa: E402
import furniture  # noqa: E402
import outfits  # noqa: E402
import pets  # noqa: E402
import rig  # noqa: E402
import shapes  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MODELS = os.path.join(ROOT, "assets", "Models")


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 30


def export(path, objects):
    for o in bpy.context.view_layer.objects:
        o.select_set(o in objects)
    bpy.context.view_layer.objects.active = objects[0]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", use_selection=True, export_apply=True, export_yup=True,
        export_texcoords=True, export_normals=True, export_colors=False, export_materials="EXPORT",
        export_skins=True, export_animations=True, export_def_bones=False, export_extras=False,
        export_cameras=False, export_lights=False, export_image_format="AUTO", export_optimize_animation_size=False,
        export_current_frame=False, export_nla_strips=True, export_force_sampling=True)


def figure(kind, look, skin_mat):
    """The armature, the body and face objects, and the body's surface for cutting clothes."""
    arm = rig.make_armature(kind)
    img = face.make_image(look)
    face_mat = rig.material("Face", image=img)
    b = body.build_body(kind, skin_mat, face_mat.name)
    whole, _ = shapes.build("Whole", b["parts"], arm, kind)
    surf = body.body_surface(kind, whole)
    surf["head"] = b["head"]
    bpy.data.objects.remove(whole)
    objs = [shapes.build(name, b[key], arm, kind)[0]
            for name, key in (("Body", "torso"), ("Legs", "legs"), ("Feet", "feet"))]
    objs.append(shapes.build("Face", [b["face"]], arm, kind)[0])
    return arm, objs, surf


def build_character(name):
    recipe = characters.CHARACTERS[name]
    reset()
    arm, body_objs, surf = figure(recipe["kind"], recipe["look"], "Skin")
    objs = [arm] + body_objs
    for piece, make in recipe["pieces"].items():
        parts = make(surf)
        obj, _ = shapes.build(piece, parts, arm, recipe["kind"])
        objs.append(obj)
    path = os.path.join(MODELS, "Characters", name + ".glb")
    export(path, objs)
    face.write_regions(recipe["look"], os.path.join(MODELS, "Characters", name + ".face.json"),
                       "Models/Characters/" + name + ".glb")
    print("built", path)


def build_clips():
    """The clips of every character, on the shared skeleton, in a file of their own."""
    reset()
    arm = rig.make_armature("female")
    clips.add_all(arm, "female")
    path = os.path.join(MODELS, "Characters", "Clips.glb")
    export(path, [arm])
    print("built", path)


def build_outfit(outfit):
    reset()
    arm, _, surf = figure("female", "heroine", "Skin")
    objs = [arm]
    slots = {}
    for category, make in outfits.OUTFITS[outfit].items():
        parts = make(surf)
        obj, mats = shapes.build(category, parts, arm, "female")
        slots[category] = mats
        objs.append(obj)
    path = os.path.join(MODELS, "Clothes", outfit + ".glb")
    export(path, objs)
    outfits.write_templates(outfit, slots)
    print("built", path)


def build_ken_outfit(outfit):
    """One of Ken's shop outfits, cut from his own body and skinned to his skeleton."""
    reset()
    arm, _, surf = figure("male", "ken", "Skin")
    obj, mats = shapes.build("Outfit", outfits.KEN_OUTFITS[outfit](surf), arm, "male")
    path = os.path.join(MODELS, "Clothes", "Ken", outfit + ".glb")
    export(path, [arm, obj])
    outfits.write_ken_template(outfit, mats)
    print("built", path)


def build_pet(name):
    """One pet on its own four-legged use of the skeleton, with its template."""
    reset()
    kind = "pet_" + name
    rig.SKELETONS[kind] = pets.skeleton(pets.PETS[name])
    arm = rig.make_armature(kind)
    body, details = pets.build_parts(name)
    body_obj, body_mats = shapes.build("Body", body, arm, kind)
    detail_obj, detail_mats = shapes.build("Details", details, arm, kind)
    path = os.path.join(MODELS, "Pets", name + ".glb")
    export(path, [arm, body_obj, detail_obj])
    pets.write_template(name, body_mats, detail_mats)
    pets.write_clothes(name)
    pets.write_egg(name)
    print("built", path)


def build_pet_clips():
    """The pets' run and idle, keyed on the dog (every pet's bones rest unturned)."""
    reset()
    rig.SKELETONS["pet_Dog"] = pets.skeleton(pets.PETS["Dog"])
    arm = rig.make_armature("pet_Dog")
    clips.add_all(arm, "pet_Dog", pets.PET_CLIPS)
    path = os.path.join(MODELS, "Pets", "PetClips.glb")
    export(path, [arm])
    print("built", path)


def build_furniture(piece):
    """One piece of the house's furniture: its bought and its deluxe look, and both templates."""
    reset()
    objs = []
    for look in ("Normal", "Deluxe"):
        obj, mats = furniture.build_object(look, furniture.PIECES[piece](look == "Deluxe"))
        objs.append(obj)
        furniture.write_template(piece, look, mats)
    path = os.path.join(MODELS, "Home", piece + ".glb")
    export(path, objs)
    print("built", path)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    only = args[args.index("--only") + 1] if "--only" in args else None
    for name in characters.CHARACTERS:
        if only in (None, name):
            build_character(name)
    if only in (None, "Clips"):
        build_clips()
    for outfit in outfits.OUTFITS:
        if only in (None, outfit):
            build_outfit(outfit)
    for outfit in outfits.KEN_OUTFITS:
        if only in (None, "Ken" + outfit):
            build_ken_outfit(outfit)
    for name in pets.PETS:
        if only in (None, name, "Pets"):
            build_pet(name)
    if only in (None, "PetClips", "Pets"):
        build_pet_clips()
    for piece in furniture.PIECES:
        if only in (None, piece, "Home"):
            build_furniture(piece)


main()
