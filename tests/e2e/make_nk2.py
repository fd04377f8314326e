#!/usr/bin/env python3
"""Writes a nickname cache file: N SMTP entries as Outlook writes them, then
the footer; with --damage, spoilt the way a broken disk or copy spoils one.
Usage: make_nk2.py PATH N [--damage KIND] [--seed S]
Kinds: truncated, flipped, huge-count, huge-props, huge-length, empty, garbage."""
import argparse
import random
import struct

DAMAGES = ("truncated", "flipped", "huge-count", "huge-props", "huge-length", "empty", "garbage")
HEADER_SIZE = 16


def prop(ptype, pid, data=None, value=b"\0" * 8):
    head = struct.pack("<HHI", ptype, pid, random.getrandbits(32)) + value
    if data is None:
        return head
    return head + struct.pack("<I", len(data)) + data


def utf16(text):
    return (text + "\0").encode("utf-16-le")


def entry(i, weight):
    address = "person%05d@example.com" % i
    display = "Person %d" % i
    entry_id = bytes(random.getrandbits(8) for _ in range(100 + random.randrange(70)))
    error = struct.pack("<I", 0x8004010F) + b"\0" * 4
    props = [
        prop(0x001F, 0x6001, utf16(address)),
        prop(0x0102, 0x0C15, bytes(16)),
        prop(0x000A, 0x39FE, value=error),
        prop(0x000A, 0x3A00, value=error),
        prop(0x0003, 0x3A71),
        prop(0x0102, 0x0FFF, entry_id),
        prop(0x001F, 0x3003, utf16(address)),
        prop(0x001F, 0x3002, utf16("SMTP")),
        prop(0x001F, 0x3001, utf16(display)),
        prop(0x0102, 0x5FF7, entry_id),
        prop(0x001F, 0x6002, utf16(address)),
        prop(0x001F, 0x6003, utf16("%s <%s>" % (display, address))),
        prop(0x0003, 0x6004, value=struct.pack("<I", weight) + b"\0" * 4),
    ]
    return struct.pack("<I", len(props)) + b"".join(props)


def damage(data, kind, rng):
    data = bytearray(data)
    if kind == "truncated":
        return data[: rng.randrange(HEADER_SIZE, len(data))]
    if kind == "flipped":
        for _ in range(1 + len(data) // 2000):
            data[rng.randrange(HEADER_SIZE, len(data))] ^= 1 << rng.randrange(8)
        return data
    if kind == "huge-count":
        struct.pack_into("<I", data, 12, 0x7FFFFFFF)
        return data
    if kind == "huge-props":
        struct.pack_into("<I", data, HEADER_SIZE, 0xFFFFFFF0)
        return data
    if kind == "huge-length":
        # The first entry's second property is binary: its length word
        # follows the property count and the first property.
        first = HEADER_SIZE + 4
        first_length = struct.unpack_from("<I", data, first + 16)[0]
        struct.pack_into("<I", data, first + 20 + first_length + 16, 0x7FFFFFF0)
        return data
    if kind == "empty":
        return bytearray()
    if kind == "garbage":
        return bytearray(rng.getrandbits(8) for _ in range(rng.randrange(1, 4096)))
    raise SystemExit("unknown damage " + kind)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("path")
    parser.add_argument("count", type=int)
    parser.add_argument("--damage", choices=DAMAGES)
    parser.add_argument("--seed", type=int, default=0)
    args = parser.parse_args()
    random.seed(args.count)
    body = b"".join(entry(i, args.count - i) for i in range(args.count))
    header = struct.pack("<IIII", 0xBAADF00D, 10, 1, args.count)
    footer = struct.pack("<I", 0) + struct.pack("<Q", 0x01D9B1DED53E8000)
    data = header + body + footer
    if args.damage:
        data = damage(data, args.damage, random.Random(args.seed))
    with open(args.path, "wb") as out:
        out.write(data)


main()
