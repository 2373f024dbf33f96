"""Every cloth of every outfit: one line of parameters per piece, cut from the heroine's body.

Each entry makes the mesh named after the category in Models/Clothes/<Outfit>.glb; its material
slots are the game materials named here (Materials/Clothes/<name>), in the order they first
appear. `write_templates` writes the cloth templates that wear these meshes, so running the
pipeline keeps models and templates in step. Accessories that are not listed here (necklaces,
face and back accessories) keep their hand-made templates.
"""
import json
import math
import os

import clothes as c

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "Templates", "Clothes")


def _snakes(s, count=7):
    """Medusa's hair: short snakes all round the crown."""
    parts = []
    for i in range(count):
        a = i * 0.9 - 2.7
        parts += c.ponytail(s, "Medusa Olive" if i % 2 else "Medusa Serpent", root=(0.85 * math.sin(a), 0.5, 0.85 * math.cos(a)),
                            length=0.25, r=0.025, side=math.sin(a))
    return parts


OUTFITS = {
    "Angel": {
        "Top": lambda s: c.top(s, "Angel White", hem=1.1, neck=1.48, sleeve=0.12)
        + c.puff_sleeves(s, "Angel Sky", 0.07) + c.ring(s, "Angel Gold", 1.1, 0.115, 0.03, squash=0.78),
        "Bottom": lambda s: c.skirt(s, "Angel Sky", hem=0.5, flare=0.45, hem_mat="Angel Gold", band_mat="Angel Gold"),
        "Costume": lambda s: c.top(s, "Angel White", hem=1.08, neck=1.48, sleeve=0.15)
        + c.puff_sleeves(s, "Angel White", 0.07)
        + c.skirt(s, "Angel White", hem=0.12, flare=0.3, hem_mat="Angel Gold", band_mat="Angel Gold"),
        "Hair": lambda s: c.hair_cap(s, "Angel Platinum", hairline=0.09, back=-0.1, fringe=0.03)
        + c.hair_back(s, "Angel Platinum", length=0.5, width=1.1)
        + c.side_locks(s, "Angel Platinum", length=0.3, r=0.04),
        "HeadAccessory": lambda s: c.halo(s, "Angel Gold"),
        "Shoes": lambda s: c.shoes(s, "Angel Gold", shaft=0.2, sole_mat="Angel Gold", push=0.008),
    },
    "Ariel": {
        "Top": lambda s: c.top(s, "Ariel Lagoon", hem=1.3, neck=1.42, sleeve=0.0)
        + c.chest_piece(s, "Ariel Lilac", (-0.05, 1.37, 0.1), (0.045, 0.04, 0.02))
        + c.chest_piece(s, "Ariel Lilac", (0.05, 1.37, 0.1), (0.045, 0.04, 0.02)),
        "Bottom": lambda s: c.tail(s, "Ariel Sea Green", fin_mat="Ariel Lagoon"),
        "Costume": lambda s: c.top(s, "Ariel Sea Green", hem=1.08, neck=1.44, sleeve=0.0)
        + c.chest_piece(s, "Ariel Lilac", (-0.05, 1.37, 0.1), (0.045, 0.04, 0.02))
        + c.chest_piece(s, "Ariel Lilac", (0.05, 1.37, 0.1), (0.045, 0.04, 0.02))
        + c.skirt(s, "Ariel Sea Green", hem=0.1, flare=0.02, hip=0.19, hem_mat="Ariel Lagoon", ruffle=0.1),
        "Hair": lambda s: c.hair_cap(s, "Ariel Red Hair", hairline=0.11, back=-0.1, fringe=0.0)
        + c.bun(s, "Ariel Red Hair", pos=(0.2, 0.75, 0.5), size=0.08)
        + c.hair_back(s, "Ariel Red Hair", length=0.55, width=1.2)
        + c.side_locks(s, "Ariel Red Hair", length=0.34, r=0.045),
        "HeadAccessory": lambda s: c.bow(s, "Ariel Coral", pos=(0.75, 0.6, 0.1), size=0.045, knot_mat="Ariel Pearl"),
        "Shoes": lambda s: c.shoes(s, "Ariel Shell", shaft=0.1, sole_mat="Ariel Pearl", toe=0.01),
    },
    "Barbie": {
        "Top": lambda s: c.top(s, "Barbie Pink", hem=1.2, neck=1.46, sleeve=0.1) + c.puff_sleeves(s, "Barbie Hot Pink"),
        "Bottom": lambda s: c.skirt(s, "Barbie Hot Pink", hem=0.78, flare=0.5, band_mat="Barbie White"),
        "Costume": lambda s: c.top(s, "Barbie Pink", hem=1.08, neck=1.45, sleeve=0.0)
        + c.skirt(s, "Barbie Pink", hem=0.62, flare=0.55, hem_mat="Barbie White"),
        "Hair": lambda s: c.hair_cap(s, "Barbie Blonde", hairline=0.08, back=-0.1, fringe=0.05)
        + c.hair_back(s, "Barbie Blonde", length=0.55, width=1.15) + c.bangs(s, "Barbie Blonde"),
        "HeadAccessory": lambda s: c.bow(s, "Barbie Pink", pos=(0.0, 0.92, -0.25), size=0.07),
        "Shoes": lambda s: c.shoes(s, "Barbie Hot Pink", shaft=0.11, heel=0.05, sole_mat="Barbie Hot Pink"),
    },
    "Batwoman": {
        "Costume": lambda s: c.top(s, "Batwoman Black", hem=0.95, neck=1.53, sleeve=0.85)
        + c.pants(s, "Batwoman Black", waist=1.0, hem=0.3, push=0.01)
        + c.limb_ring(s, "Batwoman Red", "LowerArm", 0.75, 0.042, 0.07)
        + c.chest_piece(s, "Batwoman Red", (0, 1.36, 0.105), (0.07, 0.025, 0.012))
        + c.ring(s, "Batwoman Gold", 1.02, 0.118, 0.04, squash=0.8),
        "Hair": lambda s: c.hair_cap(s, "Batwoman Scarlet Hair", hairline=0.1, back=-0.1, fringe=0.02)
        + c.hair_back(s, "Batwoman Scarlet Hair", length=0.5, width=1.2)
        + c.side_locks(s, "Batwoman Scarlet Hair", length=0.32, r=0.05),
        "HeadAccessory": lambda s: c.band(s, "Batwoman Black", 0.02, r_scale=1.04, thick=0.07)
        + c.ears(s, "Batwoman Black", size=0.09, spread=0.55),
        "Shoes": lambda s: c.shoes(s, "Batwoman Red", shaft=0.45, sole_mat="Batwoman Black", heel=0.03),
    },
    "Cocktail": {
        "Top": lambda s: c.top(s, "Cocktail Wine", hem=1.1, neck=1.42, sleeve=0.0)
        + c.ring(s, "Cocktail Champagne", 1.42, 0.125, 0.02, squash=0.75, bones=["Chest"]),
        "Bottom": lambda s: c.skirt(s, "Cocktail Black", hem=0.66, flare=0.6, band_mat="Cocktail Champagne"),
        "Costume": lambda s: c.top(s, "Cocktail Wine", hem=1.08, neck=1.42, sleeve=0.0)
        + c.ring(s, "Cocktail Champagne", 1.1, 0.112, 0.03, squash=0.78)
        + c.skirt(s, "Cocktail Wine", hem=0.56, flare=0.15, hip=0.19, hem_mat="Cocktail Sparkle"),
        "Hair": lambda s: c.hair_cap(s, "Cocktail Chestnut", hairline=0.1, back=-0.02, fringe=0.04)
        + c.bun(s, "Cocktail Chestnut", pos=(0, 0.8, -0.55), size=0.09)
        + c.side_locks(s, "Cocktail Chestnut", length=0.2, r=0.025),
        "Shoes": lambda s: c.shoes(s, "Cocktail Black", shaft=0.11, heel=0.06, sole_mat="Cocktail Champagne"),
    },
    "CuteVampire": {
        "Costume": lambda s: c.top(s, "CuteVampire Black", hem=1.05, neck=1.5, sleeve=0.3)
        + c.puff_sleeves(s, "CuteVampire Lilac", 0.08)
        + c.ring(s, "CuteVampire Lace", 1.5, 0.07, 0.03, squash=0.9, bones=["Chest", "Neck"])
        + c.bow(s, "CuteVampire Candy Pink", pos=(0, -1.4, 0.55), size=0.04)
        + c.skirt(s, "CuteVampire Black", hem=0.72, flare=0.55, hem_mat="CuteVampire Lilac", ruffle=0.05),
        "Hair": lambda s: c.hair_cap(s, "CuteVampire Orchid Hair", hairline=0.07, back=-0.05, fringe=0.06)
        + c.bun(s, "CuteVampire Orchid Hair", pos=(-0.65, 0.7, -0.2), size=0.07)
        + c.bun(s, "CuteVampire Orchid Hair", pos=(0.65, 0.7, -0.2), size=0.07)
        + c.ponytail(s, "CuteVampire Orchid Hair", root=(-0.8, 0.4, -0.4), length=0.38, r=0.045, side=-1)
        + c.ponytail(s, "CuteVampire Orchid Hair", root=(0.8, 0.4, -0.4), length=0.38, r=0.045, side=1),
        "HeadAccessory": lambda s: c.ears(s, "CuteVampire Black", size=0.1, spread=0.5, flat=True)
        + c.gem(s, "CuteVampire Candy Pink", pos=(0, 0.75, 0.6), size=0.02),
        "Shoes": lambda s: c.shoes(s, "CuteVampire Black", shaft=0.11, sole_mat="CuteVampire Plum", heel=0.02)
        + c.pants(s, "CuteVampire Lace", waist=0.36, hem=0.12, push=0.006),
    },
    "HQuinn": {
        "Top": lambda s: c.top(s, "HQuinn White", hem=1.2, neck=1.5, sleeve=0.0)
        + c.top(s, "HQuinn Red", hem=1.15, neck=1.52, sleeve=0.7, push=0.02, back_neck=1.54)[:1]
        + c.limb_ring(s, "HQuinn Black", "LowerArm", 0.5, 0.045, 0.04),
        "Bottom": lambda s: c.pants(s, "HQuinn Red", waist=1.1, hem=0.78, push=0.012)
        + c.pants(s, "HQuinn Black", waist=0.78, hem=0.15, push=0.006)
        + c.ring(s, "HQuinn Black", 1.09, 0.122, 0.03, squash=0.8),
        "Hair": lambda s: c.hair_cap(s, "HQuinn Platinum", hairline=0.07, back=-0.05, fringe=0.05)
        + c.ponytail(s, "HQuinn Platinum", root=(-0.85, 0.45, -0.3), length=0.3, r=0.045, band_mat="HQuinn Red", side=-1)
        + c.ponytail(s, "HQuinn Platinum", root=(0.85, 0.45, -0.3), length=0.3, r=0.045, band_mat="HQuinn Blue", side=1),
        "Shoes": lambda s: c.shoes(s, "HQuinn Blue", shaft=0.24, sole_mat="HQuinn White", cuff_mat="HQuinn White"),
    },
    "Jasmin": {
        "Top": lambda s: c.top(s, "Jasmin Turquoise", hem=1.3, neck=1.44, sleeve=0.0)
        + c.puff_sleeves(s, "Jasmin Turquoise", 0.065) + c.ring(s, "Jasmin Gold", 1.3, 0.12, 0.02, bones=["Chest"]),
        "Bottom": lambda s: c.pants(s, "Jasmin Turquoise", waist=1.06, hem=0.14, push=0.02, flare=0.09)
        + c.limb_ring(s, "Jasmin Gold", "LowerLeg", 0.92, 0.05, 0.03)
        + c.ring(s, "Jasmin Gold", 1.05, 0.122, 0.035, squash=0.8),
        "Costume": lambda s: c.top(s, "Jasmin Teal", hem=1.3, neck=1.44, sleeve=0.0)
        + c.pants(s, "Jasmin Teal", waist=1.06, hem=0.14, push=0.02, flare=0.08)
        + c.ring(s, "Jasmin Gold", 1.05, 0.122, 0.04, squash=0.8)
        + c.chest_piece(s, "Jasmin Sapphire", (0, 1.04, 0.11), (0.02, 0.02, 0.01)),
        "Hair": lambda s: c.hair_cap(s, "Jasmin Raven", hairline=0.1, back=-0.08, fringe=0.0)
        + c.ponytail(s, "Jasmin Raven", root=(0, -0.1, -1.0), length=0.65, r=0.055, band_mat="Jasmin Gold"),
        "HeadAccessory": lambda s: c.band(s, "Jasmin Gold", 0.07, thick=0.018)
        + c.gem(s, "Jasmin Sapphire", pos=(0, 0.42, 1.0), size=0.02),
        "Shoes": lambda s: c.shoes(s, "Jasmin Gold", shaft=0.1, toe=0.03, push=0.01),
    },
    "Jin": {
        "Top": lambda s: c.top(s, "Jin Teal", hem=1.22, neck=1.46, sleeve=0.0)
        + c.top(s, "Jin Purple", hem=1.1, neck=1.5, sleeve=0.0, push=0.022)[:1]
        + c.puff_sleeves(s, "Jin Mist", 0.07) + c.limb_ring(s, "Jin Gold", "LowerArm", 0.3, 0.04, 0.035),
        "Bottom": lambda s: c.pants(s, "Jin Purple", waist=1.08, hem=0.16, push=0.025, flare=0.12)
        + c.ring(s, "Jin Gold", 1.07, 0.13, 0.04, squash=0.8),
        "Hair": lambda s: c.hair_cap(s, "Jin Night Hair", hairline=0.1, back=-0.05, fringe=0.0)
        + c.bun(s, "Jin Night Hair", pos=(0, 1.02, -0.1), size=0.07)
        + c.ponytail(s, "Jin Night Hair", root=(0, 0.95, -0.3), length=0.55, r=0.05, band_mat="Jin Gold"),
        "HeadAccessory": lambda s: c.tiara(s, "Jin Gold", "Jin Ruby", height=0.1),
    },
    "Manager": {
        "Top": lambda s: c.top(s, "Manager Navy", hem=1.0, neck=1.48, sleeve=0.95, push=0.016, back_neck=1.53)
        + c.chest_piece(s, "Manager Shirt White", (0, 1.4, 0.098), (0.035, 0.07, 0.01))
        + c.chest_piece(s, "Manager Red", (0, 1.36, 0.106), (0.014, 0.07, 0.008)),
        "Bottom": lambda s: c.pants(s, "Manager Navy", waist=1.12, hem=0.14)
        + c.ring(s, "Manager Jet", 1.1, 0.118, 0.03, squash=0.8),
        "Costume": lambda s: c.top(s, "Manager Navy", hem=1.0, neck=1.48, sleeve=0.95, push=0.016, back_neck=1.53)
        + c.pants(s, "Manager Navy", waist=1.05, hem=0.14)
        + c.chest_piece(s, "Manager Shirt White", (0, 1.4, 0.098), (0.035, 0.07, 0.01))
        + c.ring(s, "Manager Red", 1.08, 0.125, 0.035, squash=0.8),
        "Hair": lambda s: c.hair_cap(s, "Manager Jet", hairline=0.1, back=-0.1, fringe=0.0)
        + c.bob(s, "Manager Jet", bottom=-0.13, flare=0.0),
        "Shoes": lambda s: c.shoes(s, "Manager Jet", shaft=0.12, sole_mat="Manager Steel"),
    },
    "ManagerColour": {
        "Top": lambda s: c.top(s, "ManagerColour Coral", hem=1.02, neck=1.46, sleeve=0.85, push=0.016, back_neck=1.53)
        + c.chest_piece(s, "ManagerColour Blouse", (0, 1.4, 0.098), (0.035, 0.07, 0.01))
        + c.limb_ring(s, "ManagerColour Blouse", "LowerArm", 0.7, 0.04, 0.04)
        + c.chest_piece(s, "ManagerColour Gold", (0, 1.2, 0.1), (0.012, 0.012, 0.008)),
        "Bottom": lambda s: c.skirt(s, "ManagerColour Teal", hem=0.58, flare=-0.12, hip=0.19, band_mat="ManagerColour Navy"),
        "Hair": lambda s: c.hair_cap(s, "ManagerColour Espresso", hairline=0.1, back=-0.02, fringe=0.05)
        + c.bun(s, "ManagerColour Espresso", pos=(0, 0.3, -1.0), size=0.08),
        "Shoes": lambda s: c.shoes(s, "ManagerColour Navy", shaft=0.11, heel=0.06, sole_mat="ManagerColour Navy",
                                   toe=0.005),
    },
    "Medusa": {
        "Top": lambda s: c.top(s, "Medusa Serpent", hem=1.18, neck=1.44, sleeve=0.0)
        + c.ring(s, "Medusa Gold", 1.47, 0.08, 0.04, squash=0.9, bones=["Chest", "Neck"]),
        "Bottom": lambda s: c.tail(s, "Medusa Serpent", fin_mat="Medusa Dark Scale", coil=True),
        "Costume": lambda s: c.top(s, "Medusa Olive", hem=1.08, neck=1.46, sleeve=0.0)
        + c.ring(s, "Medusa Gold", 1.09, 0.115, 0.035, squash=0.8)
        + c.skirt(s, "Medusa Olive", hem=0.12, flare=0.1, hip=0.19, hem_mat="Medusa Gold"),
        "Hair": lambda s: c.hair_cap(s, "Medusa Dark Scale", hairline=0.1, back=-0.1)
        + _snakes(s),
        "HeadAccessory": lambda s: c.tiara(s, "Medusa Gold", "Medusa Amber", height=0.08, spikes=3),
        "Shoes": lambda s: c.shoes(s, "Medusa Gold", shaft=0.28, push=0.005, sole_mat="Medusa Gold"),
    },
    "Nun": {
        "Top": lambda s: c.top(s, "Nun Habit Black", hem=1.0, neck=1.55, sleeve=0.95, push=0.018)
        + c.ring(s, "Nun Coif White", 1.53, 0.085, 0.04, squash=0.9, bones=["Chest", "Neck"]),
        "Bottom": lambda s: c.skirt(s, "Nun Habit Black", hem=0.1, flare=0.12, hip=0.19)
        + c.ring(s, "Nun Wood", 1.1, 0.123, 0.02, squash=0.8),
        "Costume": lambda s: c.top(s, "Nun Habit Black", hem=1.05, neck=1.55, sleeve=0.95, push=0.018)
        + c.chest_piece(s, "Nun Coif White", (0, 1.42, 0.1), (0.08, 0.08, 0.02))
        + c.skirt(s, "Nun Habit Black", hem=0.08, flare=0.14, hip=0.19)
        + c.ring(s, "Nun Wood", 1.1, 0.123, 0.02, squash=0.8),
        "Hair": lambda s: c.hair_cap(s, "Nun Coif White", hairline=0.11, back=-0.2, thick=0.025)
        + c.hair_back(s, "Nun Habit Black", length=0.45, width=1.25, thick=0.03),
        "Shoes": lambda s: c.shoes(s, "Nun Habit Black", shaft=0.13, sole_mat="Nun Habit Black"),
    },
    "Office": {
        "Top": lambda s: c.top(s, "Office Camel", hem=1.0, neck=1.46, sleeve=0.9, push=0.016, back_neck=1.53)
        + c.chest_piece(s, "Office Blouse", (0, 1.42, 0.097), (0.03, 0.06, 0.01))
        + c.limb_ring(s, "Office Blouse", "LowerArm", 0.75, 0.04, 0.03),
        "Bottom": lambda s: c.skirt(s, "Office Pencil Black", hem=0.55, flare=-0.14, hip=0.19),
        "Costume": lambda s: c.top(s, "Office Pencil Black", hem=1.08, neck=1.47, sleeve=0.1)
        + c.ring(s, "Office Camel", 1.1, 0.115, 0.03, squash=0.78)
        + c.skirt(s, "Office Pencil Black", hem=0.55, flare=-0.14, hip=0.19),
        "Hair": lambda s: c.hair_cap(s, "Office Brunette", hairline=0.1, back=-0.05, fringe=0.0)
        + c.bun(s, "Office Brunette", pos=(0, -0.2, -1.0), size=0.075),
        "Shoes": lambda s: c.shoes(s, "Office Pencil Black", shaft=0.11, heel=0.06, sole_mat="Office Pencil Black"),
    },
    "PinkHero": {
        "Costume": lambda s: c.top(s, "PinkHero Hot Pink", hem=0.9, neck=1.5, sleeve=0.45)
        + c.limb_ring(s, "PinkHero White", "LowerArm", 0.6, 0.045, 0.12)
        + c.chest_piece(s, "PinkHero Star Yellow", (0, 1.36, 0.105), (0.035, 0.035, 0.012))
        + c.ring(s, "PinkHero White", 1.03, 0.118, 0.04, squash=0.8)
        + c.skirt(s, "PinkHero Light Pink", waist=1.0, hem=0.8, flare=0.9, hip=0.2, ruffle=0.04,
                  hem_mat="PinkHero White"),
        "Hair": lambda s: c.hair_cap(s, "PinkHero Golden Hair", hairline=0.08, back=-0.1, fringe=0.06)
        + c.bob(s, "PinkHero Golden Hair", bottom=-0.14, flare=0.04),
        "Shoes": lambda s: c.shoes(s, "PinkHero White", shaft=0.42, sole_mat="PinkHero Hot Pink",
                                   cuff_mat="PinkHero Hot Pink"),
    },
    "Sporty": {
        "Top": lambda s: c.top(s, "Sporty Blue", hem=1.12, neck=1.5, sleeve=0.3)
        + c.ring(s, "Sporty Lime", 1.12, 0.112, 0.03, squash=0.78),
        "Bottom": lambda s: c.pants(s, "Sporty Navy", waist=1.1, hem=0.8, push=0.018)
        + c.limb_ring(s, "Sporty Lime", "UpperLeg", 0.38, 0.074, 0.025),
        "Costume": lambda s: c.top(s, "Sporty White", hem=1.08, neck=1.5, sleeve=0.3)
        + c.skirt(s, "Sporty Blue", hem=0.8, flare=0.35, hem_mat="Sporty White", band_mat="Sporty Lime"),
        "Hair": lambda s: c.hair_cap(s, "Sporty Chestnut", hairline=0.09, back=-0.05, fringe=0.04)
        + c.ponytail(s, "Sporty Chestnut", root=(0, 0.55, -0.9), length=0.4, r=0.05, band_mat="Sporty Lime"),
        "HeadAccessory": lambda s: c.band(s, "Sporty Lime", 0.07, thick=0.04) + c.visor(s, "Sporty Blue"),
        "Shoes": lambda s: c.shoes(s, "Sporty White", shaft=0.15, sole_mat="Sporty Lime", push=0.018),
    },
    "Summer": {
        "Top": lambda s: c.top(s, "Summer Yellow", hem=1.16, neck=1.45, sleeve=0.0)
        + c.ring(s, "Summer Coral", 1.3, 0.122, 0.03, squash=0.74, bones=["Chest"]),
        "Bottom": lambda s: c.pants(s, "Summer Turquoise", waist=1.1, hem=0.82, push=0.02),
        "Costume": lambda s: c.top(s, "Summer Yellow", hem=1.08, neck=1.44, sleeve=0.0)
        + c.skirt(s, "Summer Yellow", hem=0.56, flare=0.4),
        "Hair": lambda s: c.hair_cap(s, "Summer Auburn", hairline=0.09, back=-0.05, fringe=0.03)
        + c.ponytail(s, "Summer Auburn", root=(0, 0.3, -0.95), length=0.45, r=0.055),
        "HeadAccessory": lambda s: c.hat(s, "Summer Straw", brim=0.3, crown=0.1, band_mat="Summer Turquoise"),
        "Shoes": lambda s: c.shoes(s, "Summer Coral", shaft=0.1, sole_mat="Summer Coral", push=0.008),
    },
    "Vampire": {
        "Top": lambda s: c.top(s, "Vampire Crimson", hem=1.06, neck=1.44, sleeve=1.0, push=0.014)
        + c.ring(s, "Vampire Black", 1.56, 0.09, 0.08, squash=0.9, bones=["Neck"]),
        "Bottom": lambda s: c.skirt(s, "Vampire Black", hem=0.08, flare=0.3, band_mat="Vampire Silver"),
        "Costume": lambda s: c.top(s, "Vampire Black", hem=1.08, neck=1.46, sleeve=1.0, push=0.014)
        + c.ring(s, "Vampire Crimson", 1.56, 0.09, 0.08, squash=0.9, bones=["Neck"])
        + c.skirt(s, "Vampire Black", hem=0.06, flare=0.4, hem_mat="Vampire Crimson"),
        "Hair": lambda s: c.hair_cap(s, "Vampire Raven", hairline=0.11, back=-0.1, fringe=-0.02)
        + c.hair_back(s, "Vampire Raven", length=0.6, width=1.1)
        + c.side_locks(s, "Vampire Raven", length=0.38, r=0.035),
        "HeadAccessory": lambda s: c.tiara(s, "Vampire Silver", "Vampire Crimson", height=0.11),
        "Shoes": lambda s: c.shoes(s, "Vampire Black", shaft=0.5, sole_mat="Vampire Silver", heel=0.05),
    },
    "Wednesday": {
        "Top": lambda s: c.top(s, "Wednesday Black", hem=1.06, neck=1.5, sleeve=0.9)
        + c.limb_ring(s, "Wednesday White", "LowerArm", 0.8, 0.038, 0.04)
        + c.chest_piece(s, "Wednesday White", (-0.04, 1.5, 0.07), (0.04, 0.018, 0.03))
        + c.chest_piece(s, "Wednesday White", (0.04, 1.5, 0.07), (0.04, 0.018, 0.03)),
        "Bottom": lambda s: c.skirt(s, "Wednesday Charcoal", hem=0.72, flare=0.3, band_mat="Wednesday Black"),
        "Costume": lambda s: c.top(s, "Wednesday Black", hem=1.06, neck=1.5, sleeve=0.9)
        + c.limb_ring(s, "Wednesday White", "LowerArm", 0.8, 0.038, 0.04)
        + c.chest_piece(s, "Wednesday White", (-0.04, 1.5, 0.07), (0.04, 0.018, 0.03))
        + c.chest_piece(s, "Wednesday White", (0.04, 1.5, 0.07), (0.04, 0.018, 0.03))
        + c.skirt(s, "Wednesday Black", hem=0.4, flare=0.2, hem_mat="Wednesday Charcoal"),
        "Hair": lambda s: c.hair_cap(s, "Wednesday Jet", hairline=0.07, back=-0.1, fringe=0.08)
        + c.ponytail(s, "Wednesday Jet", root=(-0.75, -0.2, -0.5), length=0.35, r=0.035, side=-0.5)
        + c.ponytail(s, "Wednesday Jet", root=(0.75, -0.2, -0.5), length=0.35, r=0.035, side=0.5),
        "Shoes": lambda s: c.shoes(s, "Wednesday Black", shaft=0.12, sole_mat="Wednesday Charcoal", heel=0.02)
        + c.pants(s, "Wednesday White", waist=0.45, hem=0.12, push=0.005),
    },
    "Winter": {
        "Top": lambda s: c.top(s, "Winter Ice Blue", hem=1.0, neck=1.52, sleeve=1.0, push=0.028)
        + c.limb_ring(s, "Winter Fur", "LowerArm", 0.9, 0.05, 0.05)
        + c.ring(s, "Winter Fur", 1.52, 0.1, 0.06, squash=0.9, bones=["Chest", "Neck"]),
        "Bottom": lambda s: c.pants(s, "Winter Snow", waist=1.1, hem=0.14, push=0.02)
        + c.ring(s, "Winter Deep Blue", 1.09, 0.125, 0.035, squash=0.8),
        "Costume": lambda s: c.top(s, "Winter Ice Blue", hem=1.0, neck=1.52, sleeve=1.0, push=0.028)
        + c.limb_ring(s, "Winter Fur", "LowerArm", 0.9, 0.05, 0.05)
        + c.ring(s, "Winter Fur", 1.52, 0.1, 0.06, squash=0.9, bones=["Chest", "Neck"])
        + c.skirt(s, "Winter Ice Blue", hem=0.62, flare=0.25, hem_mat="Winter Fur", band_mat="Winter Deep Blue"),
        "Hair": lambda s: c.hair_cap(s, "Winter Platinum", hairline=0.09, back=-0.1, fringe=0.02)
        + c.hair_back(s, "Winter Platinum", length=0.5)
        + c.side_locks(s, "Winter Platinum", length=0.3),
        "HeadAccessory": lambda s: c.beanie(s, "Winter Snow", band_mat="Winter Red", pom_mat="Winter Red"),
        "Shoes": lambda s: c.shoes(s, "Winter Deep Blue", shaft=0.36, sole_mat="Winter Fur", cuff_mat="Winter Fur"),
    },
}



def _tuxedo(s):
    collar = 1.585
    return (c.top(s, "Ken/Tux Shirt", hem=1.0, neck=1.62, sleeve=0.0, push=0.016)
            + c.top(s, "Ken/Tux Black", hem=0.97, neck=1.6, sleeve=0.93, push=0.03, back_neck=1.62, opening=0.065)
            + c.bow_tie(s, "Ken/Tux Bow", collar, c.front_z(s, collar) + 0.03)
            + c.limb_ring(s, "Ken/Tux Shirt", "LowerArm", 0.93, 0.05, 0.03)
            + c.pants(s, "Ken/Tux Black", waist=1.14, hem=0.13, push=0.02)
            + c.shoes(s, "Ken/Tux Black", shaft=0.15, sole_mat="Ken/Tux Black", push=0.018))


_BEACH_SHIRT = dict(hem=1.04, neck=1.6, sleeve=0.35, push=0.022, opening=0.058)


def _beach(s):
    return (c.top(s, "Ken/Beach Orange", **_BEACH_SHIRT)
            + c.top_print(s, "Ken/Beach Flower", step=4, size=0.03, **_BEACH_SHIRT)
            + c.pants(s, "Ken/Beach Teal", waist=1.14, hem=0.66, push=0.022)
            + c.sandals(s, "Ken/Beach Straw", "Ken/Beach Orange")
            + c.sunglasses(s, "Ken/Beach Shade"))


def _sport(s):
    patch = 1.4
    return (c.top(s, "Ken/Sport Red", hem=1.0, neck=1.6, sleeve=0.32, push=0.026)
            + c.chest_piece(s, "Ken/Sport Stripe", (0, patch, c.front_z(s, patch) + 0.026), (0.055, 0.06, 0.012))
            + c.limb_ring(s, "Ken/Sport Stripe", "UpperArm", 0.6, 0.082, 0.025)
            + c.pants(s, "Ken/Sport Navy", waist=1.14, hem=0.68, push=0.03)
            + c.limb_ring(s, "Ken/Sport Stripe", "UpperLeg", 0.64, 0.107, 0.025)
            + c.pants(s, "Ken/Sport Stripe", waist=0.42, hem=0.1, push=0.01)
            + c.shoes(s, "Ken/Sport Red", shaft=0.15, sole_mat="Ken/Sport Stripe", push=0.02))


# Ken's shop outfits: one whole-body mesh each, cut from his own body, in
# Models/Clothes/Ken/<Outfit>.glb#Outfit; his own shirt, trousers and shoes are hidden while one is on.
KEN_OUTFITS = {"Tuxedo": _tuxedo, "Beach": _beach, "Sport": _sport}


def write_ken_template(outfit, mats):
    """Points Ken's outfit template at its mesh, keeping its name."""
    path = os.path.join(TEMPLATES, "Ken", outfit + ".json")
    old = {}
    if os.path.exists(path):
        with open(path) as f:
            old = json.load(f)
    template = {
        "name": old.get("name", "Ken " + outfit),
        "components": [{"type": "SkinItem", "skelet": "Skeleton", "skinRenderers": ["Mesh"]}],
        "children": [
            {"name": "Skeleton"},
            {"name": "Mesh", "components": [{
                "type": "SkinnedMeshRenderer",
                "mesh": "Models/Clothes/Ken/" + outfit + ".glb#Outfit",
                "materials": ["Materials/Clothes/" + m for m in mats],
                "castShadows": True,
            }]},
        ],
    }
    with open(path, "w") as f:
        json.dump(template, f, indent=2)
        f.write("\n")


def write_templates(outfit, slots):
    """Points each cloth template of the outfit at its mesh, keeping its name and other fields."""
    for category, mats in slots.items():
        path = os.path.join(TEMPLATES, outfit, category + ".json")
        old = {}
        if os.path.exists(path):
            with open(path) as f:
                old = json.load(f)
        item = {"type": "ClothSkinItem", "skelet": "Skeleton", "skinRenderers": ["Mesh"]}
        for comp in old.get("components", []):
            if comp.get("type") == "ClothSkinItem":
                for key in ("regularRoot", "dynamicBones"):
                    if key in comp:
                        item[key] = comp[key]
        template = {
            "name": old.get("name", outfit + " " + category),
            "components": [item] + [comp for comp in old.get("components", []) if comp.get("type") != "ClothSkinItem"],
            "children": [
                {"name": "Skeleton"},
                {"name": "Mesh", "components": [{
                    "type": "SkinnedMeshRenderer",
                    "mesh": "Models/Clothes/" + outfit + ".glb#" + category,
                    "materials": ["Materials/Clothes/" + m for m in mats],
                    "castShadows": True,
                }]},
            ],
        }
        with open(path, "w") as f:
            json.dump(template, f, indent=2)
            f.write("\n")
