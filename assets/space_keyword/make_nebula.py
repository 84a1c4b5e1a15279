#!/usr/bin/env python3
"""Generate nebula.png: a red star inside a glowing ring nebula on a starry sky.

The picture is synthesised from scratch (value noise, Gaussian star images and
a simple tone curve) so that it reads like a telescope photograph.  Only the
Python standard library is used, and the random seed is fixed, so running the
script again reproduces the same file byte for byte.

    python3 make_nebula.py            # writes nebula.png next to this script
"""

import math
import os
import random
import struct
import zlib

WIDTH, HEIGHT = 280, 222
SEED = 1964

rng = random.Random(SEED)


# ---------------------------------------------------------------- noise ----

class ValueNoise:
    """Smooth 2-D lattice noise in [-1, 1], tileable over a fixed period."""

    def __init__(self, rand, period=64):
        self.period = period
        self.grid = [rand.uniform(-1.0, 1.0) for _ in range(period * period)]

    def __call__(self, x, y):
        p = self.period
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        # smootherstep keeps the derivative continuous, which avoids a grid look
        sx = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
        sy = fy * fy * fy * (fy * (fy * 6 - 15) + 10)
        xi, yi = int(x0) % p, int(y0) % p
        xj, yj = (xi + 1) % p, (yi + 1) % p
        g = self.grid
        a = g[yi * p + xi]
        b = g[yi * p + xj]
        c = g[yj * p + xi]
        d = g[yj * p + xj]
        top = a + (b - a) * sx
        bot = c + (d - c) * sx
        return top + (bot - top) * sy


def fbm(noise, x, y, octaves, gain=0.5, lacunarity=2.03):
    total, amp, norm = 0.0, 1.0, 0.0
    for _ in range(octaves):
        total += amp * noise(x, y)
        norm += amp
        amp *= gain
        x, y = x * lacunarity + 17.3, y * lacunarity + 5.1
    return total / norm


def ridged(noise, x, y, octaves):
    """Ridged multifractal: thin bright creases, used for gas filaments."""
    total, amp, norm = 0.0, 1.0, 0.0
    for _ in range(octaves):
        v = 1.0 - abs(noise(x, y))
        total += amp * v * v
        norm += amp
        amp *= 0.55
        x, y = x * 2.1 + 3.7, y * 2.1 + 9.2
    return total / norm


cloud = ValueNoise(rng)
fil = ValueNoise(rng)
warp = ValueNoise(rng)
grain = ValueNoise(rng, period=128)

# Linear-light accumulation buffers.
R = [0.0] * (WIDTH * HEIGHT)
G = [0.0] * (WIDTH * HEIGHT)
B = [0.0] * (WIDTH * HEIGHT)

CX, CY = 139.6, 111.3

# ----------------------------------------------------------------- nebula --
# The ring is a tilted ellipse, slightly taller than wide, because the picture
# is usually shown stretched sideways.
A_AX, B_AX = 54.0, 66.0
TILT = math.radians(18.0)
ct, st = math.cos(TILT), math.sin(TILT)

for y in range(HEIGHT):
    for x in range(WIDTH):
        dx, dy = x - CX, y - CY
        u = dx * ct + dy * st
        v = -dx * st + dy * ct
        # domain warping makes the rim wobble instead of being a perfect ellipse
        wx = fbm(warp, x * 0.035, y * 0.035, 3)
        wy = fbm(warp, x * 0.035 + 40.0, y * 0.035 + 11.0, 3)
        r = math.hypot(u / A_AX, v / B_AX) + 0.09 * wx
        ang = math.atan2(v, u)

        f = ridged(fil, x * 0.05 + 3.0 * wy, y * 0.05 + 3.0 * wx, 3)
        # radial streaks: noise that varies fast around the ring, slowly across it
        spoke = 0.5 + 0.5 * fbm(fil, ang * 9.0 + 50.0, r * 2.5 + 0.7 * wx, 3)
        c = 0.5 + 0.5 * fbm(cloud, x * 0.045, y * 0.045, 5)
        tex = 0.35 * f * f + 0.65 * spoke * spoke

        # brighter along the ends of the long axis, like a barrel seen side-on
        lobe = 0.75 + 0.25 * math.cos(2.0 * (ang - 0.3))

        ring = math.exp(-((r - 1.0) / 0.16) ** 2)
        rim = math.exp(-((r - 1.11) / 0.08) ** 2)      # thin red outer edge
        inner = math.exp(-(r / 0.82) ** 4)            # faint filled centre
        halo = math.exp(-((r - 1.0) / 0.55) ** 2)     # wide dim envelope

        ringv = ring * lobe * (0.35 + 1.3 * tex) * (0.6 + 0.6 * c)
        rimv = rim * (0.3 + 1.2 * tex) * (0.5 + 0.7 * c)
        innerv = inner * (0.5 + 0.6 * c) * (0.7 + 0.5 * spoke)
        halov = halo * (0.3 + 0.7 * c) * (0.5 + 0.5 * f)

        i = y * WIDTH + x
        # ring glows red-orange, the rim deep red, the inside a dim cool blue
        R[i] += 1.30 * ringv + 1.1 * rimv + 0.05 * innerv + 0.10 * halov
        G[i] += 0.40 * ringv + 0.10 * rimv + 0.10 * innerv + 0.02 * halov
        B[i] += 0.32 * ringv + 0.10 * rimv + 0.15 * innerv + 0.05 * halov


# ------------------------------------------------------------------ stars --

def add_star(sx, sy, flux, sigma, col, spikes=0.0):
    """Gaussian star image plus an extended halo; optional diffraction cross."""
    reach = int(sigma * 4 + 3 + (14 if spikes else 0) + 6 * math.sqrt(flux))
    x0, x1 = max(0, int(sx) - reach), min(WIDTH - 1, int(sx) + reach)
    y0, y1 = max(0, int(sy) - reach), min(HEIGHT - 1, int(sy) + reach)
    s2 = 2.0 * sigma * sigma
    h2 = 2.0 * (sigma * 3.5) ** 2
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            dx, dy = x - sx, y - sy
            d2 = dx * dx + dy * dy
            v = flux * (math.exp(-d2 / s2) + 0.05 * math.exp(-d2 / h2))
            if spikes:
                v += spikes * flux * (math.exp(-dy * dy / 0.5) * math.exp(-abs(dx) / 6.0)
                                      + math.exp(-dx * dx / 0.5) * math.exp(-abs(dy) / 6.0))
            if v < 1e-4:
                continue
            i = y * WIDTH + x
            R[i] += v * col[0]
            G[i] += v * col[1]
            B[i] += v * col[2]


def star_colour():
    t = rng.random()
    if t < 0.55:       # blue-white
        return (0.78, 0.88, 1.0)
    if t < 0.85:       # white
        return (0.95, 0.97, 1.0)
    if t < 0.95:       # pale blue
        return (0.62, 0.78, 1.0)
    return (1.0, 0.9, 0.78)  # a few warm ones for realism


# faint field: many, power-law brightness
for _ in range(360):
    sx, sy = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
    flux = 0.06 * (rng.random() ** -0.9)
    flux = min(flux, 1.4)
    sigma = 0.55 + 0.25 * min(flux, 1.2)
    add_star(sx, sy, flux, sigma, star_colour())

# a handful of bright foreground stars with soft halos and faint spikes
for _ in range(7):
    while True:
        sx, sy = rng.uniform(8, WIDTH - 8), rng.uniform(8, HEIGHT - 8)
        if math.hypot((sx - CX) / 1.4, sy - CY) > 80:
            break
    add_star(sx, sy, rng.uniform(1.6, 3.2), rng.uniform(0.9, 1.3),
             rng.choice([(0.75, 0.86, 1.0), (0.88, 0.93, 1.0)]), spikes=0.08)

# the red central star, saturated core and a broad red glow
add_star(CX, CY, 4.0, 1.8, (1.0, 0.14, 0.09), spikes=0.07)
add_star(CX, CY, 1.0, 0.9, (0.0, 0.35, 0.25))   # a hint of a hot core
add_star(CX, CY, 1.6, 4.5, (1.0, 0.10, 0.05))
add_star(CX, CY, 0.40, 10.0, (0.9, 0.06, 0.04))


# --------------------------------------------------- tone map and output --

def tone(v):
    # soft shoulder: bright areas saturate smoothly like film/CCD
    return 1.0 - math.exp(-1.6 * v)


rows = []
for y in range(HEIGHT):
    row = bytearray()
    for x in range(WIDTH):
        i = y * WIDTH + x
        # sky background with a little large-scale unevenness and sensor grain
        sky = 0.004 + 0.004 * (0.5 + 0.5 * grain(x * 0.02, y * 0.02))
        r = tone(R[i] + sky * 0.8)
        g = tone(G[i] + sky * 0.8)
        b = tone(B[i] + sky * 1.1)
        # sensor noise, added after the tone curve so that the black sky stays
        # black; brighter pixels get more of it, as with photon noise
        lum = (r + g + b) / 3.0
        n = rng.gauss(0.0, 1.0) * (0.004 + 0.030 * math.sqrt(lum))
        for c in (r, g, b):
            c = max(0.0, min(1.0, c))
            c = c ** (1 / 1.8) + n
            row.append(max(0, min(255, int(round(255.0 * c)))))
    rows.append(bytes(row))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_rows(rows, bpp=3):
    """Choose the PNG row filter with the smallest residual, for a small file."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        best = None
        for ft in range(5):
            f = bytearray(len(row))
            for k, val in enumerate(row):
                a = row[k - bpp] if k >= bpp else 0
                b = prev[k]
                c = prev[k - bpp] if k >= bpp else 0
                if ft == 0:
                    p = 0
                elif ft == 1:
                    p = a
                elif ft == 2:
                    p = b
                elif ft == 3:
                    p = (a + b) // 2
                else:
                    p = paeth(a, b, c)
                f[k] = (val - p) & 0xFF
            score = sum(v if v < 128 else 256 - v for v in f)
            if best is None or score < best[0]:
                best = (score, ft, f)
        out.append(best[1])
        out += best[2]
        prev = row
    return bytes(out)


def chunk(tag, data):
    return (struct.pack(">I", len(data)) + tag + data
            + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))


png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(filter_rows(rows), 9))
       + chunk(b"IEND", b""))

out_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "nebula.png")
with open(out_path, "wb") as fh:
    fh.write(png)
print(f"wrote {out_path} ({len(png)} bytes)")
