# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Builds and renders the photographed pictures in Blender's Cycles: the ten bottles, the
mug, the OK bottle, the icon's mug and the product photograph.

Pictures whose edges must meet exact pixel columns are rendered 8x larger through an
orthographic camera at 8 render pixels per scene unit (one unit is one picture pixel),
without antialiasing and with a transparent film whose alpha is the coverage mask.
compose.py averages them down and lays them on their ground: 8 x 8 render pixels to a
pixel of the 1x picture, 4 x 4 to one of the 2x picture. The photograph is rendered at both
of its sizes, the icon's mug once for the 16-48 px images and once for the 64-256 px ones.

Usage: blender -b --factory-startup --python scene.py -- OUTPUT_DIR [NAME...]
"""
import math
import sys
import time
from pathlib import Path

import bpy
from mathutils import Vector

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import dresses  # noqa: E402

SUPERSAMPLING = 8


# --- Scene ------------------------------------------------------------------------------

def reset_scene(samples, exact_edges=True, exposure=0.0):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    cycles = scene.cycles
    cycles.device = "CPU"
    cycles.samples = samples
    cycles.use_adaptive_sampling = False
    cycles.use_denoising = False
    cycles.seed = 0
    cycles.use_animated_seed = False
    cycles.max_bounces = 16
    cycles.transmission_bounces = 16
    cycles.glossy_bounces = 8
    cycles.transparent_max_bounces = 8
    cycles.caustics_reflective = False
    cycles.caustics_refractive = False
    cycles.blur_glossy = 1.0
    if exact_edges:
        cycles.pixel_filter_type = "BOX"
        cycles.filter_width = 0.01
    scene.render.film_transparent = True
    scene.render.threads_mode = "FIXED"
    scene.render.threads = 2
    scene.render.dither_intensity = 0
    scene.render.use_persistent_data = False
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.color_depth = "8"
    scene.render.image_settings.compression = 90
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.view_settings.exposure = exposure
    world = bpy.data.worlds.new("Studio")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.01, 0.01, 0.012, 1)
    scene.world = world
    return scene


def orthographic_camera(scene, width, height, centre=None, scale=None):
    """A camera looking along +y at the picture plane x-z, picture pixel (0, 0) at the
    top-left, one scene unit per picture pixel."""
    centre = centre or (width / 2, height / 2)
    data = bpy.data.cameras.new("Camera")
    data.type = "ORTHO"
    data.ortho_scale = scale or max(width, height)
    data.clip_start, data.clip_end = 1, 5000
    camera = bpy.data.objects.new("Camera", data)
    camera.location = (centre[0], -1000, centre[1])
    camera.rotation_euler = (math.pi / 2, 0, 0)
    scene.collection.objects.link(camera)
    scene.camera = camera


def panel(scene, name, location, size, strength, target, colour=(1, 1, 1)):
    """A bright studio panel facing the target, seen only in reflections and through glass."""
    mesh = bpy.data.meshes.new(name)
    half_w, half_h = size[0] / 2, size[1] / 2
    mesh.from_pydata([(-half_w, -half_h, 0), (half_w, -half_h, 0), (half_w, half_h, 0),
                      (-half_w, half_h, 0)], [], [(0, 1, 2, 3)])
    obj = bpy.data.objects.new(name, mesh)
    obj.location = location
    scene.collection.objects.link(obj)
    direction = (Vector(target) - obj.location).normalized()
    obj.rotation_euler = direction.to_track_quat("Z", "Y").to_euler()
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    nodes = material.node_tree.nodes
    nodes.clear()
    emission = nodes.new("ShaderNodeEmission")
    emission.inputs["Color"].default_value = (*colour, 1)
    emission.inputs["Strength"].default_value = strength
    output = nodes.new("ShaderNodeOutputMaterial")
    material.node_tree.links.new(emission.outputs[0], output.inputs["Surface"])
    mesh.materials.append(material)
    obj.visible_camera = False
    obj.visible_shadow = False
    return obj


def studio(scene, centre, reach, key=6.0, back=2.5, rims=4.0):
    """A softbox top left in front, a tall strip on each front side whose reflections run
    down the glass, rim strips behind both sides and a panel behind for the glass to glow
    against."""
    cx, cz = centre
    target = (cx, 0, cz)
    offset = lambda x, y, z: (cx + x * reach, y * reach, cz + z * reach)  # noqa: E731
    panel(scene, "Key", offset(-1.6, -2.2, 1.6), (1.8 * reach, 1.8 * reach), key, target)
    panel(scene, "StripLeft", offset(-1.0, -2.4, 0), (0.35 * reach, 3 * reach), key * 2, target)
    panel(scene, "StripRight", offset(1.6, -2.0, 0), (0.3 * reach, 3 * reach), key * 0.7,
          target)
    panel(scene, "RimLeft", offset(-2.4, 0.6, 0.2), (0.4 * reach, 3 * reach), rims, target)
    panel(scene, "RimRight", offset(2.4, 0.6, 0.2), (0.4 * reach, 3 * reach), rims, target)
    panel(scene, "Back", offset(0, 2.5, 0), (2.2 * reach, 3 * reach), back, target)


def render(scene, path, width, height):
    started = time.monotonic()
    scene.render.resolution_x = width
    scene.render.resolution_y = height
    scene.render.resolution_percentage = 100
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    print(f"rendered {path.stem} at {width} x {height}: {time.monotonic() - started:.1f} s")


# --- Geometry ---------------------------------------------------------------------------

def revolve(name, profile, depth=1.0, exponent=2.0, segments=64):
    """A closed solid whose cross-section at height z is a superellipse of half-width w
    (and half-depth w * depth), for the (z, w) points of the profile. Vertices lie at the
    sides facing ±x, so the silhouette is exactly as wide as the profile."""
    verts, faces = [], []
    for z, w in profile:
        for i in range(segments):
            angle = 2 * math.pi * i / segments
            c, s = math.cos(angle), math.sin(angle)
            x = w * math.copysign(abs(c) ** (2 / exponent), c)
            y = w * depth * math.copysign(abs(s) ** (2 / exponent), s)
            verts.append((x, y, z))
    rings = len(profile)
    for r in range(rings - 1):
        for i in range(segments):
            j = (i + 1) % segments
            faces.append((r * segments + i, r * segments + j, (r + 1) * segments + j,
                          (r + 1) * segments + i))
    verts.append((0, 0, profile[0][0]))
    verts.append((0, 0, profile[-1][0]))
    bottom, top = len(verts) - 2, len(verts) - 1
    for i in range(segments):
        j = (i + 1) % segments
        faces.append((bottom, j, i))
        faces.append((top, (rings - 1) * segments + i, (rings - 1) * segments + j))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, [], faces)
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    return bpy.data.objects.new(name, mesh)


def tube(name, path_points, radius, segments=16):
    """A closed ring of tube along the given loop of points."""
    verts, faces = [], []
    count = len(path_points)
    for k, point in enumerate(path_points):
        ahead = path_points[(k + 1) % count]
        behind = path_points[k - 1]
        tx, tz = ahead[0] - behind[0], ahead[2] - behind[2]
        length = math.hypot(tx, tz)
        nx, nz = -tz / length, tx / length
        for i in range(segments):
            angle = 2 * math.pi * i / segments
            verts.append((point[0] + radius * math.cos(angle) * nx,
                          point[1] + radius * math.sin(angle),
                          point[2] + radius * math.cos(angle) * nz))
    for k in range(count):
        m = (k + 1) % count
        for i in range(segments):
            j = (i + 1) % segments
            faces.append((k * segments + i, k * segments + j, m * segments + j,
                          m * segments + i))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, [], faces)
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    return bpy.data.objects.new(name, mesh)


# --- Materials --------------------------------------------------------------------------

def projected_dress(tree, image_path, half_width, height, front_only):
    """Nodes giving the dress picture's colour and alpha, projected from the front onto an
    object whose local x runs -half_width..half_width and z 0..height."""
    nodes, links = tree.nodes, tree.links
    coords = nodes.new("ShaderNodeTexCoord")
    split = nodes.new("ShaderNodeSeparateXYZ")
    links.new(coords.outputs["Object"], split.inputs[0])
    u = nodes.new("ShaderNodeMath")
    u.operation = "MULTIPLY_ADD"
    u.inputs[1].default_value = 1 / (2 * half_width)
    u.inputs[2].default_value = 0.5
    links.new(split.outputs["X"], u.inputs[0])
    v = nodes.new("ShaderNodeMath")
    v.operation = "MULTIPLY"
    v.inputs[1].default_value = 1 / height
    links.new(split.outputs["Z"], v.inputs[0])
    uv = nodes.new("ShaderNodeCombineXYZ")
    links.new(u.outputs[0], uv.inputs["X"])
    links.new(v.outputs[0], uv.inputs["Y"])
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images.load(str(image_path))
    texture.extension = "CLIP"
    texture.interpolation = "Cubic"
    links.new(uv.outputs[0], texture.inputs["Vector"])
    alpha = texture.outputs["Alpha"]
    if front_only:
        front = nodes.new("ShaderNodeMath")
        front.operation = "LESS_THAN"
        front.inputs[1].default_value = 0.0
        links.new(split.outputs["Y"], front.inputs[0])
        masked = nodes.new("ShaderNodeMath")
        masked.operation = "MULTIPLY"
        links.new(alpha, masked.inputs[0])
        links.new(front.outputs[0], masked.inputs[1])
        alpha = masked.outputs[0]
    return texture.outputs["Color"], alpha


def new_material(name):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.node_tree.nodes.clear()
    output = material.node_tree.nodes.new("ShaderNodeOutputMaterial")
    return material, material.node_tree, output


def principled(tree, colour=None, roughness=0.35, metallic=0.0, coat=0.0):
    shader = tree.nodes.new("ShaderNodeBsdfPrincipled")
    if colour is not None:
        shader.inputs["Base Color"].default_value = (*colour, 1)
    shader.inputs["Roughness"].default_value = roughness
    shader.inputs["Metallic"].default_value = metallic
    shader.inputs["Clearcoat"].default_value = coat
    return shader


def dressed_material(name, base, dress, half_width, height, front_only):
    """The base shader (glass or glaze) with the dress printed over it."""
    material, tree, output = new_material(name)
    colour, alpha = projected_dress(tree, dress, half_width, height, front_only)
    paper = principled(tree, roughness=0.4)
    tree.links.new(colour, paper.inputs["Base Color"])
    mix = tree.nodes.new("ShaderNodeMixShader")
    tree.links.new(alpha, mix.inputs["Fac"])
    tree.links.new(base(tree).outputs[0], mix.inputs[1])
    tree.links.new(paper.outputs[0], mix.inputs[2])
    tree.links.new(mix.outputs[0], output.inputs["Surface"])
    return material


def glass(colour, roughness=0.02, ribs=None):
    """Coloured glass; ribs=(start, end, period) in object z adds moulded ribs there."""
    def build(tree):
        shader = tree.nodes.new("ShaderNodeBsdfGlass")
        shader.inputs["Color"].default_value = (*colour, 1)
        shader.inputs["Roughness"].default_value = roughness
        shader.inputs["IOR"].default_value = 1.5
        if ribs:
            coords = tree.nodes.new("ShaderNodeTexCoord")
            split = tree.nodes.new("ShaderNodeSeparateXYZ")
            tree.links.new(coords.outputs["Object"], split.inputs[0])
            wave = tree.nodes.new("ShaderNodeMath")
            wave.operation = "SINE"
            scale = tree.nodes.new("ShaderNodeMath")
            scale.operation = "MULTIPLY"
            scale.inputs[1].default_value = 2 * math.pi / ribs[2]
            tree.links.new(split.outputs["Z"], scale.inputs[0])
            tree.links.new(scale.outputs[0], wave.inputs[0])
            inside = tree.nodes.new("ShaderNodeMath")
            inside.operation = "GREATER_THAN"
            inside.inputs[1].default_value = ribs[0]
            tree.links.new(split.outputs["Z"], inside.inputs[0])
            height = tree.nodes.new("ShaderNodeMath")
            height.operation = "MULTIPLY"
            tree.links.new(wave.outputs[0], height.inputs[0])
            tree.links.new(inside.outputs[0], height.inputs[1])
            bump = tree.nodes.new("ShaderNodeBump")
            bump.inputs["Strength"].default_value = 0.6
            tree.links.new(height.outputs[0], bump.inputs["Height"])
            tree.links.new(bump.outputs[0], shader.inputs["Normal"])
        return shader
    return build


def glaze(colour, roughness=0.18):
    return lambda tree: principled(tree, colour, roughness, coat=0.6)


def cap_material(name, colour, dress, half_width, height, metallic=0.3):
    """An opaque cap or sleeve whose colour the dress may pattern all round."""
    material, tree, output = new_material(name)
    texture_colour, alpha = projected_dress(tree, dress, half_width, height, False)
    mix = tree.nodes.new("ShaderNodeMixRGB")
    mix.inputs["Color1"].default_value = (*colour, 1)
    tree.links.new(alpha, mix.inputs["Fac"])
    tree.links.new(texture_colour, mix.inputs["Color2"])
    shader = principled(tree, roughness=0.3, metallic=metallic)
    tree.links.new(mix.outputs[0], shader.inputs["Base Color"])
    tree.links.new(shader.outputs[0], output.inputs["Surface"])
    return material


def plain_material(name, colour, roughness=0.4):
    material, tree, output = new_material(name)
    tree.links.new(principled(tree, colour, roughness).outputs[0], output.inputs["Surface"])
    return material


# --- The bottles ------------------------------------------------------------------------

# Profiles as (height, half-width) fractions from foot to top; the cap starts at cap_from.
FLASK = [(0, 0.93), (0.015, 1), (0.55, 1), (0.61, 0.94), (0.69, 0.62), (0.73, 0.33),
         (0.75, 0.28), (1, 0.28)]
BROAD_SHORT = [(0, 0.92), (0.015, 1), (0.55, 1), (0.62, 0.97), (0.7, 0.85), (0.76, 0.6),
               (0.8, 0.36), (0.82, 0.3), (1, 0.3)]
CURVED_LONG = [(0, 0.92), (0.015, 1), (0.5, 1), (0.58, 0.93), (0.65, 0.62), (0.7, 0.34),
               (0.73, 0.27), (1, 0.27)]
SLIM = [(0, 0.92), (0.015, 1), (0.47, 1), (0.55, 0.9), (0.65, 0.58), (0.73, 0.4),
        (1, 0.37)]
WIDENING = [(0.04, 1), (0.1, 1), (0.5, 0.8), (0.6, 0.66), (0.65, 0.36), (0.67, 0.31),
            (1, 0.31)]
SQUAT = [(0, 0.93), (0.015, 1), (0.45, 1), (0.55, 0.96), (0.63, 0.8), (0.7, 0.52),
         (0.74, 0.34), (0.76, 0.3), (1, 0.3)]

# name: first and last column, height in rows, profile, flat-sided, cap_from, glass, cap
BOTTLES = {
    "Bottle1": (55, 80, 87, FLASK, True, 0.79, glass((0.08, 0.42, 0.1)), (0.01, 0.02, 0.16)),
    "Bottle2": (53, 84, 84, BROAD_SHORT, False, 0.88, glass((0.7, 0.85, 0.4)),
                (0.8, 0.52, 0.06)),
    "Bottle3": (52, 82, 86, FLASK, True, 0.9, glass((0.07, 0.012, 0.005)), (0.01, 0.01, 0.01)),
    "Bottle4": (50, 82, 87, CURVED_LONG, False, 0.88, glass((0.1, 0.38, 0.08)),
                (0.22, 0.01, 0.03)),
    "Bottle5": (52, 81, 85, FLASK, True, 0.9, glass((0.2, 0.6, 0.2)), (0.01, 0.01, 0.01)),
    "Bottle6": (60, 83, 87, SLIM, False, 0.7, glass((0.03, 0.16, 0.04)), (0.02, 0.05, 0.4)),
    "Bottle7": (47, 87, 86, WIDENING, False, 0.88, glaze((0.8, 0.8, 0.77)), (0.85, 0.85, 0.83)),
    "Bottle8": (48, 82, 83, SQUAT, False, 0.9, glass((0.45, 0.52, 0.07)), (0.02, 0.06, 0.45)),
    "Bottle9": (49, 87, 84, SQUAT, False, 0.9, glass((0.45, 0.52, 0.07)), (0.02, 0.06, 0.45)),
    "Bottle10": (49, 87, 84, SQUAT, False, 0.9, glass((0.2, 0.3, 0.035)), (0.02, 0.06, 0.45)),
}
BOTTOM_ROW = 86
PICTURE = 88
STAND = [(0, 0.72), (0.04, 0.72)]


def split_profile(profile, at):
    """The profile below and above height fraction at, each including the cut."""
    def width_at(z):
        for (z0, w0), (z1, w1) in zip(profile, profile[1:]):
            if z0 <= z <= z1:
                return w0 + (w1 - w0) * (z - z0) / (z1 - z0)
        return profile[-1][1]
    cut = (at, width_at(at))
    return ([p for p in profile if p[0] < at] + [cut], [cut] + [p for p in profile if p[0] > at])


def bottle(scene, name, work, place=None, scale=1.0):
    """Builds one bottle with its dress, standing in its picture or, scaled, at the given
    place (axis x, y, foot z); returns its centre."""
    first, last, rows, profile, flat, cap_from, base, cap_colour = BOTTLES[name]
    half_width = (last - first + 1) / 2 - 0.001
    axis, depth_at, foot = place or ((first + last + 1) / 2, 0, PICTURE - 1 - BOTTOM_ROW)
    depth, exponent = (0.55, 4.0) if flat else (1.0, 2.0)
    dress = work / f"{name}-dress.png"
    if not dress.exists():
        dresses.dress(name, 2 * half_width, rows, dress)
    body_profile, cap_profile = split_profile(profile, cap_from)
    scaled = lambda points: [(z * rows, w * half_width) for z, w in points]  # noqa: E731
    parts = [
        (body_profile, dressed_material(name + "Body", base, dress, half_width, rows, True)),
        (cap_profile, cap_material(name + "Cap", cap_colour, dress, half_width, rows)),
    ]
    if profile is WIDENING:
        parts.append((STAND, plain_material("Stand", (0.6, 0.6, 0.62), 0.5)))
    for i, (points, material) in enumerate(parts):
        obj = revolve(f"{name}{i}", scaled(points), depth, exponent)
        obj.location = (axis, depth_at, foot)
        obj.scale = (scale, scale, scale)
        obj.data.materials.append(material)
        scene.collection.objects.link(obj)
    return (axis, foot + rows / 2)


def render_bottle(name, out, work):
    scene = reset_scene(samples=16)
    centre = bottle(scene, name, work)
    orthographic_camera(scene, PICTURE, PICTURE)
    studio(scene, centre, reach=60)
    render(scene, out / f"{name}.png", PICTURE * SUPERSAMPLING, PICTURE * SUPERSAMPLING)


# --- The mug ----------------------------------------------------------------------------

MUG_AXIS = 35.5
MUG_PROFILE = [(0, 10.3), (0.6, 10.5), (2.5, 10.4), (3.8, 8.5), (4.8, 5.2), (6, 4.2),
               (9.5, 4.2), (11, 6.5), (12, 9.5), (16, 12.2), (24, 15.2), (34, 17.6),
               (44, 19.0), (52, 19.5), (56, 19.5), (57, 19.0)]
MUG_BODY = (0.672, 0.462, 0.147)


def mug(scene, work):
    """The footed mug: bowl, stem and foot in one turned piece and a loop handle on the left,
    glazed beige with its lettering across the bowl."""
    half_width, height = 19.5, 57
    dress = dresses.dress("Mug", 2 * half_width, height, work / "Mug-dress.png")
    material = dressed_material("Glaze", glaze(MUG_BODY), dress, half_width, height, True)
    body = revolve("Mug", MUG_PROFILE)
    body.location = (MUG_AXIS, 0, 0)
    body.data.materials.append(material)
    plain, tree, output = new_material("PlainGlaze")
    tree.links.new(glaze(MUG_BODY)(tree).outputs[0], output.inputs["Surface"])
    loop = [(16.5 + 14 * math.cos(2 * math.pi * k / 96), 0,
             37 + 11.5 * math.sin(2 * math.pi * k / 96)) for k in range(96)]
    handle = tube("Handle", loop, 2.8)
    handle.data.materials.append(plain)
    for obj in (body, handle):
        scene.collection.objects.link(obj)


def render_mug(name, out, work):
    scene = reset_scene(samples=16, exposure=0.55)
    mug(scene, work)
    studio(scene, (30, 30), reach=45, key=5.0)
    if name == "Mug":
        orthographic_camera(scene, 55, 57)
        render(scene, out / "Mug.png", 55 * SUPERSAMPLING, 57 * SUPERSAMPLING)
    else:  # the icon: the whole mug filling a square, 8x the image it is made for
        orthographic_camera(scene, 58, 58, centre=(27.6, 28.5), scale=58)
        size = ICON_RENDER_SIZES[name] * SUPERSAMPLING
        render(scene, out / f"{name}.png", size, size)


# --- The OK bottle ----------------------------------------------------------------------

# From the rounded foot at the right edge through the body and the shoulder to the neck
# with its lip at column 3.
OK_PROFILE = [(0, 24), (0.6, 26.5), (1.8, 28.3), (3.5, 29.2), (5, 29.5), (58, 29.5),
              (64, 28.6), (70, 25.5), (75, 20.5), (79, 15.5), (82, 12.5), (85, 11.2),
              (98, 11), (98.5, 12.6), (102.4, 12.6), (103, 11.5)]


def ok_bottle(scene, work):
    """A dark-blue bottle lying on its side, neck to the left, filling the picture from
    column 3 to its right edge and from row 4 to row 62 with its body, its shoulder and
    neck narrowing to the left."""
    from PIL import Image
    picture_dress = dresses.dress("OkBottle", 103, 59, work / "OkBottle-picture.png")
    dress = work / "OkBottle-dress.png"
    Image.open(picture_dress).transpose(Image.Transpose.ROTATE_270).save(dress)
    material = dressed_material("BlueGlass", glass((0.12, 0.2, 0.32), ribs=(53, 0, 2.6)),
                                dress, 29.5 - 0.001, 103, True)
    body = revolve("OkBottle", [(z, w - 0.001) for z, w in OK_PROFILE])
    body.rotation_euler = (0, -math.pi / 2, 0)
    body.location = (106, 0, 33.5)
    body.data.materials.append(material)
    scene.collection.objects.link(body)


def render_ok_bottle(name, out, work):
    scene = reset_scene(samples=16)
    ok_bottle(scene, work)
    orthographic_camera(scene, 106, 67)
    studio(scene, (53, 33.5), reach=70, key=5.0, back=2.0)
    # Long strips above and below in front, whose reflections run along the lying glass.
    panel(scene, "StripTop", (53, -140, 150), (260, 18), 22.0, (53, 0, 33.5))
    panel(scene, "StripLow", (53, -140, -80), (260, 14), 12.0, (53, 0, 33.5))
    render(scene, out / "OkBottle.png", 106 * SUPERSAMPLING, 67 * SUPERSAMPLING)


# --- The product photograph -------------------------------------------------------------

def box(name, centre, size, material):
    bpy.ops.mesh.primitive_cube_add(location=centre)
    obj = bpy.context.active_object
    obj.name = name
    obj.scale = (size[0] / 2, size[1] / 2, size[2] / 2)
    obj.data.materials.append(material)
    return obj


def tin(scene, name, place, radius, height, work):
    """A round gift tin in the bottles' gold and blue dress."""
    dress = work / "Tin-dress.png"
    if not dress.exists():
        # Drawn at bottle scale: the picture's size in units only sets its resolution.
        dresses.dress("Bottle1", 2 * radius * 60, height * 1.8 * 60, dress)
    material = dressed_material(name, glaze((0.7, 0.5, 0.1), 0.25), dress, radius,
                                height * 1.8, True)
    obj = revolve(name, [(0, radius * 0.97), (0.02, radius), (height - 0.02, radius),
                         (height, radius * 0.97)])
    obj.location = place
    obj.data.materials.append(material)
    scene.collection.objects.link(obj)


def gift_box(scene, work):
    """An open-fronted gift box holding a bottle and a shot glass."""
    blue = plain_material("BoxBlue", (0.02, 0.04, 0.2), 0.5)
    gold = plain_material("BoxGold", (0.75, 0.5, 0.1), 0.3)
    x, y = -1.7, -0.2
    box("BoxBack", (x, y + 0.42, 0.75), (1.4, 0.06, 1.5), blue)
    box("BoxLeft", (x - 0.67, y, 0.75), (0.06, 0.9, 1.5), blue)
    box("BoxRight", (x + 0.67, y, 0.75), (0.06, 0.9, 1.5), blue)
    box("BoxBase", (x, y, 0.04), (1.4, 0.9, 0.08), gold)
    bottle(scene, "Bottle1", work, place=(x - 0.2, y, 0.08), scale=1.6 / 87)
    shot = revolve("ShotGlass", [(0, 0.12), (0.03, 0.16), (0.36, 0.19)])
    shot.location = (x + 0.38, y - 0.1, 0.08)
    material, tree, output = new_material("ShotGlass")
    tree.links.new(glass((0.95, 0.97, 0.95))(tree).outputs[0], output.inputs["Surface"])
    shot.data.materials.append(material)
    scene.collection.objects.link(shot)


def miniature_case(scene, work):
    """A low tray of eight miniature bottles."""
    tray = plain_material("Tray", (0.5, 0.32, 0.12), 0.45)
    x, y = 0.2, -1.5
    box("Tray", (x, y, 0.08), (2.0, 0.9, 0.16), tray)
    for row in range(2):
        for column in range(4):
            bottle(scene, "Bottle1", work,
                   place=(x - 0.72 + 0.48 * column, y - 0.2 + 0.4 * row, 0.16), scale=0.6 / 87)


def render_photo(name, out, work):
    """The product family on white: bottles from miniature to large, tins, a gift box and a
    case of miniatures, their shadows caught on the white ground; "AboutPhoto@2x" is the
    same photograph at twice the width and height."""
    scene = reset_scene(samples=128, exact_edges=False)
    for i, (x, y, height) in enumerate(((3.3, 0.6, 3.3), (4.4, 1.4, 2.8), (2.35, 0.1, 2.4),
                                        (1.45, -0.5, 1.6), (4.1, -0.8, 1.2))):
        bottle(scene, "Bottle1", work, place=(x, y, 0), scale=height / 87)
    tin(scene, "TinTall", (0.4, 0.7, 0), 0.45, 1.9, work)
    tin(scene, "TinShort", (-0.5, 1.2, 0), 0.4, 1.5, work)
    gift_box(scene, work)
    miniature_case(scene, work)

    bpy.ops.mesh.primitive_plane_add(size=60, location=(0, 0, 0))
    floor = bpy.context.active_object
    floor.is_shadow_catcher = True

    data = bpy.data.cameras.new("Camera")
    data.lens = 55
    camera = bpy.data.objects.new("Camera", data)
    camera.location = (1.1, -11, 3.4)
    camera.rotation_euler = (Vector((1.1, 0, 1.3)) - camera.location).to_track_quat(
        "-Z", "Y").to_euler()
    scene.collection.objects.link(camera)
    scene.camera = camera
    scene.world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.3, 0.3, 0.3, 1)
    studio(scene, (1.2, 1.5), reach=4, key=4.0, back=2.0, rims=3.0)
    sun = bpy.data.lights.new("Sun", "SUN")
    sun.energy = 2.5
    sun.angle = 0.5
    sun_object = bpy.data.objects.new("Sun", sun)
    sun_object.rotation_euler = (math.radians(40), math.radians(-25), 0)
    scene.collection.objects.link(sun_object)
    scale = 2 if name.endswith("@2x") else 1
    render(scene, out / f"{name}.png", 642 * scale, 432 * scale)


# The icon image each render of the icon's mug is made for at 8 render pixels to one: the
# largest of the window icon's and the desktop's, and the page's 192 px one, whose render
# also makes its 512 px image at 3 to one.
ICON_RENDER_SIZES = {"IconMug": 48, "LargeIconMug": 256, "WebIconMug": 192}

RENDERERS = {**{name: render_bottle for name in BOTTLES}, "Mug": render_mug,
             **{name: render_mug for name in ICON_RENDER_SIZES}, "OkBottle": render_ok_bottle,
             "AboutPhoto": render_photo, "AboutPhoto@2x": render_photo}


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    out = Path(args[0])
    work = out / "dresses"
    work.mkdir(parents=True, exist_ok=True)
    for name in args[1:] or RENDERERS:
        RENDERERS[name](name, out, work)


if __name__ == "__main__":
    main()
