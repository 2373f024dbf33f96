"""The three characters: which skeleton, which face, and the clothes and hair they wear when
nothing else is put on (the pieces are the mesh names in Models/Characters/<Name>.glb and are
drawn with the materials the character's template gives)."""
import clothes as c

CHARACTERS = {
    "Heroine": {
        "kind": "female",
        "look": "heroine",
        "pieces": {
            "Hair": lambda s: (c.hair_cap(s, "HairHoney", hairline=0.09, back=-0.1, fringe=0.03)
                               + c.hair_back(s, "HairHoney", length=0.36)
                               + c.side_locks(s, "HairHoney", length=0.2)
                               + c.bangs(s, "HairHoney")),
            "Top": lambda s: c.top(s, "Pink", hem=1.12, neck=1.5, sleeve=0.25) + c.puff_sleeves(s, "Pink", 0.06),
            "Bottom": lambda s: c.skirt(s, "PinkLight", hem=0.74, flare=0.3, band_mat="Pink"),
            "Shoes": lambda s: c.shoes(s, "Pink", shaft=0.15, sole_mat="Pink"),
        },
    },
    "Rival": {
        "kind": "female",
        "look": "rival",
        "pieces": {
            "Hair": lambda s: (c.hair_cap(s, "HairDark", hairline=0.1, back=-0.12, fringe=0.05)
                               + c.bob(s, "HairDark", bottom=-0.12) + c.bangs(s, "HairDark", low=0.04)),
            "Top": lambda s: c.top(s, "Teal", hem=1.15, neck=1.47, sleeve=0.0),
            "Bottom": lambda s: c.skirt(s, "Purple", hem=0.8, flare=0.12, hip=0.19),
            "Shoes": lambda s: c.shoes(s, "Purple", shaft=0.42, sole_mat="Purple", heel=0.04),
        },
    },
    "Ken": {
        "kind": "male",
        "look": "ken",
        "pieces": {
            "Hair": lambda s: c.hair_cap(s, "HairBrown", hairline=0.1, back=-0.08, thick=0.03, fringe=0.0)
                              + c.bun(s, "HairBrown", pos=(0.15, 0.78, 0.45), size=0.075),
            "Top": lambda s: c.top(s, "ShirtBlue", hem=1.04, neck=1.6, sleeve=0.45, push=0.02),
            "Bottom": lambda s: c.pants(s, "Trousers", waist=1.13, hem=0.15, push=0.016),
            "Shoes": lambda s: c.shoes(s, "ShoeBrown", shaft=0.16, sole_mat="ShoeBrown"),
        },
    },
}

