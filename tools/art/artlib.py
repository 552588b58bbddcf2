# Shared modelling steps of the Blender scripts in tools/art (run inside Blender 3.4:
# `blender -b --factory-startup -P tools/art/NAME.py`, or `make art` for all of them).
#
# Parts are modelled in game coordinates (x right, y up, z forward, metres) and exported one
# glTF node per part, named as the documents name them ("Models/Spider.glb#Head"). A part's
# geometry lies in its own frame: the document's object places it, the node carries no transform.
import math
import os

import bmesh
import bpy
from mathutils import Matrix, Vector

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MODELS = os.path.join(ROOT, "assets", "Models")

# Game space to Blender space: the exporter turns Blender's z-up into glTF's y-up and the importer
# mirrors x into the game's left-handed space, so (x, y, z) here becomes (-x, -z, y) there.
TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def material(name, rgb, rough=0.6, alpha=1.0, metal=0.0, emission=None):
    m = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*rgb, alpha)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    if emission:
        bsdf.inputs["Emission"].default_value = (*emission, 1)
    if alpha < 1:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    return m


def _object(name, bm, mats):
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    obj = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(obj)
    for m in mats:
        me.materials.append(m)
    return obj


def ellipsoid(bm, radii, centre=(0, 0, 0), segments=12, rings=8, taper=None):
    """A UV sphere stretched to `radii`; `taper(z)` (z in -1..1 along the length) scales x and y."""
    made = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)
    verts = made["verts"]
    for v in verts:
        x, y, z = v.co
        # Blender's sphere runs its rings along z: that is the part's length (game z).
        k = taper(z) if taper else 1.0
        v.co = Vector((x * radii[0] * k + centre[0], y * radii[1] * k + centre[1], z * radii[2] + centre[2]))
    return verts


def tube(bm, a, b, r1, r2, segments=6, caps=True):
    """A tapered cylinder from point a to point b."""
    a, b = Vector(a), Vector(b)
    d = b - a
    made = bmesh.ops.create_cone(bm, cap_ends=caps, cap_tris=False, segments=segments, radius1=r1, radius2=r2,
                                 depth=d.length)
    rot = Vector((0, 0, 1)).rotation_difference(d.normalized()).to_matrix().to_4x4()
    bmesh.ops.transform(bm, matrix=Matrix.Translation((a + b) / 2) @ rot, verts=made["verts"])
    return made["verts"]


def box(bm, size, centre=(0, 0, 0)):
    made = bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.transform(bm, matrix=Matrix.Translation(centre) @ Matrix.Diagonal((*size, 1)), verts=made["verts"])
    return made["verts"]


def assign(bm, verts, index):
    """Gives the faces around `verts` material slot `index`."""
    vs = set(verts)
    for f in bm.faces:
        if all(v in vs for v in f.verts):
            f.material_index = index


def part(name, build, mats, smooth=True, subdivide=0, bevel=0.0, mirror=False, hard_angle=80):
    """A named part: `build(bm)` adds geometry; modifiers round it off before export."""
    bm = bmesh.new()
    build(bm)
    obj = _object(name, bm, mats)
    if mirror:
        mod = obj.modifiers.new("Mirror", "MIRROR")
        mod.use_axis = (True, False, False)
        mod.use_clip = True
    if bevel:
        mod = obj.modifiers.new("Bevel", "BEVEL")
        mod.width = bevel
        mod.segments = 3
        mod.limit_method = "ANGLE"
    if subdivide:
        mod = obj.modifiers.new("Subdivision", "SUBSURF")
        mod.levels = subdivide
        mod.render_levels = subdivide
    for p in obj.data.polygons:
        p.use_smooth = smooth
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.radians(hard_angle)
    return obj


def vertex_paint(obj, colour_of):
    """A colour attribute from `colour_of(position, normal)` (game space) for the exporter's COLOR_0."""
    me = obj.data
    attr = me.color_attributes.new("Col", "BYTE_COLOR", "CORNER")
    for poly in me.polygons:
        for li in poly.loop_indices:
            v = me.vertices[me.loops[li].vertex_index]
            attr.data[li].color = (*colour_of(v.co, v.normal), 1.0)


def triangles(obj):
    """Triangles the part exports with, modifiers applied."""
    deps = bpy.context.evaluated_depsgraph_get()
    me = obj.evaluated_get(deps).to_mesh()
    n = sum(len(p.vertices) - 2 for p in me.polygons)
    obj.evaluated_get(deps).to_mesh_clear()
    return n


def export(file, objects):
    """Moves the parts from game space into Blender's and writes assets/Models/<file>.glb."""
    for obj in objects:
        obj.data.transform(TO_BLENDER)
        obj.data.flip_normals()  # the mirror in TO_BLENDER turns faces inside out
        obj.data.update()
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    os.makedirs(MODELS, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=os.path.join(MODELS, file + ".glb"), export_format="GLB",
                              use_selection=True, export_apply=True, export_yup=True, export_normals=True,
                              export_texcoords=False, export_colors=True, export_materials="EXPORT",
                              export_animations=False, export_skins=False, export_morph=False,
                              export_extras=False, export_cameras=False, export_lights=False)


def loft(bm, points, radii, segments=6, caps=True):
    """A tube through `points` with an (rx, ry) cross-section radius at each: legs, tails, fingers."""
    pts = [Vector(p) for p in points]
    # One reference axis for the whole tube, so that its rings do not twist where it bends.
    overall = (pts[-1] - pts[0]).normalized()
    ref = Vector((0, 0, 1)) if abs(overall.z) < 0.9 else Vector((1, 0, 0))
    rings = []
    for i, p in enumerate(pts):
        d = (pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]).normalized()
        side = d.cross(ref).normalized()
        up = side.cross(d).normalized()
        rx, ry = radii[i] if isinstance(radii[i], (tuple, list)) else (radii[i], radii[i])
        ring = []
        for k in range(segments):
            a = 2 * math.pi * k / segments
            ring.append(bm.verts.new(p + side * (math.cos(a) * rx) + up * (math.sin(a) * ry)))
        rings.append(ring)
    made = [v for r in rings for v in r]
    for r0, r1 in zip(rings, rings[1:]):
        for k in range(segments):
            bm.faces.new((r0[k], r0[(k + 1) % segments], r1[(k + 1) % segments], r1[k]))
    if caps:
        bm.faces.new(list(reversed(rings[0])))
        bm.faces.new(rings[-1])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return made


def curve_tube(name, points, radius, mats, resolution=3):
    """A bevelled curve through `points`, turned into a mesh part (antennae, cables, stems)."""
    cu = bpy.data.curves.new(name + "Curve", "CURVE")
    cu.dimensions = "3D"
    cu.bevel_depth = radius
    cu.bevel_resolution = 0
    cu.use_fill_caps = True
    sp = cu.splines.new("NURBS")
    sp.points.add(len(points) - 1)
    for p, q in zip(sp.points, points):
        p.co = (*q, 1)
    sp.use_endpoint_u = True
    sp.order_u = 3
    sp.resolution_u = resolution
    tmp = bpy.data.objects.new(name + "Tmp", cu)
    bpy.context.scene.collection.objects.link(tmp)
    deps = bpy.context.evaluated_depsgraph_get()
    me = bpy.data.meshes.new_from_object(tmp.evaluated_get(deps))
    bpy.data.objects.remove(tmp)
    me.name = name
    obj = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(obj)
    for m in mats:
        me.materials.append(m)
    for p in me.polygons:
        p.use_smooth = True
    return obj


def bake_ao(objects, occluders=(), samples=64, distance=0.5):
    """Ambient occlusion from Cycles on the CPU into each part's vertex colours (COLOR_0):
    corners, undersides and contact with the `occluders` (a floor, not exported) darken."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.render.bake.target = "VERTEX_COLORS"  # the operator's own target is not enough
    if scene.world is None:
        scene.world = bpy.data.worlds.new("World")
    scene.world.light_settings.distance = distance
    for obj in objects:
        me = obj.data
        attr = me.color_attributes.new("AO", "BYTE_COLOR", "CORNER")
        me.attributes.active_color = attr
        bpy.ops.object.select_all(action="DESELECT")
        obj.select_set(True)
        bpy.context.view_layer.objects.active = obj
        bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
    for occ in occluders:
        bpy.data.objects.remove(occ)
