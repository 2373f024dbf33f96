#!/usr/bin/env python3
"""Prints what a replay file holds: its texts (without the saved data), its clock and, per run of
frames, the pointer: `replay_info.py FILE [--frames]`. Reads the format PointerRecording writes."""
import json
import struct
import sys


def varint(data, at):
    value, shift = 0, 0
    while True:
        b = data[at]
        at += 1
        value |= (b & 0x7F) << shift
        if not b & 0x80:
            return value, at
        shift += 7


def frames(data, body, clocked):
    at, x, y = body, 0.0, 0.0
    index = 0
    while at < len(data):
        repeats, at = varint(data, at)
        flags = data[at]
        at += 1
        if flags & 8:
            x = struct.unpack_from("<f", data, at)[0]; at += 4
        if flags & 16:
            y = struct.unpack_from("<f", data, at)[0]; at += 4
        if flags & 32:
            at += 8
        if flags & 128:
            _, at = varint(data, at); _, at = varint(data, at); at += 4
        if clocked:
            _, at = varint(data, at)
        yield index, repeats, flags, x, y
        index += repeats


def main():
    data = open(sys.argv[1], "rb").read()
    first = data.index(b"\n")
    second = data.index(b"\n", first + 1)
    header = json.loads(data[first + 1:second])
    texts = {k: (v if len(v) < 80 else f"<{len(v)} characters>") for k, v in header["texts"].items()}
    print(json.dumps({"texts": texts, "fixedFrameTime": header["fixedFrameTime"], "frames": header["frames"]}, indent=1))
    if "--frames" in sys.argv:
        for index, repeats, flags, x, y in frames(data, second + 1, not header["fixedFrameTime"]):
            if flags & 3:
                print(f"frame {index}: {'down ' if flags & 1 else ''}{'up ' if flags & 2 else ''}at ({x:.1f}, {y:.1f})")


if __name__ == "__main__":
    main()
