"""The sound effects. Each is its loudness and the parts of its mix: (start in seconds, gain, sound)."""
import numpy as np

from sounds.instruments import (SAMPLE_RATE, blade, block, bubble, chime, crack, drum, flute, gong, in_hall, levelled,
                                mix, pitch, run, swish, zither)

ECHO_SECONDS = 0.4

CUES = {
    # The interface.
    "button.mp3": (0.35, lambda: [(0, 1, block(880))]),
    "close.mp3": (0.3, lambda: [(0, 1, block(700)), (0.06, 0.8, block(520))]),
    "boperation.mp3": (0.35, lambda: [(0, 1, block(1100)), (0, 0.6, zither(pitch("5"), 0))]),
    "changescene.mp3": (0.22, lambda: [(0, 1, swish(0.3, 700, 2600))]),
    "message.mp3": (0.35, lambda: [(0, 1, run(chime, "5' 1''", 0.11))]),
    "operationsuccess.mp3": (0.45, lambda: [(0, 1, run(zither, "3 5 1'", 0.08))]),
    "operationlose.mp3": (0.4, lambda: [(0, 1, run(zither, "1 6,", 0.13)), (0.13, 0.4, drum(110, 0.2))]),
    "openbox.mp3": (0.5, lambda: [(0, 1, block(330)), (0.08, 0.8, block(440)),
                                  (0.16, 0.6, run(chime, "1' 3' 5' 6' 1''", 0.06))]),
    "baoxiangdiaoluo.wav": (0.5, lambda: [(0, 1, drum(120, 0.25)), (0.14, 0.5, block(300)),
                                          (0.16, 0.35, run(chime, "3'' 6'' 5''", 0.05))]),
    "upgrade.mp3": (0.6, lambda: [(0, 0.7, run(zither, "5, 6, 1 2 3 5 6 1'", 0.055)), (0.42, 0.6, gong(147, 1.4)),
                                  (0.45, 0.5, run(chime, "1' 5' 1''", 0.1))]),
    # A fight begins and ends.
    "battles.mp3": (0.7, lambda: [*((at, 0.6 + at / 2, drum(78)) for at in (0, 0.24, 0.42, 0.54, 0.66)),
                                  (0.66, 1, gong(110, 1.6))]),
    "win.mp3": (0.65, lambda: [(0, 0.6, run(zither, "1 2 3 5 6", 0.07)), (0.35, 0.8, flute(pitch("5'"), 0.2)),
                               (0.55, 0.8, flute(pitch("6'"), 0.2)), (0.75, 0.9, flute(pitch("1''"), 0.9)),
                               (0.75, 0.8, drum(90)),
                               (0.75, 0.7, gong(147))]),
    "lose.mp3": (0.5, lambda: [(0, 0.8, run(zither, "3 2 1 6,", 0.3)), (0.9, 0.5, flute(pitch("6,"), 1)),
                               (0.9, 0.6, gong(62))]),
    # Blows: any, then sword, staff, palm, sabre and hidden weapons.
    "attack.mp3": (0.45, lambda: [(0, 1, swish(0.2, 600, 3500))]),
    "harm.mp3": (0.55, lambda: [(0, 1, drum(105, 0.25)), (0, 0.7, crack(1400))]),
    "jianshouji.wav": (0.5, lambda: [(0, 0.8, swish(0.08, 3000, 7000)), (0.04, 1, blade(2300))]),
    "gunshouji.wav": (0.6, lambda: [(0, 0.4, swish(0.08, 300, 900)), (0.04, 1, block(340)),
                                    (0.04, 0.8, drum(130, 0.25))]),
    "zhangshouji.wav": (0.65, lambda: [(0, 1, drum(72)), (0, 0.8, crack(800, 0.1)),
                                       (0.03, 0.4, swish(0.25, 700, 200))]),
    "daoshouji.wav": (0.58, lambda: [(0, 1, swish(0.11, 3500, 900)), (0.06, 0.8, blade(1150)),
                                     (0.06, 0.7, drum(100, 0.2))]),
    "qimenshouji.wav": (0.45, lambda: [(i * 0.06, 1, mix((0, 0.6, blade(3000 + i * 350, 0.2)), (0, 1, block(900))))
                                       for i in range(3)]),
    "gedangshanbi.mp3": (0.5, lambda: [(0, 1, blade(1600, 0.35)), (0.04, 0.7, swish(0.22, 2800, 700))]),
    # Skills: cast, hit, rally, heal, mend, weaken and poison.
    "shifangjineng.wav": (0.5, lambda: [(0, 1, swish(0.4, 300, 4000)), (0.12, 0.35, run(zither, "6, 2 3 6", 0.05))]),
    "jinengatc.mp3": (0.7, lambda: [(0, 1, drum(62, 0.7)), (0, 0.9, crack(1000, 0.5)), (0, 0.4, gong(180, 0.8))]),
    "tigaogongji.wav": (0.5, lambda: [(0, 0.8, drum(98)), (0.12, 0.9, drum(130)),
                                      (0.1, 0.6, run(zither, "6, 3 6", 0.07))]),
    "huixue.wav": (0.4, lambda: [(0, 1, run(chime, "1' 2' 3' 5' 6'", 0.07))]),
    "buxie.mp3": (0.4, lambda: [(0, 0.8, flute(pitch("5'"), 0.35)), (0.1, 0.8, run(chime, "3' 5' 1''", 0.09))]),
    "xueruo.mp3": (0.4, lambda: [(0, 0.7, swish(0.45, 1800, 250)), (0, 0.6, run(zither, "3 1 6, 3,", 0.08))]),
    "zhongdu.wav": (0.4, lambda: [(0, 0.3, swish(0.5, 5000, 2500)),
                                  *((i * 0.07, 1, bubble(240 + i * 130 % 290)) for i in range(6))]),
    # The chess board: a match, the firecracker and the shovel.
    "xiaochu.mp3": (0.4, lambda: [(0, 0.8, bubble(620)), (0.02, 0.7, run(chime, "5' 2''", 0.05))]),
    "baozhu.mp3": (0.6, lambda: [(0, 0.8, drum(85)), *((at, 1 - at, crack(1800 + at * 3000, 0.1))
                                                       for at in (0, 0.07, 0.11, 0.2, 0.24, 0.34))]),
    "chanzi.mp3": (0.45, lambda: [(0, 0.5, blade(850, 0.15)), (0.02, 1, swish(0.2, 2600, 1100)),
                                  (0.18, 0.6, drum(140, 0.15))]),
}


def cue(name):
    peak, parts = CUES[name]
    padded = np.pad(mix(*parts()), (0, int(ECHO_SECONDS * SAMPLE_RATE)))
    return levelled(in_hall(padded, ECHO_SECONDS, 0.16), peak)


def declare(catalog):
    for name in CUES:
        catalog.sound(f"sound/{name}", cue, name)
