#!/usr/bin/python3
"""Draws the bundle's pictures and sounds into resources/.

Needs Pillow (Debian: python3-pil) and lame. Run: resources/tools/make_art.py [outdir]
Every shape is drawn 8 times larger and scaled down, so edges are smooth at 20 or 32 pixels.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

from PIL import Image, ImageDraw

S = 8                       # supersampling factor
BG = (239, 239, 239, 255)   # the button face the JPEG pictures sit on
CLEAR = (0, 0, 0, 0)

INK = (60, 60, 66)
WHITE = (255, 255, 255)
PAPER = (252, 252, 248)
RULE = (150, 180, 215)
BLUE = (52, 110, 196)
DBLUE = (28, 62, 120)
GREEN = (58, 160, 70)
DGREEN = (30, 100, 40)
RED = (206, 44, 40)
DRED = (128, 22, 20)
GOLD = (224, 168, 40)
DGOLD = (140, 96, 14)
ORANGE = (245, 140, 30)
DORANGE = (170, 80, 10)
GREY = (150, 150, 156)
STEEL = (190, 194, 200)
YELLOW = (250, 204, 70)
DYELLOW = (176, 128, 20)


class Art:
    """A canvas measured in final pixels; coordinates may be fractions."""

    def __init__(self, w, h, bg=BG):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * S, h * S), bg)
        self.d = ImageDraw.Draw(self.im)

    @staticmethod
    def _p(pts):
        return [(x * S, y * S) for x, y in pts]

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, r=0.0):
        self.d.rounded_rectangle([x0 * S, y0 * S, x1 * S - 1, y1 * S - 1], radius=r * S,
                                 fill=fill, outline=outline, width=round(width * S) if outline else 0)

    def circle(self, cx, cy, rx, ry=None, fill=None, outline=None, width=1.0):
        ry = rx if ry is None else ry
        self.d.ellipse([(cx - rx) * S, (cy - ry) * S, (cx + rx) * S, (cy + ry) * S],
                       fill=fill, outline=outline, width=round(width * S) if outline else 0)

    def poly(self, pts, fill=None, outline=None, width=1.0):
        self.d.polygon(self._p(pts), fill=fill)
        if outline:
            self.line(list(pts) + [pts[0], pts[1]], outline, width)

    def line(self, pts, color, width=1.0, caps=True):
        self.d.line(self._p(pts), fill=color, width=round(width * S), joint="curve")
        if caps:
            for x, y in (pts[0], pts[-1]):
                self.circle(x, y, width / 2, fill=color)

    def arc(self, cx, cy, r, a0, a1, color, width=1.0, steps=48):
        """Arc from angle a0 to a1 in degrees, clockwise on screen (0 = right, 90 = down)."""
        self.line(arc_points(cx, cy, r, a0, a1, steps), color, width)

    def image(self):
        small = self.im.convert("RGBa").resize((self.w, self.h), Image.LANCZOS)
        return small.convert("RGBA")


def arc_points(cx, cy, r, a0, a1, steps=48, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def shade(c, f):
    """Lighter (f > 0) or darker (f < 0) form of a colour."""
    if f >= 0:
        return tuple(round(v + (255 - v) * f) for v in c[:3])
    return tuple(round(v * (1 + f)) for v in c[:3])


# ---------------------------------------------------------------- motifs

def sheet(a, x0, y0, x1, y1, fold=5.0, lines=True, width=1.0):
    """A page with its top right corner folded."""
    a.poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], PAPER, INK, width)
    a.poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], (214, 214, 210), INK, width * 0.8)
    if lines:
        y = y0 + fold + 3
        while y < y1 - 2.5:
            a.line([(x0 + 2.5, y), (x1 - 2.5, y)], RULE, 1.0, caps=False)
            y += 3


def badge_plus(a, cx, cy, r):
    a.circle(cx, cy, r, fill=GREEN, outline=DGREEN, width=1)
    k = r * 0.55
    a.line([(cx - k, cy), (cx + k, cy)], WHITE, r * 0.38)
    a.line([(cx, cy - k), (cx, cy + k)], WHITE, r * 0.38)


def star(a, cx, cy, r_out, r_in, n, fill, outline):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(-90 + 180 * i / n)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    a.poly(pts, fill, outline, 0.9)


def pencil(a, x0, y0, x1, y1, w):
    """A pencil from its end (x0, y0) to its point (x1, y1), w thick."""
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    nx, ny = -uy * w / 2, ux * w / 2

    def at(t, s=1.0):
        return (x0 + ux * t + nx * s, y0 + uy * t + ny * s), (x0 + ux * t - nx * s, y0 + uy * t - ny * s)

    tip = L - w * 1.5
    e0, e1 = at(0)
    m0, m1 = at(w * 0.9)
    b0, b1 = at(tip)
    a.poly([e0, m0, m1, e1], (236, 130, 150), INK, 0.7)         # eraser
    a.poly([m0, b0, b1, m1], YELLOW, INK, 0.7)                  # body
    a.poly([b0, (x1, y1), b1], (235, 200, 150), INK, 0.7)       # wood
    g0, g1 = at(L - w * 0.55, 0.37)
    a.poly([g0, (x1, y1), g1], INK)                             # lead


def floppy(a, x0, y0, x1, y1, body=BLUE, dark=DBLUE):
    w, h = x1 - x0, y1 - y0
    c = w * 0.16
    a.poly([(x0, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1), (x0, y1)], body, dark, 1)
    a.rect(x0 + w * 0.25, y0 + 0.5, x1 - w * 0.22, y0 + h * 0.36, fill=STEEL, outline=dark, width=0.8)
    a.rect(x0 + w * 0.56, y0 + h * 0.07, x0 + w * 0.68, y0 + h * 0.29, fill=dark)
    a.rect(x0 + w * 0.17, y0 + h * 0.52, x1 - w * 0.17, y1 - 0.5, fill=PAPER, outline=dark, width=0.8)
    for k in (0.66, 0.8):
        a.line([(x0 + w * 0.26, y0 + h * k), (x1 - w * 0.26, y0 + h * k)], RULE, 1, caps=False)


def padlock(a, body, dark, open_):
    if open_:
        a.arc(16, 8.3, 6, 180, 360, STEEL, 4.2)
        a.arc(16, 8.3, 6, 180, 360, GREY, 1.8)
        for x, y in ((10, 10.5), (22, 16)):
            a.line([(x, 8.3), (x, y)], STEEL, 4.2)
            a.line([(x, 8.3), (x, y)], GREY, 1.8)
    else:
        a.arc(16, 12.5, 6, 180, 360, STEEL, 4.2)
        a.arc(16, 12.5, 6, 180, 360, GREY, 1.8)
        for x in (10, 22):
            a.line([(x, 12.5), (x, 16)], STEEL, 4.2)
            a.line([(x, 12.5), (x, 16)], GREY, 1.8)
    a.rect(6.5, 15, 25.5, 29.5, fill=body, outline=dark, width=1.1, r=2.5)
    a.rect(8, 16.5, 24, 18, fill=shade(body, 0.35), r=0.7)
    a.circle(16, 21.3, 2.1, fill=INK)
    a.poly([(15, 22), (17, 22), (17.6, 26.5), (14.4, 26.5)], INK)


def eye(a, cx, cy, rx, ry, iris, lw=1.0):
    us = [-1 + 2 * i / 32 for i in range(33)]
    top = [(cx + rx * u, cy - ry * (1 - u * u)) for u in us]
    bottom = [(cx - rx * u, cy + ry * (1 - u * u)) for u in us]
    almond = top + bottom[1:-1]
    a.poly(almond, WHITE)
    r = ry * 0.82
    a.circle(cx, cy, r, fill=iris, outline=shade(iris, -0.45), width=lw * 0.8)
    a.circle(cx, cy, r * 0.45, fill=(20, 20, 24))
    a.circle(cx - r * 0.35, cy - r * 0.38, r * 0.22, fill=WHITE)
    a.line(almond + [almond[0]], INK, lw)


def octagon(a, cx, cy, r, fill, outline, width):
    pts = [(cx + r * math.cos(math.radians(22.5 + 45 * i)), cy + r * math.sin(math.radians(22.5 + 45 * i)))
           for i in range(8)]
    a.poly(pts, fill, outline, width)


def stop_sign(size):
    a = Art(size, size)
    c = size / 2
    octagon(a, c, c, size * 0.47, DRED, None, 1)
    octagon(a, c, c, size * 0.43, WHITE, None, 1)
    octagon(a, c, c, size * 0.385, RED, None, 1)
    a.rect(size * 0.24, c - size * 0.075, size * 0.76, c + size * 0.075, fill=WHITE, r=size * 0.02)
    return a


def gear(a, cx, cy, r_out, r_in, teeth, fill, outline):
    pts = []
    for i in range(teeth):
        base = 360 * i / teeth
        half = 360 / teeth
        for ang, r in ((base - half * 0.32, r_in), (base - half * 0.2, r_out), (base + half * 0.2, r_out),
                       (base + half * 0.32, r_in)):
            pts.append((cx + r * math.cos(math.radians(ang)), cy + r * math.sin(math.radians(ang))))
    a.poly(pts, fill, outline, 1)


def cylinder(a, x0, y0, x1, y1, body, dark):
    cx, rx, ry = (x0 + x1) / 2, (x1 - x0) / 2, (x1 - x0) * 0.18
    a.rect(x0, y0 + ry, x1, y1 - ry, fill=body)
    a.circle(cx, y1 - ry, rx, ry, fill=body)
    a.line([(x0, y0 + ry), (x0, y1 - ry)], dark, 0.9)
    a.line([(x1, y0 + ry), (x1, y1 - ry)], dark, 0.9)
    a.line(arc_points(cx, y1 - ry, rx, 0, 180, 24, ry), dark, 0.9)
    for k in (0.38, 0.66):
        y = y0 + ry + (y1 - y0 - 2 * ry) * k
        a.line(arc_points(cx, y, rx, 0, 180, 24, ry), dark, 0.7)
    a.circle(cx, y0 + ry, rx, ry, fill=shade(body, 0.35), outline=dark, width=0.9)


def arrow_arc(a, cx, cy, r, a0, a1, color, dark, width):
    """A circular arrow from a0 to a1 (degrees, clockwise), head at a1."""
    a.arc(cx, cy, r, a0, a1 - 8, dark, width + 1.2)
    a.arc(cx, cy, r, a0, a1 - 8, color, width)
    t = math.radians(a1)
    hx, hy = cx + r * math.cos(t), cy + r * math.sin(t)
    dx, dy = -math.sin(t), math.cos(t)          # clockwise tangent
    nx, ny = math.cos(t), math.sin(t)
    hl, hw = width * 1.9, width * 1.5
    tip = (hx + dx * hl * 0.6, hy + dy * hl * 0.6)
    back = (hx - dx * hl * 0.6, hy - dy * hl * 0.6)
    a.poly([tip, (back[0] + nx * hw, back[1] + ny * hw), (back[0] - nx * hw, back[1] - ny * hw)], color, dark, 0.9)


def notebook(a, x0, y0, x1, y1):
    """The program's motif: a spiral notebook with a Z on its label."""
    w, h = x1 - x0, y1 - y0
    u = w / 32
    # pages seen at the edge
    a.rect(x0 + 2.5 * u, y0 + 1.5 * u, x1, y1, fill=PAPER, outline=INK, width=u, r=2 * u)
    a.line([(x0 + 4 * u, y1 - 1.6 * u), (x1 - 1.8 * u, y1 - 1.6 * u)], (200, 200, 196), u * 0.6, caps=False)
    # cover
    cover = (34, 120, 130)
    a.rect(x0 + 2.5 * u, y0, x1 - 1.6 * u, y1 - 2.4 * u, fill=cover, outline=shade(cover, -0.5), width=u, r=2 * u)
    a.rect(x0 + 4 * u, y0 + 1.2 * u, x0 + 7.5 * u, y1 - 3.6 * u, fill=shade(cover, -0.2), r=u)
    # label with a Z
    lx0, ly0, lx1, ly1 = x0 + 11 * u, y0 + 6 * u, x1 - 5 * u, y0 + 20 * u
    a.rect(lx0, ly0, lx1, ly1, fill=(250, 246, 230), outline=shade(cover, -0.5), width=u * 0.8, r=1.2 * u)
    zx0, zx1, zy0, zy1, t = lx0 + 3 * u, lx1 - 3 * u, ly0 + 2.6 * u, ly1 - 2.6 * u, 2.2 * u
    a.poly([(zx0, zy0), (zx1, zy0), (zx1, zy0 + t), (zx0 + t * 1.6, zy1 - t), (zx1, zy1 - t), (zx1, zy1),
            (zx0, zy1), (zx0, zy1 - t), (zx1 - t * 1.6, zy0 + t), (zx0, zy0 + t)], (200, 70, 40))
    # rule lines under the label
    for k in (23.5, 26.5):
        a.line([(lx0, y0 + k * u), (lx1, y0 + k * u)], shade(cover, 0.45), u * 0.9, caps=False)
    # spiral rings
    n = 6
    for i in range(n):
        y = y0 + (3.2 + i * (h / u - 8) / (n - 1)) * u
        a.circle(x0 + 5.7 * u, y + 0.5 * u, 1.1 * u, fill=(30, 40, 44))
        a.line([(x0 + 0.8 * u, y), (x0 + 5.7 * u, y + 0.2 * u)], (120, 124, 130), 1.8 * u)
        a.line([(x0 + 0.8 * u, y), (x0 + 5.7 * u, y + 0.2 * u)], (220, 222, 226), 0.8 * u)


# ---------------------------------------------------------------- pictures

def file_new():
    a = Art(32, 32)
    sheet(a, 5, 3, 24, 29, fold=6)
    star(a, 24, 23, 7.5, 3.2, 5, YELLOW, DYELLOW)
    return a


def file_open():
    a = Art(32, 32)
    a.poly([(2, 7), (11, 7), (13, 9.5), (27, 9.5), (27, 27), (2, 27)], (214, 160, 50), DYELLOW, 1)
    sheet(a, 7, 4, 25, 20, fold=4, lines=False, width=0.8)
    a.poly([(2, 27), (6.5, 14), (31, 14), (27, 27)], (250, 205, 90), DYELLOW, 1)
    return a


def save():
    a = Art(32, 32)
    floppy(a, 4, 4, 28, 28)
    return a


def save_as():
    a = Art(32, 32)
    floppy(a, 2, 2, 23, 23)
    pencil(a, 30, 12, 14, 29, 5)
    return a


def lock(body, dark, open_):
    a = Art(32, 32)
    padlock(a, body, dark, open_)
    return a


def public(private):
    a = Art(32, 32)
    eye(a, 16, 16, 13.5, 7, (60, 150, 90) if not private else (150, 150, 156), 1.2)
    if private:
        a.line([(6, 27), (26, 5)], BG[:3], 5)
        a.line([(6, 27), (26, 5)], RED, 2.6)
    return a


def clock():
    a = Art(32, 32)
    a.circle(16, 16, 13.5, fill=(70, 110, 170), outline=DBLUE, width=1)
    a.circle(16, 16, 11, fill=WHITE, outline=INK, width=0.8)
    for i in range(12):
        t = math.radians(30 * i)
        r0 = 8.6 if i % 3 else 7.6
        a.line([(16 + r0 * math.cos(t), 16 + r0 * math.sin(t)), (16 + 10 * math.cos(t), 16 + 10 * math.sin(t))],
               INK, 1.1 if i % 3 == 0 else 0.7, caps=False)
    a.line([(16, 16), (16 - 4.6, 16 - 3)], INK, 2)       # hour hand, ten
    a.line([(16, 16), (16 + 4.2, 16 - 6.4)], INK, 1.4)    # minute hand, ten past
    a.line([(16, 16), (16 + 2.5, 16 + 7)], RED, 0.8)
    a.circle(16, 16, 1.4, fill=RED)
    return a


def help_():
    a = Art(32, 32)
    a.circle(16, 16, 13.5, fill=BLUE, outline=DBLUE, width=1)
    a.circle(16, 16, 11.5, outline=shade(BLUE, 0.3), width=0.8)
    pts = arc_points(16, 12.2, 4.6, 195, 395, 30)
    a.line(pts + [(16, 16.4), (16, 18.6)], WHITE, 3.2)
    a.circle(16, 23.4, 2, fill=WHITE)
    return a


def preferences():
    a = Art(32, 32)
    gear(a, 16, 16, 14, 10.6, 8, (150, 156, 166), (66, 70, 80))
    a.circle(16, 16, 7.4, fill=(176, 182, 192), outline=(90, 94, 104), width=0.8)
    a.circle(16, 16, 3.6, fill=BG[:3], outline=(66, 70, 80), width=1)
    return a


def magnifier(a, cx, cy, r, lw):
    k = r / math.sqrt(2)
    a.line([(cx + k, cy + k), (cx + k + r * 1.05, cy + k + r * 1.05)], (60, 44, 30), lw * 2.4)
    a.line([(cx + k + r * 0.25, cy + k + r * 0.25), (cx + k + r * 0.95, cy + k + r * 0.95)],
           (150, 100, 60), lw * 1.3)
    a.circle(cx, cy, r, fill=(205, 230, 250), outline=(70, 76, 90), width=lw)
    a.arc(cx, cy, r * 0.62, 200, 260, WHITE, lw * 0.8)


def find():
    a = Art(32, 32)
    magnifier(a, 13, 13, 9, 2.2)
    return a


def printer():
    a = Art(32, 32)
    a.rect(9, 3, 23, 14, fill=PAPER, outline=INK, width=0.9)
    a.rect(3, 11, 29, 24, fill=(120, 126, 138), outline=(50, 54, 62), width=1, r=2.5)
    a.rect(5, 12.5, 27, 14.5, fill=(160, 166, 178), r=1)
    a.rect(7, 17, 25, 19, fill=(40, 44, 50), r=0.6)
    a.circle(25, 14.8, 1.1, fill=(90, 220, 90))
    a.poly([(8.5, 18), (23.5, 18), (24.5, 29.5), (7.5, 29.5)], PAPER, INK, 0.9)
    for y in (22, 24.5, 27):
        a.line([(10.5, y), (21.5, y)], RULE, 1, caps=False)
    return a


def update():
    a = Art(32, 32)
    arrow_arc(a, 16, 16, 10, 200, 340, GREEN, DGREEN, 3.4)
    arrow_arc(a, 16, 16, 10, 20, 160, GREEN, DGREEN, 3.4)
    return a


def new_plus():
    a = Art(32, 32)
    a.rect(2.5, 6, 24, 26, fill=PAPER, outline=INK, width=1, r=1.5)
    a.rect(2.5, 6, 24, 10, fill=(230, 210, 140), outline=INK, width=1, r=1.5)
    for y in (14, 17.5, 21):
        a.line([(5.5, y), (20.5, y)], RULE, 1, caps=False)
    badge_plus(a, 23.5, 22.5, 7.5)
    return a


def plus_24x15():
    a = Art(24, 15)
    a.line([(6.5, 7.5), (17.5, 7.5)], DGREEN, 4.6)
    a.line([(12, 2), (12, 13)], DGREEN, 4.6)
    a.line([(6.5, 7.5), (17.5, 7.5)], GREEN, 2.8)
    a.line([(12, 2), (12, 13)], GREEN, 2.8)
    return a


def minus_14x15():
    a = Art(14, 15)
    a.line([(2.5, 7.5), (11.5, 7.5)], DRED, 4.6)
    a.line([(2.5, 7.5), (11.5, 7.5)], RED, 2.8)
    return a


def arrow_right():
    a = Art(22, 22)
    a.poly([(2, 8), (11, 8), (11, 3.5), (20, 11), (11, 18.5), (11, 14), (2, 14)], ORANGE, DORANGE, 1)
    a.line([(3.5, 9.5), (11.5, 9.5)], shade(ORANGE, 0.45), 0.9, caps=False)
    return a


def copy_22():
    a = Art(22, 22)
    sheet(a, 2, 1.5, 13.5, 15.5, fold=3.5, lines=False, width=0.9)
    sheet(a, 8, 6.5, 19.5, 20.5, fold=3.5, lines=False, width=0.9)
    for y in (12, 14.5, 17):
        a.line([(10, y), (17.5, y)], RULE, 0.9, caps=False)
    return a


def sites_22():
    a = Art(22, 22)
    a.circle(11, 11, 9.5, fill=(70, 140, 215), outline=DBLUE, width=1)
    land = (90, 170, 80)
    a.poly([(5, 5.5), (9, 4), (10, 7), (8, 10), (9.5, 13), (7, 16), (5, 13), (3.5, 9)], land)
    a.poly([(13, 4), (17, 6), (18.5, 10), (16, 12.5), (14, 10), (12.5, 7)], land)
    a.poly([(12.5, 14), (16, 13.5), (15.5, 17.5), (12.8, 18)], land)
    line = shade((70, 140, 215), 0.6)
    a.line(arc_points(11, 11, 4, -90, 90, 24, 9.5), line, 0.6, caps=False)
    a.line(arc_points(11, 11, 4, 90, 270, 24, 9.5), line, 0.6, caps=False)
    a.line([(1.5, 11), (20.5, 11)], line, 0.6, caps=False)
    a.line(arc_points(11, 11, 9.5, 0, 360, 48), DBLUE, 1, caps=False)
    return a


def voir_22():
    a = Art(22, 22)
    eye(a, 11, 11, 9.8, 5.2, BLUE, 1)
    return a


def touch_20():
    a = Art(20, 20)
    pencil(a, 17, 3, 3, 17, 4.4)
    return a


def touch_database_20():
    a = Art(20, 20)
    cylinder(a, 1.5, 2, 13, 18, (70, 130, 200), DBLUE)
    pencil(a, 19, 7, 8.5, 18.5, 3.6)
    return a


def untouch_20():
    a = Art(20, 20)
    a.circle(10, 10, 4.5, fill=(130, 190, 130), outline=(70, 120, 70), width=0.9)
    return a


def logo_128():
    a = Art(128, 128)
    notebook(a, 12, 8, 116, 120)
    return a


def sticker_96():
    a = Art(96, 96, CLEAR)
    notebook(a, 8, 4, 90, 92)
    return a


def disabled(img):
    """The greyed form: no colour, faded toward the button face."""
    face = BG[0]
    return img.convert("L").point(lambda v: round(face - (face - v) * 0.45)).convert("RGB")


# ---------------------------------------------------------------- sounds

RATE = 44100


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def click_samples():
    rnd = random.Random(7)
    n = int(RATE * 0.035)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 260)
        tone = math.sin(2 * math.pi * 2600 * t) * 0.55 + math.sin(2 * math.pi * 4100 * t) * 0.25
        out.append(0.7 * env * (tone + 0.5 * rnd.uniform(-1, 1) * math.exp(-t * 900)))
    return out


def clank_samples():
    rnd = random.Random(11)
    partials = [(410, 1.0, 7), (1033, 0.7, 9), (1587, 0.55, 11), (2240, 0.4, 14), (3310, 0.3, 18), (4490, 0.2, 24)]
    n = int(RATE * 0.6)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(amp * math.exp(-t * dec) * math.sin(2 * math.pi * f * t + f) for f, amp, dec in partials)
        s += 1.2 * rnd.uniform(-1, 1) * math.exp(-t * 160)
        attack = min(1.0, t / 0.002)
        out.append(0.28 * attack * s)
    return out


# ---------------------------------------------------------------- output

def save_picture(img, path):
    ext = os.path.splitext(path)[1].lower()
    if ext == ".jpg":
        flat = Image.new("RGB", img.size, BG[:3])
        flat.paste(img.convert("RGB"))
        flat.save(path, "JPEG", quality=95, subsampling=0, optimize=True)
    elif ext == ".bmp":
        img.convert("RGB").save(path, "BMP")
    elif ext == ".tif":
        img.save(path, "TIFF", compression="tiff_lzw")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    pics = {
        "ArrowRightOrange22x22.jpg": arrow_right(),
        "Copy22x22.jpg": copy_22(),
        "FileNew32x32.jpg": file_new(),
        "FileOpen32x32.jpg": file_open(),
        "Icone Public32x32.jpg": public(False),
        "Icone Private32x32.jpg": public(True),
        "IconeSaveAs.bmp": save_as(),
        "IconeTouch20x20.jpg": touch_20(),
        "IconeUnLocked.jpg": lock(GREEN, DGREEN, True),
        "IconeLocked.jpg": lock(GOLD, DGOLD, False),
        "IconeLockedRed.jpg": lock(RED, DRED, False),
        "IconStop48x48.jpg": stop_sign(48),
        "IconeArret32x32.jpg": stop_sign(32),
        "IconeSave.jpg": save(),
        "IconeTouchDataBase20x20.jpg": touch_database_20(),
        "IconeUntouch20x20.jpg": untouch_20(),
        "Moins14x15.jpg": minus_14x15(),
        "NewPlus32x32.jpg": new_plus(),
        "Plus24x15.jpg": plus_24x15(),
        "Sites22x22.jpg": sites_22(),
        "Update32x32.jpg": update(),
        "Voir22x22.jpg": voir_22(),
        "IconeClock32x32.jpg": clock(),
        "GetHelp32x32.jpg": help_(),
        "Preferences32x32.jpg": preferences(),
        "Find.jpg": find(),
        "Printer32x32.jpg": printer(),
        "Icon128.jpg": logo_128(),
        "Zephlorium_96x96.tif": sticker_96(),
    }
    images = {name: art.image() for name, art in pics.items()}
    images["IconeSave32x32Disabled.jpg"] = disabled(images["IconeSave.jpg"])
    images["NewPlusDisabled32x32.jpg"] = disabled(images["NewPlus32x32.jpg"])
    images["Printer32x32Disabled.jpg"] = disabled(images["Printer32x32.jpg"])
    for name, img in images.items():
        save_picture(img, os.path.join(out, name))

    write_wav(os.path.join(out, "click.wav"), click_samples())
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "clank.wav")
        write_wav(raw, clank_samples())
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", "--noreplaygain", raw,
                        os.path.join(out, "Clank.mp3")], check=True)


if __name__ == "__main__":
    main()
