"""The four pieces of music, as loops whose last notes ring on into their first.

Scores are in numbered notation, one word to a half beat: a note (see `pitch`), "-" to hold it, "." to rest, and "|"
between bars. A voice that is shorter than the piece is repeated.
"""
import functools

import numpy as np

from sounds.instruments import D4, SAMPLE_RATE, block, chime, drum, flute, in_hall, levelled, lute, mix, pitch, zither

PEAK = 0.36


def _beaten(instrument):
    """Percussion rings for its own time, whatever the length of the note."""
    return lambda frequency, seconds: instrument(frequency)


# A piece is its beats a minute, its key and its voices: (instrument, gain, place from left 0 to right 1, score).
PIECES = {
    "background.mp3": (76, D4, (
        (flute, 0.62, 0.42, """
            3' - - 5' 6' - 5' 3' | 2' - 3' 2' 1' - - - | 6 - 1' 2' 3' - 5' 3' | 2' - - - - - . . |
            3' - - 5' 6' - 1'' 6' | 5' - 6' 5' 3' - - - | 2' - 3' 5' 2' - 1' 6 | 1' - - - - - . . |
            6' - - 1'' 2'' - 1'' 6' | 5' - 3' 5' 6' - - - | 5' - 6' 5' 3' - 2' 1' | 2' - - 3' 5 - . . |
            6 - 1' 2' 3' - 5' 6' | 5' - 3' 2' 3' - - - | 2' - 3' 2' 6 - 5 6 | 1' - - - - - . ."""),
        (zither, 0.42, 0.66, """
            1, 5, 1 2 3 - 1 - | 6,, 3, 6, 1 3 - 1 - | 6,, 3, 6, 1 2 - 6, - | 5,, 2, 5, 6, 2 3 5 - |
            1, 5, 1 2 3 - 1 - | 3, 5, 1 3 5 - 3 - | 2, 6, 2 3 5,, 2, 5, - | 1, 5, 1 2 3 5 1' -"""))),
    "backgrounds.mp3": (62, D4 * 2 ** (-2 / 12), (
        (zither, 0.8, 0.45, """
            6 - - 1' 2' - 3' - | 5' 3' 2' 1' 6 - - - | 5 - 6 1' 6 - 5 3 | 2 - 3 5 3 - - - |
            6 - - 1' 2' - 3' 5' | 6' - 5' 3' 2' - - - | 3' - 2' 1' 5 - 1' 5 | 6 - - - - - . ."""),
        (zither, 0.45, 0.3, "6,, - 3, - 6, - - - | 1, - 5, - 3, - - - | 5,, - 2, - 5, - - - | 2, - 6, - 6,, - 3, -"),
        (flute, 0.24, 0.7, "3 - - - - - - - | . . . . 3 - 2 - | 1 - - - - - - - | . . . . 6, - - -"))),
    "battle.mp3": (138, D4, (
        (lute, 0.85, 0.4, """
            6 . 6 1' 2' . 1' 6 | 3' - - - 2' 3' 2' 1' | 6 . 6 1' 2' . 3' 5' | 3' - - - - - . . |
            6' . 6' 5' 3' . 5' 3' | 2' - - - 1' 2' 3' 1' | 6 . 5 6 1' . 2' 5 | 6 - - - - - . . |
            3' 3' 5' 3' 6' - - - | 5' 5' 6' 5' 3' - - - | 2' 2' 3' 2' 1' 2' 3' 5' | 3' - - - - - . . |
            6' . 1'' 6' 5' . 6' 5' | 3' . 5' 3' 2' . 3' 2' | 1' 6 1' 2' 3' 2' 1' 5 | 6 - - - - - . ."""),
        (zither, 0.45, 0.68,
         "6,, . 6, 6,, 3, . 6, . | 6,, . 6, 6,, 3, . 5, . | 2, . 2 2, 6, . 5, . | 6,, . 3, 6,, 6, 5, 3, 5,,"),
        (_beaten(drum), 0.75, 0.5, "1,, . . 1,, 3,, . 1,, . | 1,, . . 1,, 3,, . 5,, 5,,"),
        (_beaten(block), 0.2, 0.8, ". . 5' . . . 5' 2'"))),
    "qijubackground.mp3": (96, D4 * 2 ** (5 / 12), (
        (zither, 0.7, 0.4, """
            5 . 3 5 6 . 5 . | 3 2 1 2 3 - - . | 2 . 2 3 5 . 3 . | 2 1 6, 1 5, - - . |
            5 . 3 5 6 . 1' . | 6 5 3 5 6 - - . | 5 6 5 3 2 . 3 2 | 1 - - - . . . . |
            6 - 1' 6 5 - 3 - | 2 3 5 6 3 - - . | 2 - 3 2 1 - 6, - | 5, 6, 1 2 1 - - ."""),
        (zither, 0.36, 0.62,
         "1, . 5, . 1, . 5, . | 6,, . 3, . 6,, . 3, . | 2, . 6, . 5,, . 2, . | 1, . 5, . 1, . 5,, ."),
        (chime, 0.16, 0.8, ". . . . . . . . | . . . . . 5' 6' 1''"),
        (_beaten(block), 0.12, 0.25, ". . 1' . . . 1' 5"))),
}


def _steps(score):
    return score.replace("|", " ").split()


def _play(instrument, steps, step_seconds, key):
    instrument = functools.cache(instrument)
    notes = []
    for at, step in enumerate(steps):
        if step not in "-.":
            held = next((count for count, later in enumerate(steps[at + 1:]) if later != "-"), len(steps) - at - 1)
            stress = 1 if at % 4 == 0 else 0.8
            notes.append((at * step_seconds, stress, instrument(pitch(step, key), (held + 1) * step_seconds)))
    return mix(*notes)


def _wrapped(sound, length):
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def piece(name):
    tempo, key, voices = PIECES[name]
    step_count = max(len(_steps(score)) for *_, score in voices)
    length = round(step_count * 30 / tempo) * SAMPLE_RATE  # Whole seconds keep the transforms of the echo quick.
    channels = np.zeros((2, length))
    for instrument, gain, place, score in voices:
        steps = _steps(score) * (step_count // len(_steps(score)))
        voice = _wrapped(_play(instrument, steps, length / SAMPLE_RATE / step_count, key), length)
        channels += gain * np.outer(np.sqrt((1 - place, place)), voice)
    return levelled(np.column_stack([in_hall(channel, 2.2, 0.42, seed) for seed, channel in enumerate(channels)]), PEAK)


def declare(catalog):
    for name in PIECES:
        catalog.sound(f"sound/{name}", piece, name)
