"""A snowy road under the mountains."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

SNOW = Paint("#f4f9ff", "#d9e6fa", WHITE)
PACKED_SNOW = Paint("#ccdcf4", "#bfd1ef", "#dde9f9")
CRAG = Paint("#b4bdf0", "#9da7e4", "#cdd4f7")
SPRUCE = Paint("#6fbab4", "#58a3a6", "#9ad5cc")


def peak(x, y, height, paint=CRAG):
    outline = polygon([(-125, 0), (-62, -56), (-48, -58), (0, -106), (44, -60), (60, -54), (125, 0)], 8)
    cap = polygon([(-70, -58), (-32, -54), (-22, -66), (-6, -48), (10, -66), (26, -54), (50, -68), (0, -150)], 4)
    lee = polygon([(0, -110), (8, -78), (-2, -60), (18, -32), (10, 0), (130, 0), (130, -110)])
    details = fill(cap, SNOW.light), fill(lee, mix(paint.shade, BLUE.shade, 0.3), opacity=0.25)
    return place(x, y, fill(outline, paint.base), clip(outline, details), scale=height / 100)


def chalet(x, y, scale):
    front = polygon([(-44, 0), (-44, -44), (0, -80), (44, -44), (44, 0)])
    logs = line(join(f"M-44 {-height}h88" for height in range(9, 80, 10)), WOOD.shade, 1.5, opacity=0.5)
    return place(
        x,
        y,
        fill(circle(28, -100, 6) + circle(35, -112, 8) + circle(47, -123, 10), WHITE, opacity=0.75),
        fill(rect(20, -88, 13, 30), soft(RED).shade),
        fill(front, WOOD.base),
        clip(front, logs),
        line("M-52-36L0-78L52-36", WOOD.shade, 7),
        line("M-53-42L0-85L53-42M20-89h13", WHITE, 10),
        fill(arch(0, 0, 18, 30), soft(RED).base),
        [window(*spot, 15, 15, SUNLIGHT) for spot in ((-27, -22), (27, -22), (0, -52))],
        scale=scale,
    )


def snowman(x, y, scale):
    coal, wool = NIGHT.light, soft(RED, 0.15)
    ball = Paint(WHITE, SNOW.shade, WHITE)
    return place(
        x,
        y,
        line("M-20-40l-22-14m8 5l-1-9M20-40l22-18m-8 7l9 1", WOOD.shade, 3),
        modelled(circle(0, -25, 28), ball),
        modelled(circle(0, -66, 20), ball, depth=5),
        line("M-15-50q15 8 30 0M10-47l4 18", wool.base, 7),
        fill("M-18-78q2-22 18-22t18 22Z", soft(TEAL).shade),
        line("M-18-79q18-5 36 0", soft(TEAL).base, 7),
        fill(circle(0, -102, 6), wool.base),
        fill(circle(-7, -69, 2.2) + circle(7, -69, 2.2) + circle(-2, -33, 2.5) + circle(-2, -20, 2.5), coal),
        line("M-7-59q6 5 12 0", coal, 1.6),
        fill("M0-67l-15 5l15 1Z", ORANGE.base),
        scale=scale,
    )


def outputs():
    distant = soft(CRAG, 0.45)
    woods = scatter(2, 34, 0, 272, WIDTH, 284)
    firs = (50, 1.55), (140, 1.1), (305, 1), (368, 0.7), (812, 0.72), (1105, 0.95), (1270, 1.15), (1372, 1.6)
    yield backdrop(
        "hd/BG_5.png",
        sky("#a0c4fa", "#bcd6fc", "#f5dcf2", horizon=280),
        halo(860, 190, 220, WHITE),
        cloud(200, 70, 0.7),
        cloud(740, 60, -0.55),
        [peak(x, 290, height, distant) for x, height in ((30, 170), (430, 135), (800, 130), (1220, 175))],
        [peak(x, 300, height) for x, height in ((220, 165), (610, 140), (1400, 180), (1010, 225))],
        cloud(1180, 70, 0.6),
        [fir(x, y, 0.26 + 0.14 * size, soft(SPRUCE, 0.45)) for x, y, size in woods],
        hills([(0, 262), (260, 280), (520, 266), (760, 282), (1040, 264), (1422, 276)], soft(PACKED_SNOW, 0.5)),
        chalet(520, 298, 0.95),
        chalet(1190, 292, 0.65),
        hills([(0, 296), (200, 304), (440, 292), (700, 306), (980, 298), (1200, 290), (1422, 300)], SNOW),
        [fir(x, 318, size, SPRUCE, WHITE) for x, size in firs],
        fence(590, 760, 314, 22, WOOD.light),
        snowman(945, 320, 1),
        surface(PACKED_SNOW, ruts(WHITE, 0.3), ruts(CRAG.shade, 0.16, "4 8"), grit(3, WHITE, 0.6)),
        fill(join(ellipse(x, FAR - 2, 56, 5 + 4 * size) for x, _, size in scatter(5, 22, 0, 0, WIDTH, 0)), SNOW.base),
        verge(SNOW.light, 4),
        [fill(circle(x, y, 2 + 2.5 * size), WHITE, opacity=0.8) for x, y, size in scatter(9, 80, 0, 0, WIDTH, 300)],
    )
