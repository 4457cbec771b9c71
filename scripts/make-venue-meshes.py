#!/usr/bin/env python3
"""Writes the venue's low-poly meshes (content/Meshes/Venue/*.obj) from boxes, cylinders and cones.

Each mesh is a list of material groups; each group becomes one `usemtl` sub-mesh, so a look's materials
go to the groups in order. Sizes are in metres, the origin is on the floor at the middle of the mesh.
Run it from the repository root; it overwrites the files."""
import math
import os


class Mesh:
    def __init__(self, comment):
        self.comment = comment
        self.v = []
        self.groups = []

    def group(self, name):
        self.groups.append((name, []))
        return self

    def _face(self, idx):
        self.groups[-1][1].append(idx)

    def box(self, cx, cy, cz, sx, sy, sz, tilt=0.0):
        """A box centred at (cx, cy, cz); `tilt` turns it about z (degrees) around its base centre."""
        base = len(self.v)
        t = math.radians(tilt)
        for dx in (-0.5, 0.5):
            for dy in (-0.5, 0.5):
                for dz in (-0.5, 0.5):
                    x, y = dx * sx, (dy + 0.5) * sy
                    xr, yr = x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)
                    self.v.append((cx + xr, cy - sy / 2 + yr, cz + dz * sz))
        i = lambda a, b, c: base + a * 4 + b * 2 + c + 1
        for f in ([i(0,0,0), i(0,0,1), i(0,1,1), i(0,1,0)], [i(1,0,0), i(1,1,0), i(1,1,1), i(1,0,1)],
                  [i(0,0,0), i(1,0,0), i(1,0,1), i(0,0,1)], [i(0,1,0), i(0,1,1), i(1,1,1), i(1,1,0)],
                  [i(0,0,0), i(0,1,0), i(1,1,0), i(1,0,0)], [i(0,0,1), i(1,0,1), i(1,1,1), i(0,1,1)]):
            self._face(f)
        return self

    def cylinder(self, cx, y0, cz, r, h, sides=12, r_top=None, shift=0.0):
        """An upright cylinder (or a cone when r_top is 0) standing at y0; `shift` moves its top along x."""
        r_top = r if r_top is None else r_top
        base = len(self.v)
        for k in range(sides):
            a = 2 * math.pi * k / sides
            self.v.append((cx + r * math.cos(a), y0, cz + r * math.sin(a)))
            self.v.append((cx + shift + r_top * math.cos(a), y0 + h, cz + r_top * math.sin(a)))
        for k in range(sides):
            a0, a1 = base + 2 * k + 1, base + 2 * ((k + 1) % sides) + 1
            self._face([a0, a0 + 1, a1 + 1, a1])
        self._face([base + 2 * k + 1 for k in range(sides)])
        if r_top > 0:
            self._face([base + 2 * k + 2 for k in reversed(range(sides))])
        return self

    def ball(self, cx, cy, cz, r, rings=5, sides=8):
        base = len(self.v)
        for j in range(rings + 1):
            p = math.pi * j / rings
            for k in range(sides):
                a = 2 * math.pi * k / sides
                self.v.append((cx + r * math.sin(p) * math.cos(a), cy + r * math.cos(p), cz + r * math.sin(p) * math.sin(a)))
        for j in range(rings):
            for k in range(sides):
                a = base + j * sides + k + 1
                b = base + j * sides + (k + 1) % sides + 1
                self._face([a, b, b + sides, a + sides])
        return self

    def write(self, path):
        with open(path, "w") as out:
            out.write("# " + self.comment + "\n")
            for x, y, z in self.v:
                out.write("v %.4f %.4f %.4f\n" % (x, y, z))
            for name, faces in self.groups:
                out.write("usemtl %s\n" % name)
                for f in faces:
                    out.write("f " + " ".join(str(i) for i in f) + "\n")


def meshes():
    m = {}
    chair = Mesh("A guest chair facing +z: legs and frame, then the seat and backrest cushion.").group("frame")
    for x in (-0.2, 0.2):
        for z in (-0.2, 0.2):
            chair.box(x, 0.21, z, 0.05, 0.42, 0.05)
    chair.box(-0.2, 0.75, -0.22, 0.05, 0.6, 0.05).box(0.2, 0.75, -0.22, 0.05, 0.6, 0.05)
    chair.group("cushion").box(0, 0.45, 0, 0.5, 0.07, 0.5).box(0, 0.85, -0.22, 0.46, 0.3, 0.05)
    m["Chair"] = chair
    m["HayBale"] = Mesh("A hay bale to sit on, with two bands of twine.").group("hay").box(0, 0.22, 0, 0.9, 0.44, 0.5) \
        .group("twine").box(-0.25, 0.225, 0, 0.04, 0.45, 0.51).box(0.25, 0.225, 0, 0.04, 0.45, 0.51)
    bench = Mesh("A church pew facing +z: a plank seat on two sides, a high back.").group("wood")
    bench.box(-0.4, 0.22, 0, 0.06, 0.44, 0.45).box(0.4, 0.22, 0, 0.06, 0.44, 0.45).box(0, 0.46, 0, 0.95, 0.06, 0.45)
    bench.box(0, 0.8, -0.21, 0.95, 0.6, 0.05)
    m["Pew"] = bench
    table = Mesh("A round guest table: the cloth, then the centre vase.").group("cloth")
    table.cylinder(0, 0.0, 0, 0.62, 0.75, 14, 0.6).cylinder(0, 0.75, 0, 0.62, 0.03, 14)
    table.group("centre").cylinder(0, 0.78, 0, 0.07, 0.25).ball(0, 1.08, 0, 0.13)
    m["RoundTable"] = table
    long_table = Mesh("A long banquet table: the cloth, then a row of candles.").group("cloth").box(0, 0.38, 0, 2.2, 0.76, 0.8)
    long_table.group("candles")
    for x in (-0.8, -0.4, 0, 0.4, 0.8):
        long_table.cylinder(x, 0.76, 0, 0.04, 0.22, 6)
    m["LongTable"] = long_table
    arch = Mesh("The wedding arch: two posts and a beam, then the garland along the top.").group("posts")
    arch.box(-1.6, 1.35, 0, 0.25, 2.7, 0.25).box(1.6, 1.35, 0, 0.25, 2.7, 0.25).box(0, 2.8, 0, 3.7, 0.25, 0.35)
    arch.group("garland")
    for k in range(9):
        arch.ball(-1.6 + 0.4 * k, 2.95, 0, 0.22)
    arch.ball(-1.6, 2.1, 0.05, 0.25).ball(1.6, 2.1, 0.05, 0.25)
    m["Arch"] = arch
    hoop = Mesh("A round arch: a ring of blocks on two feet, then balloons on the ring.").group("ring")
    for k in range(13):
        a = math.pi * k / 12
        hoop.box(1.7 * math.cos(a), 0.2 + 1.9 * math.sin(a) + 0.6, 0, 0.35, 0.35, 0.3)
    hoop.box(-1.7, 0.4, 0, 0.3, 0.8, 0.3).box(1.7, 0.4, 0, 0.3, 0.8, 0.3)
    hoop.group("balloons")
    for k in range(0, 13, 2):
        a = math.pi * k / 12
        hoop.ball(1.7 * math.cos(a), 0.2 + 1.9 * math.sin(a) + 0.6, 0.25, 0.25)
    m["HoopArch"] = hoop
    cake = Mesh("A three-tier cake, then the sugar swan on top.").group("tiers")
    cake.cylinder(0, 0, 0, 0.42, 0.3, 14).cylinder(0, 0.3, 0, 0.31, 0.26, 14).cylinder(0, 0.56, 0, 0.2, 0.22, 14)
    cake.group("topper").ball(0, 0.86, 0, 0.09).ball(0.05, 0.98, 0, 0.04)
    m["CakeTiered"] = cake
    lean = Mesh("The same cake at a worrying lean, then its swan.").group("tiers")
    lean.cylinder(0, 0, 0, 0.42, 0.3, 14, shift=0.06).cylinder(0.08, 0.3, 0, 0.31, 0.26, 14, shift=0.08)
    lean.cylinder(0.18, 0.56, 0, 0.2, 0.22, 14, shift=0.1)
    lean.group("topper").ball(0.32, 0.84, 0, 0.09).ball(0.38, 0.95, 0, 0.04)
    m["CakeLeaning"] = lean
    sponge = Mesh("A plain emergency sponge cake, then its one candle.").group("sponge").cylinder(0, 0, 0, 0.45, 0.28, 14)
    sponge.group("candle").cylinder(0, 0.28, 0, 0.03, 0.22, 6)
    m["CakeSponge"] = sponge
    fruit = Mesh("Granny's fruitcake: a dark brick, then the icing on top.").group("cake").box(0, 0.25, 0, 0.8, 0.5, 0.5)
    fruit.group("icing").box(0, 0.52, 0, 0.82, 0.05, 0.52)
    m["Fruitcake"] = fruit
    bouquet = Mesh("Blooms over a bunch of leaves; the vase is another mesh.").group("blooms")
    for (x, z) in ((0, 0), (0.12, 0.05), (-0.11, 0.06), (0.04, -0.12), (-0.06, -0.09)):
        bouquet.ball(x, 0.62, z, 0.1, 4, 7)
    bouquet.group("leaves").cylinder(0, 0.3, 0, 0.05, 0.3, 6, 0.2)
    m["Bouquet"] = bouquet
    sunflower = Mesh("Three tall sunflowers over their leaves; the vase is another mesh.").group("heads")
    for (x, z, h) in ((0, 0, 0.95), (0.15, 0.05, 0.8), (-0.14, 0.04, 0.85)):
        sunflower.cylinder(x, h, z, 0.14, 0.04, 10)
    sunflower.group("stems")
    for (x, z, h) in ((0, 0, 0.95), (0.15, 0.05, 0.8), (-0.14, 0.04, 0.85)):
        sunflower.box(x, 0.3 + (h - 0.3) / 2, z, 0.03, h - 0.3, 0.03)
    m["Sunflowers"] = sunflower
    cabbage = Mesh("Two cabbages and a fern, from the florist's garden; the vase is another mesh.").group("cabbages")
    cabbage.ball(-0.08, 0.45, 0, 0.16, 4, 8).ball(0.1, 0.42, 0.05, 0.13, 4, 8)
    cabbage.group("fern").cylinder(0, 0.35, -0.08, 0.02, 0.5, 5, 0.18)
    m["Cabbages"] = cabbage
    fountain = Mesh("A three-bowl fountain: the stone, then the water.").group("stone")
    fountain.cylinder(0, 0, 0, 0.8, 0.35, 16).cylinder(0, 0.35, 0, 0.08, 0.9, 8).cylinder(0, 0.9, 0, 0.45, 0.1, 14)
    fountain.group("water").cylinder(0, 0.35, 0, 0.72, 0.02, 16).cylinder(0, 1.0, 0, 0.4, 0.02, 14).ball(0, 1.35, 0, 0.1)
    m["Fountain"] = fountain
    tower = Mesh("A champagne tower: four rings of glasses, then the champagne.").group("glass")
    for level, (r, n) in enumerate(((0.45, 10), (0.32, 8), (0.2, 6), (0.0, 1))):
        for k in range(n):
            a = 2 * math.pi * k / n
            tower.cylinder(r * math.cos(a), 0.22 * level, r * math.sin(a), 0.07, 0.2, 6, 0.1)
    tower.group("champagne").cylinder(0, 0.0, 0, 0.5, 0.9, 10, 0.05)
    m["ChampagneTower"] = tower
    swan = Mesh("An ice swan on a plinth: the plinth, then the ice.").group("plinth").box(0, 0.3, 0, 0.7, 0.6, 0.7)
    swan.group("ice").ball(0, 0.85, 0, 0.28).cylinder(0.15, 0.9, 0, 0.06, 0.5, 8, 0.05).ball(0.15, 1.45, 0, 0.09)
    m["IceSwan"] = swan
    # The location's walls: open at the front (-z) so the camera sees in, 12 wide and 15 deep.
    marquee = Mesh("Marquee walls: canvas sides and back, then the striped poles.").group("canvas")
    marquee.box(0, 1.6, 7.3, 12, 3.2, 0.1).box(-6, 1.6, 0, 0.1, 3.2, 14.6).box(6, 1.6, 0, 0.1, 3.2, 14.6)
    marquee.group("poles")
    for z in (-7.3, -2.5, 2.5, 7.3):
        marquee.cylinder(-6, 0, z, 0.12, 3.6, 8).cylinder(6, 0, z, 0.12, 3.6, 8)
        marquee.cylinder(-6, 3.6, z, 0.25, 0.4, 8, 0)
        marquee.cylinder(6, 3.6, z, 0.25, 0.4, 8, 0)
    m["WallsMarquee"] = marquee
    hedge = Mesh("Garden hedges around the lawn, then the gate posts at the front.").group("hedge")
    hedge.box(0, 0.55, 7.3, 12, 1.1, 0.6).box(-6, 0.55, 0, 0.6, 1.1, 14.6).box(6, 0.55, 0, 0.6, 1.1, 14.6)
    hedge.group("posts").box(-6, 0.7, -7.4, 0.5, 1.4, 0.5).box(6, 0.7, -7.4, 0.5, 1.4, 0.5)
    m["WallsHedge"] = hedge
    hall = Mesh("Ballroom walls: plaster sides and back, then the tall windows.").group("plaster")
    hall.box(0, 2.0, 7.3, 12, 4.0, 0.3).box(-6, 2.0, 0, 0.3, 4.0, 14.6).box(6, 2.0, 0, 0.3, 4.0, 14.6)
    hall.group("windows")
    for z in (-5, -1.5, 2, 5.5):
        hall.box(-5.84, 2.2, z, 0.05, 2.2, 1.4).box(5.84, 2.2, z, 0.05, 2.2, 1.4)
    for x in (-3.5, 3.5):
        hall.box(x, 2.2, 7.14, 1.4, 2.2, 0.05)
    m["WallsBallroom"] = hall
    return m


if __name__ == "__main__":
    folder = os.path.join("content", "Meshes", "Venue")
    os.makedirs(folder, exist_ok=True)
    for name, mesh in meshes().items():
        mesh.write(os.path.join(folder, name + ".obj"))
