#!/usr/bin/env python3
"""Writes a realistic nickname cache file: N SMTP entries as Outlook writes
them, then the footer. Usage: make_nk2.py PATH N"""
import random
import struct
import sys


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


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    random.seed(count)
    body = b"".join(entry(i, count - i) for i in range(count))
    header = struct.pack("<IIII", 0xBAADF00D, 10, 1, count)
    footer = struct.pack("<I", 0) + struct.pack("<Q", 0x01D9B1DED53E8000)
    with open(path, "wb") as out:
        out.write(header + body + footer)


main()
