#!/usr/bin/env python3
"""Writes the hostile quiz files, each with the pictures it names, into a
folder of its own under OUT, and the table of what each must give:

    make_hostile_files.py OUT

OUT/cases.tsv: name, quiz file (relative to OUT), exit status of
`quiz_player --check`, a piece of one of its messages, and the most seconds
and MiB the check and the window may take (generous: benchmark-style
bounds, not a timer). Nothing here is checked in as megabytes: the files
are made anew on every run. Needs ImageMagick's convert for the JPEGs."""
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import many_scans_jpeg  # noqa: E402

KEYWORD = "Ключевое слово: кот\nрак — Ходит задом.\nсон — Бывает ночью.\nмост — Через реку.\n"
IPUZ = ('{"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],%s '
        '"dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0, 0]], "solution": [["К", "О", "Т"]], '
        '"clues": {"Across": [[1, "Мяукает"]]%s}}')


def png(path, width, height, depth=8, colour=2, palette=None, row=None):
    """A PNG of one repeated row, written a row at a time."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    line = row if row is not None else bytes((width * channels * depth + 7) // 8)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    packer = zlib.compressobj(9)
    body = b"".join(packer.compress(b"\0" + line) for _ in range(height)) + packer.flush()
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)))
        if palette:
            file.write(chunk(b"PLTE", palette))
        file.write(chunk(b"IDAT", body) + chunk(b"IEND", b""))


def convert(*arguments):
    subprocess.run(["convert", *arguments], check=True)


def write(path, data):
    with open(path, "wb") as file:
        file.write(data.encode("utf-8") if isinstance(data, str) else data)


def main():
    out = sys.argv[1]
    cases = []

    def case(name, quiz, status, message, seconds=10, mebibytes=300):
        folder = os.path.join(out, name)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, quiz[0])
        write(path, quiz[1])
        cases.append((name, os.path.join(name, quiz[0]), status, message, seconds, mebibytes))
        return folder

    def picture_quiz(picture):
        return ("урок.crossword", "Картинка: %s\n%s" % (picture, KEYWORD))

    # A progressive JPEG whose last scan is repeated: a blink on disk, minutes to decode.
    folder = case("many_scans_jpeg", picture_quiz("снег.jpg"), 2, "больше 100 проходов")
    convert("-size", "4000x4000", "xc:gray", "-colorspace", "Gray", "-interlace", "JPEG",
            os.path.join(folder, "основа.jpg"))
    many_scans_jpeg.main_with(os.path.join(folder, "основа.jpg"), os.path.join(folder, "снег.jpg"), 40000)
    os.remove(os.path.join(folder, "основа.jpg"))
    # Eight large ones with as many scans as are accepted: each is slow, all
    # of them run over the budget that all the pictures share. A progressive
    # JPEG keeps all its coefficients while it is decoded (2 bytes a pixel
    # here), and more under the sanitizers: hence the larger memory bound.
    answers = "".join("%s — Буква %d. | туман.jpg\n" % (word, i) for i, word in enumerate(
        ["сад", "мак", "мох", "ток", "лес", "ёжик", "кот"]))
    folder = case("slow_pictures", ("урок.crossword", "Ключевое слово: самолёт\nКартинка: туман.jpg\n" + answers),
                  2, "читается слишком долго", seconds=25, mebibytes=600)
    convert("-size", "8000x8000", "xc:gray", "-colorspace", "Gray", "-interlace", "JPEG",
            os.path.join(folder, "основа.jpg"))
    many_scans_jpeg.main_with(os.path.join(folder, "основа.jpg"), os.path.join(folder, "туман.jpg"), 90)
    os.remove(os.path.join(folder, "основа.jpg"))
    # 16 bits a channel: 122 MiB decoded, more than the allocation limit.
    folder = case("deep_png", picture_quiz("глубокая.png"), 2, "нужно больше 64 МБ памяти")
    png(os.path.join(folder, "глубокая.png"), 4000, 4000, depth=16, colour=6)
    # A PNG named as a drawing is still a PNG.
    folder = case("png_named_svg", picture_quiz("рисунок.svg"), 0, "ошибок нет")
    png(os.path.join(folder, "рисунок.svg"), 300, 200)
    # A phone's 50-megapixel photograph, scaled down while it is read.
    folder = case("phone_photo", picture_quiz("фото.jpg"), 0, "ошибок нет")
    convert("-size", "8160x6120", "gradient:skyblue-darkgreen", "-quality", "85", os.path.join(folder, "фото.jpg"))
    # One colour in a two-entry palette, one bit a pixel.
    folder = case("two_colour_png", picture_quiz("дерево.png"), 0, "ошибок нет")
    png(os.path.join(folder, "дерево.png"), 200, 150, depth=1, colour=3, palette=bytes((0, 128, 0)))
    # A megabyte of faults.
    case("many_faults", ("урок.crossword", "плохая строка без тире\n" * 24000), 2, "и ещё по меньшей мере")
    # A number beyond any integer.
    case("version_1e19", ("урок.ipuz", IPUZ.replace('"version": "http://ipuz.org/v2"', '"version": 1e19') % ("", "")),
         2, "версия ipuz «1e+19»")
    # The longest caption with the longest mark: passes, and its window holds every control.
    case("long_caption_and_mark", ("урок.crossword", "Кнопка: %s\nОценки: %s от 0\n%s" % ("Ш" * 40, "Ш" * 20, KEYWORD)),
         0, "ошибок нет")
    case("dotted_capital", ("урок.crossword", KEYWORD.replace("мост", "моİст")), 2, "не умещается в одну клетку")
    case("nul_in_title", ("урок.crossword", "Название: Кот\0 и пёс\n" + KEYWORD), 2, "нулевой знак")
    case("lone_surrogate", ("урок.ipuz", IPUZ % (' "title": "Кот \\ud800",', "")), 2, "половина пары UTF-16")
    case("duplicate_down", ("урок.ipuz", IPUZ % ("", ', "Down": [[1, "Лишний"]], "Down": []')), 2, "записано второй раз")
    case("utf32_bom", ("урок.crossword", b"\xff\xfe\0\0" + KEYWORD.encode("utf-32-le")), 0, "ошибок нет")
    case("cr_line_ends", ("урок.crossword", KEYWORD.replace("\n", "\r")), 0, "ошибок нет")
    case("long_title", ("урок.crossword", "Название: %s\n%s" % ("я" * 500000, KEYWORD)), 2, "длиннее 200 знаков")
    case("long_given", ("урок.ipuz", IPUZ.replace("[[1, 0, 0]]", '[[1, {"cell": 0, "value": "%s"}, 0]]' % ("я" * 500000))
                        % ("", "")), 2, "больше одного знака")

    with open(os.path.join(out, "cases.tsv"), "w", encoding="utf-8") as table:
        for row in cases:
            table.write("\t".join(str(field) for field in row) + "\n")


if __name__ == "__main__":
    main()
