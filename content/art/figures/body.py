"""A whole figure, about 100 units tall, standing on the origin. It faces right, and the wind blows from there."""
from typing import NamedTuple

from art import scenery
from art.figures import head, props
from art.ink import (GOLD, INK, JADE, SILVER, VERMILION, WHITE, WOOD, box, darker, lighter, loop, mix, oval, patch,
                     placed, polar, polygon, rgb, solid, spline, stroke, swath)

LINEN, BOOT = rgb("f6f1e4"), rgb("2a2630")
SHOULDERS = {"child": 7.2, "slim": 9, "elder": 8.8, "burly": 12}
WAIST_HEIGHT, HEAD_ABOVE_WAIST = 57, 33


class Pose(NamedTuple):
    """Each arm is (elbow, hand), measured from the waist. Left and right are the viewer's."""
    left: tuple
    right: tuple
    grip: str
    aim: float
    lean: float = 0
    stride: float = 6
    behind: bool = False


POSES = {
    "rest": Pose(((-16, -10), (-17, -1)), ((14, -8), (5, -12)), "left", 140, -2),
    "guard": Pose(((-14, -8), (-3, -12)), ((15, -8), (22, -16)), "right", -80, 0, 8),
    "raise": Pose(((-21, -27), (-20, -43)), ((19, -15), (30, -19)), "left", -17, -4, 14, True),
    "thrust": Pose(((-20, -17), (-30, -24)), ((16, -11), (22, -20)), "right", -66, 7, 16),
    "brandish": Pose(((-15, -7), (-21, -15)), ((18, -10), (9, -1)), "left", -88, -3, 9),
    "plant": Pose(((-18, -10), (-9, -1)), ((16, -9), (25, -12)), "right", -88, -1, 9),
    "cross": Pose(((-16, -9), (-9, -2)), ((17, -7), (13, -13)), "left", -27, 4, 14),
    "sweep": Pose(((-17, -10), (-24, -6)), ((18, -11), (27, -19)), "left", -88, 8, 17),
    "offer": Pose(((-14, -8), (-4, -5)), ((14, -8), (23, -13)), "right", -62, -2, 5),
    "push": Pose(((-19, -12), (-10, -5)), ((18, -14), (26, -19)), "right", -70, 6, 16),
    "crane": Pose(((-20, -25), (-22, -39)), ((15, -9), (25, -6)), "right", -45, -6, 11),
}


def head_centre(look):
    """Where the face is, for the pictures that are framed on it."""
    x, y = polar(0, -_waist_height(look), HEAD_ABOVE_WAIST, POSES[look.pose].lean - 90)
    return x + 0.6, y


def _waist_height(look):
    return WAIST_HEIGHT - POSES[look.pose].stride * 0.2 - (10 if look.build == "child" else 0)


def _shoulders(look):
    return SHOULDERS[look.build] * (0.84 if look.female else 1)


def _trim(look):
    return GOLD if look.star >= 5 else look.accent


def _fold(c, look, points, width=0.7):
    stroke(c, points, [0, width, width * 0.6, 0], darker(look.robe, 0.75), 0.55)


def _embroider(c, look, shape, spots):
    """The greater the hero, the richer the cloth."""
    if look.star < 3:
        return
    thread = GOLD if look.star >= 5 else mix(look.robe, look.accent, 0.6)
    with placed(c):
        polygon(c, shape)
        c.clip()
        for x, y in spots:
            if look.female:
                scenery.flower(c, x, y, 1.7, thread)
            else:
                scenery.cloud(c, x, y, 7, mix(look.robe, thread, 0.2), thread)


def _legs(c, look, waist, stride):
    for side in (-1, 1):
        knee, ankle = (side * (2 + stride * 0.55), -waist * 0.5), (side * (1 + stride), -4)
        solid(c, darker(look.robe, 0.55), swath([(side * 1.5, -waist), knee, (ankle[0], -13)], [6, 8.6, 7.4]))
        solid(c, BOOT, swath([(ankle[0], -16), ankle], [5.8, 4.2]),
              loop([(ankle[0] - side * 2.2, -5), (ankle[0] + side * 2, -5), (ankle[0] + side * 7, -2.4),
                    (ankle[0] + side * 6, 0),
                    (ankle[0] - side * 2.2, 0)]))
        stroke(c, [(ankle[0] - 3, -15.4), (ankle[0] + 3, -15.4)], [1.2, 1.2], _trim(look))


def _skirt(c, look, waist, stride):
    hip, hem = _shoulders(look) * 0.66, -waist * 0.42 if look.garb == "tunic" else -7
    front, back, middle = hip + 3 + stride * 0.85, -hip - 14 - stride * 0.7, (hem - waist) / 2

    def cloth(drop):
        edge = [(front, hem + drop), (front * 0.4, hem + drop + 2), (-3, hem + drop - 0.5),
                (back * 0.55, hem + drop + 1),
                (back - drop * 2, hem - 8 + drop)]
        return edge, loop([(-hip, -waist), (hip, -waist), (hip, -waist), (front * 0.7 + hip * 0.3, middle), edge[0],
                           *edge, edge[-1],
                           (back * 0.55, middle + 3)])

    solid(c, look.accent if look.female else LINEN, cloth(3.4)[1])
    edge, skirt = cloth(0)
    solid(c, look.robe, skirt)
    _embroider(c, look, skirt, [(x + y % 7, y) for x in range(-26, 20, 11) for y in range(-44, -8, 10)])
    stroke(c, [(x, y - 0.9) for x, y in edge], [1.8, 1.8, 0.8], _trim(look))
    for share in (-0.8, -0.5, -0.2, 0.45):
        _fold(c, look, [(share * hip, -waist + 3), (share * 14, middle), (share * (20 + stride * 0.6), hem - 3)])
        stroke(c, [(share * hip - 1, -waist + 3), (share * 14 - 1.4, middle),
                   (share * (20 + stride * 0.6) - 2, hem - 3)], [0, 3.4, 0], INK, 0.1)
    solid(c, LINEN if look.garb == "gown" else darker(look.robe, 0.4),
          loop([(-1.6, -waist), (4, -waist), (4, -waist), (5.4, middle), (4, hem - 3), (4, hem - 3), (-4, hem - 4),
                (-4, hem - 4), (-2, middle)]), line=0.25)


def _torso(c, look):
    wide, skin = _shoulders(look), head.skin_of(look)
    waist = wide * 0.66
    solid(c, mix(skin, WOOD, 0.18), box(0.4 - wide * 0.25, -30, wide * 0.5, 12), line=0.2)
    chest = loop([(-3, -24.4), (-wide, -21.6), (-wide, -13), (-waist, 0), (-waist, 0), (waist, 0), (waist, 0),
                  (wide + 0.4, -13),
                  (wide, -21.6), (3.6, -24.4), (3.6, -24.4), (0.8, -19), (0.8, -19)])
    solid(c, look.robe, chest, line=0.22)
    _fold(c, look, [(-wide + 2, -15), (-waist + 2, -9), (-1, -5)])
    _fold(c, look, [(wide - 1.5, -13), (waist - 1, -8), (2, -5)])
    for collar in ([(-3, -24.6), (-1, -20.4), (2.4, -16.6)], [(3.6, -24.6), (1.6, -18), (-waist + 1.4, -6)]):
        solid(c, LINEN, swath(collar, [1.4, 1.6]), line=0.18)
        solid(c, _trim(look), swath([(x + (1.3 if collar[0][0] > 0 else -1.3), y + 0.5) for x, y in collar],
                                    [1.5, 1.8]), line=0.18)
    if "stole" in look.wears:
        stole = swath([(wide - 3, -23), (1, -12), (-waist, -2)], [6, 10, 9])
        solid(c, VERMILION, stole)
        for x, y in spline([(wide - 3, -21), (1, -12), (-waist + 2, -4)], 2):
            stroke(c, [(x - 3, y - 2.6), (x + 3, y + 2.6)], [0.4, 0.4], GOLD)
    if "beads" in look.wears:
        for x, y in spline([(-4.6, -23), (-4.6, -15), (0.6, -10), (5.4, -15), (5, -23)], 3):
            solid(c, WOOD, oval(x, y, 1.3), line=0.18)


def _belt(c, look):
    waist, height = _shoulders(look) * 0.66 + 0.4, 6 if look.female else 4.4
    solid(c, look.accent, swath([(-1, -1), (-8, 9), (-19, 14), (-31, 12)], [1.6, 3.2, 1.4, 3, 0]),
          swath([(0, -1), (-3, 12), (-11, 22), (-21, 26)], [1.6, 3, 1.4, 2.6, 0]), line=0.22)
    solid(c, look.accent, box(-waist, 0.6 - height, waist * 2, height), line=0.28)
    stroke(c, [(-waist, 0.6 - height / 2), (waist, 0.6 - height / 2)], [1, 1], darker(look.accent, 0.6))
    if look.star >= 2:
        solid(c, GOLD, oval(1, 0.6 - height / 2, 2.2, 1.9), line=0.2)
    if "gourd" in look.wears:
        solid(c, rgb("d08a3c"), oval(waist + 1, 4, 2), oval(waist + 1.4, 8.4, 3.3), line=0.25)
    elif look.star >= 4:
        solid(c, VERMILION, swath([(waist - 1, 0), (waist, 9), (waist - 0.6, 16)], [0.4, 0.4, 2]), line=0.12)
        solid(c, lighter(JADE, 0.35), oval(waist, 7, 1.8), line=0.2)


def _arm_width(look):
    return _shoulders(look) * 0.42 + 2.4


def _sleeve(c, look, root, elbow, wrist):
    """A wide sleeve that hangs from the arm between `root` and the wrist."""
    thick, fall = _arm_width(look), 20 if look.garb == "gown" else 13
    if wrist[1] < elbow[1] - 10:
        tip, bulge = (elbow[0] - fall * 0.55, elbow[1] + fall * 0.6), -2.4
    else:
        tip, bulge = (wrist[0] - fall * 0.3, max(wrist[1] + fall, elbow[1] + fall * 0.55)), 2.4
    cuff = [(wrist[0], wrist[1] - 1.2), ((wrist[0] + tip[0]) / 2 + bulge, (wrist[1] + tip[1]) / 2), tip]
    drape = loop([root, elbow, cuff[0], *cuff, tip, (elbow[0] - 3.4, elbow[1] + fall * 0.5), mix(root, elbow, 0.6)])
    solid(c, look.robe, drape, *_limb([root, elbow, wrist], thick))
    _embroider(c, look, drape, [mix(elbow, tip, 0.55)])
    _fold(c, look, [elbow, (elbow[0] - 0.6, elbow[1] + fall * 0.25), mix(elbow, tip, 0.85)])
    solid(c, _trim(look), swath(cuff, [2, 2.4, 0.6]), line=0.2)


def _limb(joints, thick):
    bones = [swath([start, end], [thick, thick * 1.1, thick]) for start, end in zip(joints, joints[1:])]
    return [*bones, *(oval(*joint, thick / 2) for joint in joints[:-1])]


def _arm(c, look, side, elbow, hand):
    """The arm as far as it lies behind the chest."""
    shoulder, wrist = (side * (_shoulders(look) - 1.4), -19.2), mix(hand, elbow, 0.17)
    if look.garb == "tunic":
        solid(c, look.robe, *_limb([shoulder, elbow, mix(elbow, wrist, 0.4)], _arm_width(look)))
    else:
        _sleeve(c, look, shoulder, elbow, wrist)
    _fold(c, look, [mix(shoulder, elbow, 0.3), mix(shoulder, elbow, 0.7), mix(elbow, wrist, 0.25)])


def _forearm(c, look, elbow, hand):
    thick, wrist = _arm_width(look), mix(hand, elbow, 0.17)
    if look.garb == "tunic":
        solid(c, BOOT, swath([mix(elbow, wrist, 0.3), wrist], [thick * 0.85, thick * 0.56]), line=0.25)
        for share in (0.45, 0.7, 0.9):
            stroke(c, [mix(elbow, wrist, share), mix(elbow, wrist, share + 0.06)], [thick * (0.9 - share * 0.34)] * 2,
                   _trim(look))
    elif abs(hand[0]) < 14:
        _sleeve(c, look, mix(elbow, wrist, 0.05), elbow, wrist)


def _pelt(c):
    collar = spline([(-8, -22.6), (-4, -22), (0.8, -18.4), (5, -22), (8.6, -22.6)], 3)
    solid(c, LINEN, *[swath([(x, y), polar(x, y, 4.2, turn - x * 6)], [3.6, 3, 0])
                      for x, y in collar for turn in (20, 90, 160, 270)], line=0.14)


def _armour(c, look):
    for side in (-1, 1):
        for plate in (2, 1, 0):
            with placed(c, side * (_shoulders(look) - 1 + plate * 1.5), plate * 2 - 20.6, turn=side * 32):
                solid(c, GOLD if look.star >= 4 else darker(SILVER, 0.25),
                      loop([(-4.6, 1), (-3, -2.6), (3, -2.6), (5, 1), (0, 2)]), line=0.25)


def _hand(c, look, side, spot, fist):
    with placed(c, *spot, 1 if look.female else 1.15, mirror=side < 0):
        if fist:
            solid(c, head.skin_of(look), oval(0, 0, 2.2, 2), line=0.2)
            for finger in (-0.8, 0.2, 1.1):
                stroke(c, [(0.3, finger), (2, finger)], [0.1, 0.3], WOOD)
        else:
            fingers = [swath([(finger * 0.75, -0.6), (finger * 1.05 + 0.9, -4.8 + abs(finger) * 0.6)], [1.1, 1, 0.6])
                       for finger in (-1, 0, 1, 1.9)]
            solid(c, head.skin_of(look), oval(0.2, 0, 1.8, 2), swath([(-1, 0.6), (-2.8, -1.8)], [1.4, 0.7]),
                  *fingers, line=0.17)


def _prop(c, look, pose):
    prop = props.BY_NAME[look.prop]
    with placed(c, *getattr(pose, pose.grip)[1], turn=-pose.lean if prop in props.UPRIGHT else pose.aim):
        prop(c, look)


def _streamers(c, look):
    """What flies behind the back."""
    if "cape" in look.wears:
        edge = [(-47, 16), (-37, 22), (-39, 34), (-24, 35), (-17, 44), (4, 38)]
        solid(c, darker(look.accent, 0.25), loop([(7, -24), (-8, -24), (-20, -12), (-33, 6), edge[0], *edge, (10, 0)]))
        for x, y in edge[1:4]:
            stroke(c, [(-8, -18), (x * 0.55, y * 0.25), (x, y - 1)], [0, 2.4, 0], INK, 0.3)
    if "silk" in look.wears:
        flight = [(-44, 20), (-30, 24), (-29, 4), (-17, -8), (-24, -32), (-8, -51), (14, -48), (22, -28), (16, -8),
                  (29, 8), (24, 26), (33, 38)]
        stroke(c, flight, [0, 4, 1, 4.6, 1.2, 4, 1, 4, 1.4, 4, 0], lighter(look.accent, 0.3), 0.9)
        stroke(c, flight, [0, 0.5, 0.5, 0], WHITE, 0.7)


def draw(c, look):
    pose, waist = POSES[look.pose], _waist_height(look)
    head_scale = 0.68 if look.build == "child" else 0.62
    with placed(c, 0, -waist, turn=pose.lean):
        _streamers(c, look)
        with placed(c, 0.6, -HEAD_ABOVE_WAIST, head_scale, -pose.lean):
            head.draw_behind(c, look)
        if pose.behind:
            _prop(c, look, pose)
    _legs(c, look, waist, pose.stride)
    _skirt(c, look, waist + 1, pose.stride)
    with placed(c, 0, -waist, turn=pose.lean):
        for side, arm in ((1, pose.right), (-1, pose.left)):
            _arm(c, look, side, *arm)
        _torso(c, look)
        _belt(c, look)
        if "armour" in look.wears:
            _armour(c, look)
        if "pelt" in look.wears:
            _pelt(c)
        for arm in (pose.right, pose.left):
            _forearm(c, look, *arm)
        patch(c, [(-2, -27), (3, -27), (2.4, -24.2), (-1.4, -24.4)], WOOD, 0.25)
        with placed(c, 0.6, -HEAD_ABOVE_WAIST, head_scale, -pose.lean * 0.6):
            head.draw(c, look)
        if not pose.behind:
            _prop(c, look, pose)
        for side, name in ((-1, "left"), (1, "right")):
            spot = getattr(pose, name)[1]
            _hand(c, look, side, spot, fist=(name == pose.grip and look.prop != "force") or spot[1] > -6)
