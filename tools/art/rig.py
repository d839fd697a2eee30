"""Part-based puppets: a tree of bones, each drawing its own piece in local coordinates, posed
per frame by angles (degrees, counter-clockwise) and offsets. Rendering sorts the pieces by
their depth and wraps each in a group carrying its bone's world matrix."""

from svg import Mat, group


class Bone:
    def __init__(self, name, parent, x, y, z, draw=None, rest=0.0):
        self.name = name
        self.parent = parent
        self.x, self.y = x, y
        self.z = z
        self.draw = draw      # callable(pose) -> list of svg elements in bone space
        self.rest = rest      # angle added to the pose angle


class Rig:
    def __init__(self):
        self.bones = []
        self.by_name = {}

    def bone(self, name, parent, x, y, z, draw=None, rest=0.0):
        b = Bone(name, parent, x, y, z, draw, rest)
        self.bones.append(b)
        self.by_name[name] = b
        return b

    def matrices(self, pose):
        mats = {}
        acc = {}
        for b in self.bones:  # parents are always declared before children
            base = mats[b.parent] if b.parent else Mat()
            base_ang = acc[b.parent] if b.parent else 0.0
            dx, dy = pose.off.get(b.name, (0.0, 0.0))
            if b.name in pose.world:
                a = pose.world[b.name] - base_ang
            else:
                a = b.rest + pose.ang.get(b.name, 0.0)
            acc[b.name] = base_ang + a
            m = base * Mat.translate(b.x + dx, b.y + dy) * Mat.rotate(a)
            s = pose.scl.get(b.name)
            if s is not None:
                m = m * Mat.scale(*s)
            mats[b.name] = m
        return mats

    def point(self, pose, bone, x=0.0, y=0.0):
        """World position of a point given in a bone's space."""
        return self.matrices(pose)[bone].apply(x, y)

    def render(self, pose):
        mats = self.matrices(pose)
        items = []
        for i, b in enumerate(self.bones):
            if b.draw is None or b.name in pose.hide:
                continue
            z = b.z + pose.dz.get(b.name, 0.0)
            elems = b.draw(pose)
            if elems:
                items.append((z, i, group(elems, mats[b.name])))
        items.sort(key=lambda t: (t[0], t[1]))
        return [g for _, _, g in items]


class Pose:
    def __init__(self, **ang):
        self.ang = dict(ang)
        self.off = {}
        self.world = {}   # bone -> angle in world space, overriding the chain (held weapons)
        self.scl = {}
        self.dz = {}
        self.hide = set()
        self.flags = {}   # free-form switches read by draw functions (eyes shut, glow, ...)

    def set(self, **ang):
        self.ang.update(ang)
        return self


def graft(rig, sub, parent, x, y, prefix, zoff=0.0):
    """Copies every bone of sub into rig under prefix, its root placed at (x, y) of parent."""
    for b in sub.bones:
        par = prefix + b.parent if b.parent else parent
        bx, by = (x, y) if not b.parent else (b.x, b.y)
        if not b.parent:
            bx, by = x + b.x * 0, y + b.y * 0
        nb = rig.bone(prefix + b.name, par, bx, by, b.z + zoff, b.draw, b.rest)
    return rig


def merge(pose, sub, prefix):
    """Adds a sub-rig's pose under prefix into pose."""
    for k, v in sub.ang.items():
        pose.ang[prefix + k] = v
    for k, v in sub.off.items():
        pose.off[prefix + k] = v
    for k, v in sub.world.items():
        pose.world[prefix + k] = v
    for k, v in sub.scl.items():
        pose.scl[prefix + k] = v
    for k, v in sub.dz.items():
        pose.dz[prefix + k] = v
    pose.hide |= {prefix + h for h in sub.hide}
    pose.flags.update(sub.flags)
    return pose
