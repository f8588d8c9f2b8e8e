"""Frame animations and particles. `kit` has the strokes of light that they are all composed of."""
