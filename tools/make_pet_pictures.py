#!/usr/bin/env python3
"""Writes the pet of the dress-up shop and its wearables as SVG pictures.

The pet is drawn on a 400x440 canvas. Every wearable is a picture of its own;
WEARABLE_CENTRES gives where its centre sits on the pet canvas (x right, y down),
so the shop places it with the pet's own size and position. Run it again after a
change: python3 tools/make_pet_pictures.py resources/pictures/pet
"""
import argparse
import os

INK = "#2D3142"
OUTLINE = "stroke-linejoin=\"round\" stroke-linecap=\"round\""


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
            f'width="{width}" height="{height}">\n{body}</svg>\n')


def pet():
    fur, belly, dark = "#FFB570", "#FFE3C4", "#E08A3C"
    return svg(400, 440, f'''  <ellipse cx="200" cy="420" rx="130" ry="14" fill="#000" opacity="0.12"/>
  <path d="M92 112 L70 20 L160 64 Z" fill="{fur}" stroke="{dark}" stroke-width="8" {OUTLINE}/>
  <path d="M308 112 L330 20 L240 64 Z" fill="{fur}" stroke="{dark}" stroke-width="8" {OUTLINE}/>
  <path d="M96 88 L86 44 L132 68 Z" fill="#FF8FAB"/>
  <path d="M304 88 L314 44 L268 68 Z" fill="#FF8FAB"/>
  <ellipse cx="200" cy="330" rx="118" ry="92" fill="{fur}" stroke="{dark}" stroke-width="8"/>
  <ellipse cx="200" cy="342" rx="72" ry="62" fill="{belly}"/>
  <path d="M92 300 C60 310 54 330 66 336" fill="none" stroke="{dark}" stroke-width="30" {OUTLINE}/>
  <path d="M92 300 C60 310 54 330 66 336" fill="none" stroke="{fur}" stroke-width="16" {OUTLINE}/>
  <path d="M308 300 C340 310 346 330 334 336" fill="none" stroke="{dark}" stroke-width="30" {OUTLINE}/>
  <path d="M308 300 C340 310 346 330 334 336" fill="none" stroke="{fur}" stroke-width="16" {OUTLINE}/>
  <ellipse cx="150" cy="414" rx="40" ry="20" fill="{fur}" stroke="{dark}" stroke-width="8"/>
  <ellipse cx="250" cy="414" rx="40" ry="20" fill="{fur}" stroke="{dark}" stroke-width="8"/>
  <circle cx="200" cy="168" r="128" fill="{fur}" stroke="{dark}" stroke-width="8"/>
  <ellipse cx="200" cy="206" rx="78" ry="58" fill="{belly}"/>
  <circle cx="152" cy="160" r="26" fill="#FFFFFF"/>
  <circle cx="248" cy="160" r="26" fill="#FFFFFF"/>
  <circle cx="156" cy="164" r="15" fill="{INK}"/>
  <circle cx="244" cy="164" r="15" fill="{INK}"/>
  <circle cx="161" cy="158" r="5" fill="#FFFFFF"/>
  <circle cx="249" cy="158" r="5" fill="#FFFFFF"/>
  <ellipse cx="200" cy="196" rx="14" ry="10" fill="#E8590C"/>
  <path d="M178 214 C188 228 200 226 200 210 C200 226 212 228 222 214" fill="none" stroke="{INK}"
        stroke-width="6" {OUTLINE}/>
  <circle cx="122" cy="208" r="16" fill="#FF8FAB" opacity="0.6"/>
  <circle cx="278" cy="208" r="16" fill="#FF8FAB" opacity="0.6"/>
''')


# Hats: 220x150 pictures whose brim sits on the top of the pet's head.
def hats():
    return [
        # party cone
        svg(220, 150, f'''  <path d="M110 8 L158 136 L62 136 Z" fill="#4DABF7" stroke="#1C7ED6" stroke-width="6" {OUTLINE}/>
  <path d="M92 56 L128 56 M80 88 L140 88 M70 116 L150 116" stroke="#FFD43B" stroke-width="10" {OUTLINE}/>
  <circle cx="110" cy="12" r="12" fill="#FF6B6B" stroke="#E03131" stroke-width="4"/>
'''),
        # top hat
        svg(220, 150, f'''  <rect x="66" y="14" width="88" height="110" rx="10" fill="#495057" stroke="#212529" stroke-width="6"/>
  <rect x="66" y="92" width="88" height="18" fill="#E64980"/>
  <rect x="20" y="118" width="180" height="22" rx="11" fill="#495057" stroke="#212529" stroke-width="6"/>
'''),
        # beanie with a pompom
        svg(220, 150, f'''  <path d="M34 126 C34 50 186 50 186 126 Z" fill="#51CF66" stroke="#2F9E44" stroke-width="6" {OUTLINE}/>
  <rect x="26" y="108" width="168" height="32" rx="14" fill="#FFFFFF" stroke="#2F9E44" stroke-width="6"/>
  <path d="M70 110 L70 70 M110 110 L110 60 M150 110 L150 70" stroke="#2F9E44" stroke-width="5" {OUTLINE}/>
  <circle cx="110" cy="40" r="20" fill="#FFFFFF" stroke="#2F9E44" stroke-width="6"/>
'''),
        # wizard hat with stars
        svg(220, 150, f'''  <path d="M130 6 C100 30 92 80 70 124 L160 124 C150 80 150 40 130 6 Z" fill="#7950F2"
        stroke="#5F3DC4" stroke-width="6" {OUTLINE}/>
  <path d="M112 64 l5 10 11 2 -8 8 2 11 -10 -5 -10 5 2 -11 -8 -8 11 -2 Z" fill="#FCC419"/>
  <path d="M138 96 l4 7 8 1 -6 6 1 8 -7 -4 -7 4 1 -8 -6 -6 8 -1 Z" fill="#FCC419"/>
  <ellipse cx="112" cy="128" rx="92" ry="16" fill="#7950F2" stroke="#5F3DC4" stroke-width="6"/>
'''),
        # sun hat with a flower
        svg(220, 150, f'''  <ellipse cx="110" cy="124" rx="104" ry="22" fill="#FFE066" stroke="#F59F00" stroke-width="6"/>
  <path d="M54 124 C54 60 166 60 166 124 Z" fill="#FFE066" stroke="#F59F00" stroke-width="6" {OUTLINE}/>
  <rect x="56" y="100" width="108" height="14" fill="#FF8787"/>
  <circle cx="150" cy="96" r="12" fill="#FFFFFF"/><circle cx="164" cy="88" r="10" fill="#FFFFFF"/>
  <circle cx="164" cy="104" r="10" fill="#FFFFFF"/><circle cx="156" cy="96" r="7" fill="#FAB005"/>
'''),
        # cap with a visor
        svg(220, 150, f'''  <path d="M40 124 C40 48 170 48 170 124 Z" fill="#FF6B6B" stroke="#E03131" stroke-width="6" {OUTLINE}/>
  <path d="M150 112 C190 108 214 118 212 130 C200 138 170 136 150 130 Z" fill="#E03131"
        stroke="#C92A2A" stroke-width="5" {OUTLINE}/>
  <rect x="34" y="116" width="142" height="18" rx="8" fill="#E03131"/>
  <circle cx="105" cy="56" r="8" fill="#C92A2A"/>
  <circle cx="105" cy="96" r="18" fill="#FFFFFF"/>
'''),
    ]


# Shawls: 260x120 pictures worn under the chin.
def shawls():
    def scarf(fill, edge, pattern):
        return svg(260, 120, f'''  <path d="M14 30 C80 70 180 70 246 30 L250 58 C180 100 80 100 10 58 Z" fill="{fill}"
        stroke="{edge}" stroke-width="6" {OUTLINE}/>
  <path d="M176 70 L210 112 L186 116 L162 76 Z" fill="{fill}" stroke="{edge}" stroke-width="6" {OUTLINE}/>
{pattern}''')
    return [
        scarf("#FF6B6B", "#C92A2A", '''  <path d="M60 62 L70 86 M110 70 L114 94 M150 70 L146 94 M196 62 L186 86" stroke="#FFFFFF"
        stroke-width="10" stroke-linecap="round"/>
'''),
        scarf("#4DABF7", "#1971C2", '''  <path d="M40 52 C90 80 170 80 220 52" fill="none" stroke="#A5D8FF" stroke-width="8"
        stroke-dasharray="2 14" stroke-linecap="round"/>
'''),
        scarf("#FCC419", "#E67700", '''  <circle cx="70" cy="70" r="7" fill="#E64980"/><circle cx="110" cy="80" r="7" fill="#E64980"/>
  <circle cx="150" cy="80" r="7" fill="#E64980"/><circle cx="190" cy="70" r="7" fill="#E64980"/>
  <circle cx="192" cy="96" r="6" fill="#E64980"/>
'''),
        scarf("#9775FA", "#6741D9", '''  <path d="M84 64 l4 8 9 1 -7 6 2 9 -8 -4 -8 4 2 -9 -7 -6 9 -1 Z" fill="#FFE066"/>
  <path d="M164 64 l4 8 9 1 -7 6 2 9 -8 -4 -8 4 2 -9 -7 -6 9 -1 Z" fill="#FFE066"/>
'''),
        # feather boa: a row of soft puffs
        svg(260, 120, ''.join(
            f'  <circle cx="{20 + i * 22}" cy="{int(40 + 34 * (1 - ((i - 5) / 5) ** 2))}" r="20" fill="#F783AC" '
            f'stroke="#D6336C" stroke-width="4"/>\n' for i in range(11))),
        # rainbow scarf
        svg(260, 120, f'''  <path d="M14 30 C80 70 180 70 246 30" fill="none" stroke="#FF6B6B" stroke-width="14" {OUTLINE}/>
  <path d="M14 44 C80 84 180 84 246 44" fill="none" stroke="#FFD43B" stroke-width="14" {OUTLINE}/>
  <path d="M14 58 C80 98 180 98 246 58" fill="none" stroke="#51CF66" stroke-width="14" {OUTLINE}/>
  <path d="M184 80 L204 114" stroke="#4DABF7" stroke-width="16" {OUTLINE}/>
'''),
    ]


# Gloves: 90x90 pictures, one per hand; the right hand's is the left's mirror image.
def glove_shapes():
    def mitten(fill, edge, extra=""):
        return f'''  <path d="M24 82 L24 40 C24 16 66 16 66 40 L66 82 Z" fill="{fill}" stroke="{edge}" stroke-width="6" {OUTLINE}/>
  <path d="M24 52 C6 46 6 26 20 26 C28 28 28 40 28 46" fill="{fill}" stroke="{edge}" stroke-width="6" {OUTLINE}/>
  <rect x="18" y="70" width="54" height="16" rx="6" fill="#FFFFFF" stroke="{edge}" stroke-width="5"/>
{extra}'''
    return [
        mitten("#FF6B6B", "#C92A2A"),
        mitten("#4DABF7", "#1971C2", '''  <path d="M45 34 L45 58 M35 40 L55 52 M55 40 L35 52" stroke="#FFFFFF" stroke-width="4"
        stroke-linecap="round"/>
'''),
        # boxing glove
        f'''  <path d="M20 60 C8 30 30 8 52 10 C76 12 84 40 72 62 Z" fill="#E03131" stroke="#A61E4D"
        stroke-width="6" {OUTLINE}/>
  <rect x="24" y="58" width="44" height="26" rx="6" fill="#FFFFFF" stroke="#A61E4D" stroke-width="5"/>
  <path d="M30 34 C30 22 44 18 52 24" fill="none" stroke="#FFA8A8" stroke-width="6" stroke-linecap="round"/>
''',
        mitten("#69DB7C", "#2B8A3E", '''  <circle cx="45" cy="44" r="8" fill="#FFE066"/>
'''),
        mitten("#FFFFFF", "#ADB5BD", '''  <path d="M45 56 C32 46 34 34 41 34 C44 34 45 37 45 39 C45 37 46 34 49 34 C56 34 58 46 45 56 Z"
        fill="#E64980"/>
'''),
        mitten("#FFD43B", "#E67700"),
    ]


def glove(shape, mirrored):
    body = shape if not mirrored else f'  <g transform="translate(90 0) scale(-1 1)">\n{shape}  </g>\n'
    return svg(90, 90, body)


# Where each wearable's centre sits on the 400x440 pet canvas.
WEARABLE_CENTRES = {
    "hat": (200, 48),
    "shawl": (200, 290),
    "glove_left": (58, 330),
    "glove_right": (342, 330),
}


def main():
    parser = argparse.ArgumentParser(description="Writes the pet and its wearables as SVG pictures.")
    parser.add_argument("folder", nargs="?", default="resources/pictures/pet", help="where the pictures go")
    folder = parser.parse_args().folder
    os.makedirs(folder, exist_ok=True)
    pictures = {"pet.svg": pet()}
    for i, text in enumerate(hats()):
        pictures[f"hat_{i}.svg"] = text
    for i, text in enumerate(shawls()):
        pictures[f"shawl_{i}.svg"] = text
    for i, shape in enumerate(glove_shapes()):
        pictures[f"glove_left_{i}.svg"] = glove(shape, False)
        pictures[f"glove_right_{i}.svg"] = glove(shape, True)
    for name, text in pictures.items():
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    print(f"{len(pictures)} pictures in {folder}; wearable centres on the pet: {WEARABLE_CENTRES}")


if __name__ == "__main__":
    main()
