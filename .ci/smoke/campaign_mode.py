#!/usr/bin/env python3
"""Stores the campaign as the battle mode of the save in a data folder's settings.txt.

A fresh install opens the main menu on the party set, which has no New Game button, and only
a campaign run (a stage's battle-ready screen) stores the campaign mode. This writes that one
value as the README's hand repair does: the save's curBtType (a little-endian 32-bit field at
byte 159 of the blob) becomes 1, or the mode given after the path (2 for the duel), and the
check line is written anew.
"""
import struct
import sys
import zlib

SAVE_KEY = "eb8so9wnnp66tmvlg68"
CUR_BT_TYPE_AT = 159
CAMPAIGN = 1


def main(path, mode=CAMPAIGN):
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\n")
    body = [line for line in lines if line and not line.startswith("end ")]
    for i, line in enumerate(body):
        kind, key, value = (line.split(" ", 2) + [""])[:3]
        if kind == "d" and key == SAVE_KEY:
            blob = bytearray.fromhex(value)
            if len(blob) < CUR_BT_TYPE_AT + 4:
                sys.exit("the save is too short")
            struct.pack_into("<i", blob, CUR_BT_TYPE_AT, mode)
            body[i] = f"d {key} {blob.hex()}"
            break
    else:
        sys.exit("no save in " + path)
    text = "\n".join(body) + "\n"
    entries = len(body) - 1  # the header is no entry
    check = zlib.crc32(text.encode("utf-8")) & 0xFFFFFFFF
    with open(path, "wb") as f:
        f.write((text + f"end {entries} {check:08x}\n").encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else CAMPAIGN)
