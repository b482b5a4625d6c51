#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/NAME/."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SEP = b"|@|"


def bmp24(width, height, seed=0):
    row = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height):
        line = bytearray()
        for x in range(width):
            line += bytes(((x * 40 + seed) & 255, (y * 60) & 255, (x ^ y) * 30 & 255))
        pixels += line + bytes(row - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


def bmp8(width, height):
    row = (width + 3) & ~3
    palette = b"".join(bytes((i, 255 - i, i // 2, 0)) for i in range(256))
    pixels = b"".join(bytes((x + y) & 255 for x in range(width)) + bytes(row - width) for y in range(height))
    offset = 54 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return header + info + palette + pixels


def png(width, height):
    raw = b"".join(b"\0" + b"".join(bytes(((x * 50) & 255, (y * 50) & 255, 128)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def bmp1(width, height):
    row = ((width + 31) // 32) * 4
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    pixels = b"".join(bytes((0xAA if y % 2 else 0x55,)) * ((width + 7) // 8) + bytes(row - (width + 7) // 8) for y in range(height))
    offset = 54 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 2835, 2835, 2, 0)
    return header + info + palette + pixels


def bmp4_rle(width, height):
    palette = b"".join(bytes((i * 16, 255 - i * 16, i * 8, 0)) for i in range(16))
    # Runs of two colours a line, an end of line, and an end of bitmap.
    pixels = b"".join(bytes((width, 0x12, 0, 0)) for _ in range(height)) + b"\0\1"
    offset = 54 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 2, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + pixels


def ico(width, height):
    image = bmp24(width, height)[14:]
    # An icon's bitmap counts the mask's rows in its height.
    image = image[:8] + struct.pack("<i", height * 2) + image[12:] + bytes(((width + 31) // 32) * 4 * height)
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", width, height, 0, 0, 1, 24, len(image), 22) + image


GIF_2X2 = bytes.fromhex("47494638396102000200800000ff0000ffffff21f90400000000002c00000000020002000002028c0a003b")


def cp932(text):
    return text.encode("cp932")


def write(name, entries):
    folder = os.path.join(HERE, "corpus", name)
    os.makedirs(folder, exist_ok=True)
    # Inputs named finding-* are kept: they once made a target fail.
    for old in os.listdir(folder):
        if old.startswith("seed-"):
            os.remove(os.path.join(folder, old))
    for index, data in enumerate(entries):
        with open(os.path.join(folder, "seed-%02d" % index), "wb") as out:
            out.write(data)


def story_input(pos, flags, turns, story, *files):
    return struct.pack("<iBB", pos, flags, turns) + SEP.join([story] + list(files))


def story_seeds():
    pictures = "\r\n".join([
        "cls", "color=FFFFFF,000000,FFFFFF,000000", "pic=A.BMP", "pic=a.bmp,C,C,50", "vpic=PIC.PNG,R,B",
        "vpic=C.GIF,10,5,200,0,0,2,2", "backpic=A.BMP,25", "//", "doc=B.TXT,1,2", "pic=SUB\\D.BMP,L,T", "///", "never"])
    text = "\r\n".join([
        "deffont=ＭＳ ゴシック,20", "font=,14", "space=2,4", "loc=C-3,B-2", "ab;", "cd", "txt=;", "vloc=R-10,5",
        "日本語の行", "hicolor=1", "frame=80,60,1", "//", "", "; comment", "CLS", "//"])
    doc = cp932("一行目\r\n二行目\r\n\r\nthird")
    utf8 = "\ufeffcls\r\nテキスト\r\ndoc=B.TXT\r\n".encode("utf-8")
    return [
        story_input(1, 0, 4, cp932(pictures), bmp24(4, 3), doc, png(3, 2), GIF_2X2, bmp8(5, 4)),
        story_input(1, 1, 6, cp932(pictures), bmp8(6, 2), doc, png(1, 1), GIF_2X2, bmp24(2, 2)),
        story_input(1, 2, 3, cp932(text), bmp24(1, 1), doc),
        story_input(37, 4, 2, cp932(text + "\r\npic=A.BMP,0,0,100,1,1,2,2\r\n"), bmp24(3, 3)),
        story_input(-5, 0, 2, utf8, b"", "ユーティーエフ\nlf only\rcr only".encode("utf-8")),
        story_input(1, 0, 2, cp932("backpic=A.BMP\r\npic=A.BMP,C,C,0\r\nbackpic=A.BMP,1\r\n"), bmp24(2, 2)),
        story_input(99999, 1, 5, b"pic=A.BMP\r\n" * 4 + b"//\r\n", bmp24(2, 2)),
        # A page of 320 x 240 pixels: tiles of one pixel are copied in blocks.
        story_input(1, 16, 0, cp932("backpic=A.BMP\r\nbackpic=A.BMP,150\r\ntext\r\n"), bmp24(1, 1)),
        # Documents kept across lines and five turns, one of them missing.
        story_input(1, 0, 4, cp932("doc=B.TXT\r\ndoc=NONE.TXT\r\ndoc=b.txt,2,3\r\n//\r\ndoc=B.TXT\r\n"), b"", doc),
    ]


def settings_input(mode, old, value, numbers=b""):
    return bytes((mode,)) + SEP.join([old, value, numbers])


def settings_seeds():
    ours = cp932("[TOLVE]\r\nFRAMEX=640\r\nFRAMEY=480\r\nCENTER=0\r\nCOLOR256=0\r\nPAGESOUND=0\r\n"
                 "FONTNAME=標準ゴシック\r\nFONTSIZE=16\r\nTOLVEFILE=tolve.tlv\r\n")
    others = cp932("; kept\r\n[Other]\r\nkey=value\r\n[tolve]\r\n fontname = ＭＳ 明朝 \r\n[Last]\nx=1")
    utf8 = "\ufeff[TOLVE]\nTOLVEFILE=/home/é/話.tlv\n".encode("utf-8")
    return [
        settings_input(5, ours, "IPAGothic".encode()),
        settings_input(7, others, "物語/最初.tlv".encode()),
        settings_input(0x45, others, cp932("ＭＳ ゴシック")),
        settings_input(7, utf8, "/tmp/é.tlv".encode()),
        settings_input(2, b"", b"1"),
        settings_input(6, b"[TOLVE]\r\nFONTSIZE=&h10\r\nFONTNAME", b"10.5"),
        settings_input(0x80, ours, "名前".encode(), struct.pack("<iiBBBi", 800, 600, 1, 0, 1, 16 * 256)),
        settings_input(0x80, others, b"x y", struct.pack("<iiBBBi", -1, 40000, 0, 1, 0, -3)),
    ]


def storylist_seeds():
    listed = cp932("C:\\TLV\\A.tlv Story A\r\nC:\\TLV\\B.tlv\r\n Story C\r\n\r\n\"/home/a b/c.tlv\" 名前 で\r\nlast")
    return [
        b"\0" + listed,
        b"\0" + "/home/é/a.tlv é\n\"unclosed name\r\n\"q\"\"uote\" x".encode("utf-8"),
        b"\0",
        b"\1" + SEP.join([b"/a b/c.tlv", b"name with  spaces", b"\"quoted", b"", b"", b"\xe3\x81\x82"]),
        b"\1" + SEP.join(["/ü/x.tlv".encode(), b" lead", b"no-space", b"no-space"]),
    ]


def picture_input(name, times, cell, data):
    return bytes((name, times, cell)) + data


def picture_seeds():
    # The name byte picks p.bmp, P.BMP, p.png, p.gif, p.jpg, p.ico, p.ppm or p.
    return [
        picture_input(0, 0x11, 0x22, bmp24(4, 3)),
        picture_input(1, 0x23, 0x11, bmp8(5, 4)),
        picture_input(0, 0x32, 0x33, bmp1(9, 3)),
        picture_input(7, 0x00, 0x00, bmp4_rle(6, 2)),
        picture_input(2, 0x12, 0x21, png(3, 2)),
        picture_input(3, 0x01, 0x10, GIF_2X2),
        picture_input(5, 0x11, 0x11, ico(2, 2)),
        picture_input(6, 0x10, 0x01, b"P6\n3 2\n255\n" + bytes(range(18))),
        picture_input(4, 0x44, 0x44, png(2, 2)),
    ]


def thumbnail_input(picture_side, side, flags, story, *files):
    return bytes((picture_side, side, flags)) + SEP.join([story] + list(files))


def thumbnail_seeds():
    # Pictures larger than the side they are decoded at are shrunk by area
    # averaging; the links lead into the folder and out of it.
    inside = "\r\n".join([
        "color=FFFFFF,000000", "cls", "pic=A.BMP", "vpic=PIC.PNG,R,B", "doc=B.TXT,1,2", "doc=IN.TXT,1,4",
        "pic=SUB\\D.BMP,L,T", "pic=SUB\\UP.BMP,C,C", "backpic=A.BMP,25", "text", "//", "never"])
    outside = "\r\n".join([
        "doc=OUT.TXT", "doc=..\\SECRET.TXT", "doc=UP\\SECRET.TXT", "doc=/proc/self/environ",
        "pic=UP\\THUMB\\A.BMP", "doc=sub\\..\\..\\secret.txt", "text"])
    doc = cp932("一行目\r\n二行目\r\n")
    return [
        thumbnail_input(8, 64, 0, cp932(inside), bmp24(40, 30), doc, png(20, 10), bmp8(33, 17)),
        thumbnail_input(3, 16, 1, cp932(inside), bmp24(9, 7), doc, png(5, 5), bmp1(17, 9)),
        thumbnail_input(64, 255, 0, cp932(outside), bmp24(4, 4), doc),
        thumbnail_input(5, 32, 0, cp932("frame=200,150\r\nbackpic=A.BMP\r\n" + outside), bmp24(12, 12), doc),
        thumbnail_input(2, 1, 0, b"pic=A.BMP\r\n", bmp24(16, 16)[:102]),
    ]


def check_input(flags, arguments, story, *files):
    return bytes((flags,)) + SEP.join([b"\0".join(arguments), story] + list(files))


def check_seeds():
    story = "\r\n".join([
        "pic=A.BMP", "pic=MISSING.BMP", "doc=B.TXT", "vpic=PIC.PNG,C,C,0", "font=ＭＳ 明朝,12", "color=GGGGGG",
        "loc=C,B", "frame=99999,1", "pic=SUB\\D.BMP,L,T", "//", "", "cls", "hicolor=1", "txt=;", "///"])
    return [
        check_input(0, [b"story.tlv"], cp932(story), bmp24(4, 3), cp932("文書\r\n"), png(2, 2), bmp8(3, 3)),
        check_input(1, [b"--json", b"a.tlv", b"b.tlv"], cp932(story), b"", b"\x81\r\n"),
        check_input(1, [b"--json"], "\ufeffテキスト\r\ndoc=b.txt\r\n".encode("utf-8"), b"", b"x"),
        check_input(0, [b"--bogus", b"-json"], b"pic=A.BMP\r\n" * 3 + b"//\r\n", bmp24(2, 2)[:40]),
        check_input(0, [b"--help"], b""),
    ]


def text_seeds():
    return [
        struct.pack("<i", 1) + cp932("一行目\r\n二行目\rthree\nfour\r\n\r\n"),
        struct.pack("<i", 5) + "\ufeffUTF-8 の行\r\n12px\r\n&hFF\r\n-3.5e2".encode("utf-8"),
        struct.pack("<i", 0) + b"\x81\r\n\x82\xa0\x7f\x1a\x1c\r\n\xff\xfe\r",
        struct.pack("<i", 3) + b"  1 2 . 5\t\r\n&h 1f\r\n+.5\r\n&x",
        struct.pack("<i", 1000) + b"short",
    ]


def kept_input(flags, turns, pictures, story, document, events):
    head = bytes((flags, turns)) + b"".join(bytes(p) for p in pictures)
    return head + cp932(story) + SEP + cp932(document) + SEP + bytes(events)


def kept_event(kind, target=0):
    # kind 0 is none; 1-6 change the file target (story, A.BMP, B.BMP, D.TXT,
    # SUB); 7-9 the settings, the screen, the page jumped to, by the value.
    return kind + 10 * target


def kept_seeds():
    pictures = [(8, 6, 40), (8, 6, 200), (5, 5, 90)]
    mixed = ("cls\r\npic=a.bmp,C,C\r\ndoc=d.txt\r\n//\r\nframe=80,60,1\r\ncls\r\npic=sub\\c.bmp\r\n"
             "space=1,2\r\n二ページ目\r\n//\r\nover it\r\nbackpic=b.bmp\r\n")
    every_file = [kept_event(kind, target) for target in range(5) for kind in range(1, 7)]
    calm = [0, 0, 0]
    return [
        kept_input(0, 12, pictures, mixed, "一行目\r\n二行目", calm + every_file[:9]),
        kept_input(2, 12, pictures, mixed, "doc line", calm + every_file[9:18]),
        kept_input(1, 10, pictures, "hicolor=1\r\ncls\r\npic=a.bmp\r\npic=b.bmp,5,5\r\n//\r\ncls\r\nx\r\n", "",
                   calm + [kept_event(k, t) for k, t in ((1, 1), (7, 1), (2, 2), (4, 1), (4, 1), (6, 1), (3, 0))]),
        kept_input(4, 12, pictures, mixed, "d", calm + every_file[18:] + [kept_event(8, 1), kept_event(9, 3)]),
        kept_input(0, 8, pictures, "color=00FF00\r\nover\r\n//\r\nloc=3,3\r\nagain\r\npic=a.bmp\r\n//\r\n", "",
                   calm + [kept_event(9, 1), 0, kept_event(8, 1), 0, kept_event(7, 4)]),
        kept_input(4, 9, pictures, "frame=80,60,1\r\ncls\r\ncentred\r\n", "",
                   calm + [kept_event(8, 1), 0, 0, kept_event(8, 2), 0]),
        kept_input(0, 9, pictures, "cls\r\npic=a.bmp\r\ndoc=d.txt\r\npic=sub\\c.bmp\r\n", "three\r\nlines\r\nhere",
                   calm + [kept_event(1, 1), 0, kept_event(2, 3), 0, kept_event(2, 4), 0]),
    ]


if __name__ == "__main__":
    write("story", story_seeds())
    write("settings", settings_seeds())
    write("storylist", storylist_seeds())
    write("text", text_seeds())
    write("picture", picture_seeds())
    write("thumbnail", thumbnail_seeds())
    write("check", check_seeds())
    write("kept", kept_seeds())
