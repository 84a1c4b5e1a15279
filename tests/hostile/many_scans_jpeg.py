#!/usr/bin/env python3
"""Writes a small progressive JPEG that is slow to decode: a plain grey
picture whose last scan is repeated many times. Each repeated scan is tiny
on disk, but a decoder walks every block of the picture for it.

    many_scans_jpeg.py BASE.jpg OUT.jpg SCANS

BASE.jpg is a progressive JPEG (ImageMagick: convert -size 4000x4000
xc:gray -interlace JPEG BASE.jpg)."""
import sys


def segments(data):
    """The file's markers in order: (marker, bytes), entropy-coded data
    belonging to the scan before it."""
    assert data[:2] == b"\xff\xd8", "not a JPEG"
    out = [(0xD8, data[:2])]
    at = 2
    while at < len(data):
        assert data[at] == 0xFF, f"no marker at {at}"
        marker = data[at + 1]
        if marker == 0xD9:
            out.append((marker, data[at:at + 2]))
            break
        length = int.from_bytes(data[at + 2:at + 4], "big")
        end = at + 2 + length
        if marker == 0xDA:  # a scan: its data runs to the next real marker
            while not (data[end] == 0xFF and data[end + 1] not in (0x00, *range(0xD0, 0xD8))):
                end += 1
        out.append((marker, data[at:end]))
        at = end
    return out


def main_with(base, out, scans):
    parts = segments(open(base, "rb").read())
    last = max(i for i, (marker, _) in enumerate(parts) if marker == 0xDA)
    # The last scan with the tables just before it, if it has any.
    first = last
    while parts[first - 1][0] == 0xC4:
        first -= 1
    repeated = b"".join(chunk for _, chunk in parts[first:last + 1])
    body = b"".join(chunk for _, chunk in parts[:-1])
    with open(out, "wb") as file:
        file.write(body + repeated * scans + parts[-1][1])


def main():
    main_with(sys.argv[1], sys.argv[2], int(sys.argv[3]))


if __name__ == "__main__":
    main()
