"""Animation clips keyed on the shared skeleton (filled in below)."""


def add_all(armature, kind):
    pass
