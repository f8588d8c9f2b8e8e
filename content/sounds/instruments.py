"""A small band of synthesised instruments, and the desk on which they are mixed. A sound is an array of samples."""
import numpy as np

from baker.media import SAMPLE_RATE

# The pentatonic scale in numbered notation: semitones above the key note.
DEGREES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
D4 = 293.66


def pitch(note, key=D4):
    """The frequency of a note such as "5": each apostrophe raises it by an octave and each comma lowers it."""
    return key * 2 ** (DEGREES[note[0]] / 12 + note.count("'") - note.count(","))


def _clock(seconds):
    return np.arange(int(seconds * SAMPLE_RATE)) / SAMPLE_RATE


def _edges(t, attack, release):
    return np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)


def _phase(frequencies):
    return np.cumsum(frequencies) * (2 * np.pi / SAMPLE_RATE)


def _ringing(t, phase, partials):
    """Partials are (multiple of the pitch, strength, seconds in which it dies to a third)."""
    return sum(strength * np.sin(multiple * phase) * np.exp(-t / decay) for multiple, strength, decay in partials)


def hiss(seconds, centre, octaves=1.0):
    """Noise in a band around a frequency."""
    count = int(seconds * SAMPLE_RATE)
    spectrum = np.fft.rfft(np.random.default_rng(int(centre)).standard_normal(count))
    distance = np.log2(np.fft.rfftfreq(count, 1 / SAMPLE_RATE) / centre + 1e-6) / octaves
    band = np.fft.irfft(spectrum * np.exp(-distance ** 2), count)
    return band / np.abs(band).max()


def zither(frequency, seconds=1.2):
    """A plucked silk string, which the left hand sets trembling as it fades."""
    t = _clock(seconds + 0.6)
    tremble = 0.005 * np.sin(2 * np.pi * 5 * t) * np.clip(t - 0.3, 0, 0.5) * 2
    partials = [(n * (1 + 0.0002 * n * n), abs(np.sin(n * 0.55)) / n ** 1.15, 0.8 / n ** 0.7)
                for n in range(1, 11) if n * frequency < 12000]
    return _ringing(t, _phase(frequency * (1 + tremble + 0.006 * np.exp(-t * 40))),
                    partials) * _edges(t, 0.002, 0.4) * 0.7


def lute(frequency, seconds=0.3):
    """A bright string that is plucked again and again to hold a long note."""
    t = _clock(0.45)
    partials = [(n, 1 / n ** 0.85, 0.2 / n ** 0.5) for n in range(1, 12) if n * frequency < 12000]
    pluck = _ringing(t, 2 * np.pi * frequency * t, partials) * _edges(t, 0.0015, 0.1) * 0.4
    repeats = np.arange(0.08, seconds - 0.08, 0.08) if seconds > 0.5 else ()
    return mix((0, 1, pluck), *((at, 0.36 + 0.1 * (i % 2), pluck) for i, at in enumerate(repeats)))


def flute(frequency, seconds=1.0):
    t = _clock(seconds + 0.08)
    vibrato = 0.007 * np.sin(2 * np.pi * 5.2 * t) * np.clip(t * 2 - 0.4, 0, 1)
    phase = _phase(frequency * (1 + vibrato - 0.025 * np.exp(-t * 30)))
    voice = np.sin(phase) + 0.26 * np.sin(2 * phase) + 0.11 * np.sin(3 * phase) + 0.03 * np.sin(5 * phase)
    breath = hiss(seconds + 0.08, frequency * 3, 0.7) * (0.07 + 0.3 * np.exp(-t * 18))
    return (voice + breath) * _edges(t, 0.06, 0.16) * (1 - 0.25 * t / t[-1]) * 0.5


def chime(frequency, seconds=0.5):
    t = _clock(seconds + 0.4)
    return _ringing(t, 2 * np.pi * frequency * t, ((1, 0.7, 0.3), (2.76, 0.2, 0.12),
                                                   (5.4, 0.07, 0.05))) * _edges(t, 0.001, 0.3)


def blade(frequency, seconds=0.5):
    """Steel on steel."""
    t = _clock(seconds)
    partials = ((1, 0.4, 0.14), (1.47, 0.3, 0.11), (2.09, 0.25, 0.09), (2.56, 0.2, 0.07), (3.7, 0.12, 0.04))
    return (_ringing(t, 2 * np.pi * frequency * t,
                     partials) + hiss(seconds, 5000) * np.exp(-t * 70)) * _edges(t, 0.0005, 0.1)


def gong(frequency, seconds=2.0):
    t = _clock(seconds)
    partials = [(multiple, 0.4 / multiple ** 0.7, seconds / 3 / multiple ** 0.4)
                for multiple in (1, 1.02, 1.52, 2.03, 2.47, 3.18, 4.1, 5.43, 6.8)]
    wash = 0.15 * hiss(seconds, 2400) * np.exp(-t * 4)
    return (_ringing(t, _phase(frequency * (1 + 0.04 * np.exp(-t * 4))),
                     partials) + wash) * _edges(t, 0.004, seconds / 3) * 0.6


def drum(frequency, seconds=0.45):
    t = _clock(seconds)
    skin = _ringing(t, _phase(frequency * (1 + 0.9 * np.exp(-t * 38))),
                    ((1, 0.8, seconds / 4), (1.6, 0.3, 0.05), (2.3, 0.2, 0.03)))
    return (skin + 0.4 * hiss(seconds, 900) * np.exp(-t * 70)) * _edges(t, 0.001, 0.08)


def block(frequency, seconds=0.14):
    """A hollow block of wood."""
    t = _clock(seconds)
    return _ringing(t, 2 * np.pi * frequency * t, ((1, 0.8, 0.022), (1.83, 0.3, 0.012),
                                                   (3.1, 0.15, 0.006))) * _edges(t, 0.0005, 0.03)


def swish(seconds, start, end):
    """Rushing air whose pitch sweeps between two frequencies."""
    along = _clock(seconds) / seconds
    bands = sum(hiss(seconds, centre, 0.5) * np.exp(-((along - i / 5) * 5) ** 2)
                for i, centre in enumerate(np.geomspace(start, end, 6)))
    return bands * np.sin(np.pi * along ** 1.3) ** 2


def crack(centre, seconds=0.16):
    t = _clock(seconds)
    return hiss(seconds, centre, 1.8) * np.exp(-t * 6 / seconds) * _edges(t, 0.0005, 0.02)


def bubble(frequency, seconds=0.12):
    t = _clock(seconds)
    return np.sin(_phase(frequency * (1 + t * 9))) * np.exp(-t * 30) * _edges(t, 0.004, 0.03)


def mix(*parts):
    """Lays sounds over each other. A part is (start in seconds, gain, sound)."""
    starts = [round(start * SAMPLE_RATE) for start, _, _ in parts]
    out = np.zeros(max(start + len(sound) for start, (_, _, sound) in zip(starts, parts)))
    for start, (_, gain, sound) in zip(starts, parts):
        out[start:start + len(sound)] += gain * sound
    return out


def run(instrument, notes, gap, key=D4):
    """Notes at even intervals."""
    return mix(*((i * gap, 1, instrument(pitch(note, key), 0.4)) for i, note in enumerate(notes.split())))


def in_hall(sound, seconds, wetness, seed=0):
    """Adds an echo that wraps round from the end to the start, as a loop needs; pad any other sound first."""
    t = _clock(seconds)
    echo = np.convolve(np.random.default_rng(seed).standard_normal(len(t)), np.hanning(12),
                       "same") * np.exp(-6 * t / seconds) * (t > 0.02)
    echo *= wetness / np.linalg.norm(echo)
    return sound + np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(echo, len(sound)), len(sound))


def levelled(sound, peak):
    return sound * (peak / np.abs(sound).max())
