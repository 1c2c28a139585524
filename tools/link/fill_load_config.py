#!/usr/bin/env python3
"""fill_load_config.py - points a linked PE32 file's load configuration
directory at its _load_config_used structure, which GNU ld defines but does
not enter in the directory. The symbol's address comes from the link map.

usage: fill_load_config.py PROGRAM.exe LINK.map
"""
import re
import struct
import sys

# The link map shows it without the underscore that i386 C names carry.
SYMBOL = "_load_config_used"
LOAD_CONFIG_ENTRY = 10
# 32-bit programs give the directory the size that Windows XP knew; the
# loader reads the structure's own Size field for the rest.
DIRECTORY_SIZE = 0x40


def symbol_address(map_text):
    match = re.search(r"^\s+0x([0-9a-fA-F]+)\s+" + re.escape(SYMBOL) + r"\s*$", map_text, re.M)
    if not match:
        sys.exit(f"fill_load_config: {SYMBOL} is not in the link map")
    return int(match.group(1), 16)


def rva_to_offset(image, sections_at, count, rva):
    for i in range(count):
        header = sections_at + 40 * i
        virtual_size, virtual_address, raw_size, raw_at = struct.unpack_from("<IIII", image, header + 8)
        if virtual_address <= rva < virtual_address + max(virtual_size, raw_size):
            return raw_at + rva - virtual_address
    sys.exit(f"fill_load_config: RVA {rva:#x} lies in no section")


def checksum(image, checksum_at):
    total = 0
    data = image[:checksum_at] + b"\0\0\0\0" + image[checksum_at + 4:]
    if len(data) % 2:
        data += b"\0"
    for (word,) in struct.iter_unpack("<H", data):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return (total & 0xFFFF) + len(image)


def main(program, link_map):
    with open(link_map, encoding="utf-8", errors="replace") as f:
        address = symbol_address(f.read())
    with open(program, "rb") as f:
        image = bytearray(f.read())

    pe_at = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe_at:pe_at + 4] != b"PE\0\0":
        sys.exit("fill_load_config: not a PE file")
    sections = struct.unpack_from("<H", image, pe_at + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe_at + 20)[0]
    optional_at = pe_at + 24
    if struct.unpack_from("<H", image, optional_at)[0] != 0x10B:
        sys.exit("fill_load_config: not a PE32 file")
    image_base = struct.unpack_from("<I", image, optional_at + 28)[0]
    rva = address - image_base

    structure_at = rva_to_offset(image, optional_at + optional_size, sections, rva)
    if struct.unpack_from("<I", image, structure_at)[0] != 0x48:
        sys.exit("fill_load_config: the structure at the symbol does not start with its size")

    entry_at = optional_at + 96 + 8 * LOAD_CONFIG_ENTRY
    struct.pack_into("<II", image, entry_at, rva, DIRECTORY_SIZE)
    checksum_at = optional_at + 64
    if struct.unpack_from("<I", image, checksum_at)[0] != 0:
        struct.pack_into("<I", image, checksum_at, checksum(image, checksum_at))

    with open(program, "wb") as f:
        f.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
