#!/usr/bin/env python3
"""finish_pe_header.py - writes what GNU ld leaves out of a linked PE32
file's headers, then its checksum:

- the load configuration directory, pointed at the _load_config_used
  structure that ld defines but does not enter (its address comes from the
  link map);
- the file header's run-from-swap flags, so that Windows copies the image to
  the page file at start and a removed disc or a dropped share cannot take
  pages from under the running program;
- a read-only resource section, as Windows' own linker makes it.

usage: finish_pe_header.py PROGRAM.exe LINK.map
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

IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP = 0x0400
IMAGE_FILE_NET_RUN_FROM_SWAP = 0x0800
IMAGE_SCN_MEM_WRITE = 0x80000000
SECTION_HEADER_SIZE = 40


def fail(message):
    sys.exit(f"finish_pe_header: {message}")


def symbol_address(map_text):
    match = re.search(r"^\s+0x([0-9a-fA-F]+)\s+" + re.escape(SYMBOL) + r"\s*$", map_text, re.M)
    if not match:
        fail(f"{SYMBOL} is not in the link map")
    return int(match.group(1), 16)


def section_headers(sections_at, count):
    return [sections_at + SECTION_HEADER_SIZE * i for i in range(count)]


def rva_to_offset(image, headers, rva):
    for header in headers:
        virtual_size, virtual_address, raw_size, raw_at = struct.unpack_from("<IIII", image, header + 8)
        if virtual_address <= rva < virtual_address + max(virtual_size, raw_size):
            return raw_at + rva - virtual_address
    fail(f"RVA {rva:#x} lies in no section")


def fill_load_config(image, optional_at, headers, address):
    image_base = struct.unpack_from("<I", image, optional_at + 28)[0]
    rva = address - image_base
    structure_at = rva_to_offset(image, headers, rva)
    if struct.unpack_from("<I", image, structure_at)[0] != 0x48:
        fail("the structure at the symbol does not start with its size")
    entry_at = optional_at + 96 + 8 * LOAD_CONFIG_ENTRY
    struct.pack_into("<II", image, entry_at, rva, DIRECTORY_SIZE)


def make_resources_read_only(image, headers):
    for header in headers:
        if image[header:header + 8].rstrip(b"\0") == b".rsrc":
            characteristics_at = header + 36
            characteristics = struct.unpack_from("<I", image, characteristics_at)[0]
            struct.pack_into("<I", image, characteristics_at, characteristics & ~IMAGE_SCN_MEM_WRITE)
            return
    fail("there is no .rsrc section")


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
        fail("not a PE file")
    sections = struct.unpack_from("<H", image, pe_at + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe_at + 20)[0]
    optional_at = pe_at + 24
    if struct.unpack_from("<H", image, optional_at)[0] != 0x10B:
        fail("not a PE32 file")
    headers = section_headers(optional_at + optional_size, sections)

    fill_load_config(image, optional_at, headers, address)
    characteristics_at = pe_at + 22
    characteristics = struct.unpack_from("<H", image, characteristics_at)[0]
    struct.pack_into("<H", image, characteristics_at,
                     characteristics | IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP | IMAGE_FILE_NET_RUN_FROM_SWAP)
    make_resources_read_only(image, headers)

    checksum_at = optional_at + 64
    if struct.unpack_from("<I", image, checksum_at)[0] != 0:
        struct.pack_into("<I", image, checksum_at, checksum(image, checksum_at))

    with open(program, "wb") as f:
        f.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
