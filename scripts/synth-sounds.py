#!/usr/bin/env python3
"""Synthesises the game's music loop and sound effects into content/Audio.

Everything is made here from sine, saw and noise tones, so the sounds are ours to ship. The effects are
written as 16-bit mono WAV at 22050 Hz; the music as OGG Vorbis through sox when it is installed
(apt-get install sox), else as WAV. Run it again after changing a sound and commit the files:

    python3 scripts/synth-sounds.py
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Audio")

NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note):
    """'A4' is 440 Hz; a sharp is written 'F#4'."""
    name, octave = note[:-1], int(note[-1])
    semitones = NOTE_INDEX[name[0]] + (1 if name.endswith("#") else 0) + 12 * (octave - 4)
    return 440.0 * 2.0 ** (semitones / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, start_seconds, gain=1.0):
    start = int(start_seconds * RATE)
    for i, value in enumerate(sound):
        j = (start + i) % len(into)  # wraps, so a loop's last notes ring into its start
        into[j] += value * gain


def bell(freq, seconds, decay=6.0):
    """A soft struck tone: a sine with two quiet harmonics and an exponential fade."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.005)
        envelope = attack * math.exp(-decay * t)
        value = (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t) +
                 0.1 * math.sin(6 * math.pi * freq * t))
        out.append(value * envelope)
    return out


def pluck(freq, seconds, decay=9.0):
    """A rounder, shorter tone for the waltz's chords."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.01)
        envelope = attack * math.exp(-decay * t)
        out.append((math.sin(2 * math.pi * freq * t) + 0.2 * math.sin(6 * math.pi * freq * t)) * envelope)
    return out


def brass(freq_from, freq_to, seconds):
    """A muted trombone-like slide: a band-limited saw gliding between two pitches, with vibrato."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = freq_from + (freq_to - freq_from) * min(1.0, t / (seconds * 0.8))
        f *= 1.0 + 0.012 * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * f / RATE
        value = sum(math.sin(k * phase) / k for k in range(1, 7))
        envelope = min(1.0, t / 0.03) * min(1.0, (seconds - t) / 0.12)
        out.append(value * envelope * 0.5)
    return out


def normalise(samples, peak=0.8):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def click():
    out = []
    rng = random.Random(3)
    for i in range(int(0.06 * RATE)):
        t = i / RATE
        envelope = math.exp(-70 * t)
        out.append((math.sin(2 * math.pi * 1700 * t) * 0.8 + rng.uniform(-0.3, 0.3)) * envelope)
    return normalise(out, 0.6)


def coin():
    out = silence(0.42)
    mix(out, bell(frequency("B5"), 0.1, 20), 0.0)
    mix(out, bell(frequency("E6"), 0.32, 9), 0.07)
    return normalise(out, 0.7)


def cheer():
    """Good news: a bright rising arpeggio with a sparkle on top."""
    out = silence(0.9)
    for k, note in enumerate(["C5", "E5", "G5", "C6"]):
        mix(out, bell(frequency(note), 0.6, 5), k * 0.08)
    mix(out, bell(frequency("E7"), 0.3, 12), 0.32, 0.25)
    return normalise(out, 0.75)


def groan():
    """Bad news: the falling 'wah-wah' of a muted horn."""
    out = silence(0.95)
    mix(out, brass(frequency("D4"), frequency("C#4"), 0.35), 0.0)
    mix(out, brass(frequency("C#4"), frequency("A#3"), 0.55), 0.38)
    return normalise(out, 0.7)


def waltz():
    """Eight bars of a gentle wedding waltz in C, 3/4 at 132 beats a minute, looping seamlessly."""
    beat = 60.0 / 132.0
    bars = [  # bass, chord, melody (one note per beat, None rests)
        ("C3", ["E4", "G4"], ["E5", "G5", "E5"]),
        ("G2", ["D4", "G4"], ["D5", None, "B4"]),
        ("A2", ["C4", "E4"], ["C5", "E5", "A5"]),
        ("F2", ["C4", "F4"], ["G5", None, "F5"]),
        ("C3", ["E4", "G4"], ["E5", "F5", "G5"]),
        ("F2", ["A3", "C4"], ["A5", "G5", "F5"]),
        ("G2", ["B3", "D4"], ["E5", "D5", "B4"]),
        ("C3", ["E4", "G4"], ["C5", None, None]),
    ]
    out = silence(len(bars) * 3 * beat)
    for b, (bass, chord, melody) in enumerate(bars):
        start = b * 3 * beat
        mix(out, pluck(frequency(bass), 1.2, 3.5), start, 0.9)
        for k in (1, 2):
            for note in chord:
                mix(out, pluck(frequency(note), 0.4, 10), start + k * beat, 0.35)
        for k, note in enumerate(melody):
            if note:
                mix(out, bell(frequency(note), 1.0, 4.0), start + k * beat, 0.55)
    return normalise(out, 0.6)


def write_music(path_without_extension, samples):
    sox = shutil.which("sox")
    if not sox:
        print("sox is not installed: the music is written as WAV", file=sys.stderr)
        write_wav(path_without_extension + ".wav", samples)
        return path_without_extension + ".wav"
    with tempfile.TemporaryDirectory() as scratch:
        plain = os.path.join(scratch, "music.wav")
        write_wav(plain, samples)
        subprocess.run([sox, plain, "-C", "2", path_without_extension + ".ogg"], check=True)
    return path_without_extension + ".ogg"


def main():
    written = [write_music(os.path.join(ROOT, "Music", "WeddingWaltz"), waltz())]
    for name, sound in (("Click", click()), ("Coin", coin()), ("Cheer", cheer()), ("Groan", groan())):
        path = os.path.join(ROOT, "Sounds", name + ".wav")
        write_wav(path, sound)
        written.append(path)
    for path in written:
        print(f"{os.path.relpath(path, os.path.join(ROOT, '..', '..'))}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
