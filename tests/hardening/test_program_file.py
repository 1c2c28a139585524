"""The built setup.exe as the loader sees it: a 32-bit GUI program that
imports Windows' own DLLs only, with the header properties of a program run
from installation media, and a load configuration that keeps DLLs of the
download folder out."""
import os

import pefile
import pytest

PROGRAM = os.environ["LAUNCHER_EXE"]

# The DLLs of a clean Windows that the launcher may import.
WINDOWS_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "advapi32.dll", "msvcrt.dll"}

LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x800


@pytest.fixture(scope="module")
def pe():
    return pefile.PE(PROGRAM)


def test_is_a_32_bit_gui_program(pe):
    assert pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]
    assert pe.OPTIONAL_HEADER.Magic == 0x10B  # PE32
    assert pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]


def test_imports_windows_own_dlls_only(pe):
    imported = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
    assert imported <= WINDOWS_DLLS, f"not part of Windows: {sorted(imported - WINDOWS_DLLS)}"


def file_flag(name):
    return lambda pe: bool(pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS[name])


def dll_flag(name):
    return lambda pe: bool(pe.OPTIONAL_HEADER.DllCharacteristics & pefile.DLL_CHARACTERISTICS[name])


def relocations(pe):
    stripped = bool(pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_RELOCS_STRIPPED"])
    directory = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    return {"stripped": stripped, "size": directory.Size}


def subsystem_version(pe):
    return (pe.OPTIONAL_HEADER.MajorSubsystemVersion, pe.OPTIONAL_HEADER.MinorSubsystemVersion)


def os_version(pe):
    return (pe.OPTIONAL_HEADER.MajorOperatingSystemVersion, pe.OPTIONAL_HEADER.MinorOperatingSystemVersion)


def time_stamps(pe):
    return {
        "file header": pe.FILE_HEADER.TimeDateStamp,
        "resource directory": pe.DIRECTORY_ENTRY_RESOURCE.struct.TimeDateStamp,
        "load configuration": pe.DIRECTORY_ENTRY_LOAD_CONFIG.struct.TimeDateStamp,
    }


def section_has(characteristics, name):
    return bool(characteristics & pefile.SECTION_CHARACTERISTICS[name])


def writable_and_executable(pe):
    return [s.Name.rstrip(b"\0").decode() for s in pe.sections
            if section_has(s.Characteristics, "IMAGE_SCN_MEM_WRITE")
            and section_has(s.Characteristics, "IMAGE_SCN_MEM_EXECUTE")]


def resource_section(pe):
    return next(hex(s.Characteristics) for s in pe.sections if s.Name.rstrip(b"\0") == b".rsrc")


is_set = lambda value: value is True
# The oldest system that the manifest names.
VISTA = (6, 0)
# Initialized data, readable; what Windows' own linker gives .rsrc.
READ_ONLY_DATA = hex(0x40000040)

# property | what is read from the file | what it must be
HEADER_PROPERTIES = [
    # Copied to the page file at start: the pictures are drawn from the
    # mapped file, which a swapped disc or a dropped share takes away.
    ("removable_run_from_swap", file_flag("IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP"), is_set),
    ("net_run_from_swap", file_flag("IMAGE_FILE_NET_RUN_FROM_SWAP"), is_set),
    ("aslr", dll_flag("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE"), is_set),
    # A movable image needs its relocations.
    ("relocations_kept", relocations, lambda r: not r["stripped"] and r["size"] > 0),
    ("dep", dll_flag("IMAGE_DLLCHARACTERISTICS_NX_COMPAT"), is_set),
    ("no_seh", dll_flag("IMAGE_DLLCHARACTERISTICS_NO_SEH"), is_set),
    ("terminal_server_aware", dll_flag("IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE"), is_set),
    ("subsystem_version", subsystem_version, lambda v: v >= VISTA),
    ("os_version", os_version, lambda v: v >= VISTA),
    ("no_section_writable_and_executable", writable_and_executable, lambda names: names == []),
    ("resources_read_only", resource_section, lambda c: c == READ_ONLY_DATA),
    # No time of the build, so that every build of one commit gives the same
    # bytes (test_same_bytes.py).
    ("fixed_time_stamps", time_stamps, lambda stamps: set(stamps.values()) == {0}),
]


@pytest.mark.parametrize("read, wanted", [row[1:] for row in HEADER_PROPERTIES],
                         ids=[row[0] for row in HEADER_PROPERTIES])
def test_header_property(pe, read, wanted):
    value = read(pe)
    assert wanted(value), f"read {value!r}"


def test_dlls_that_system_dlls_import_come_from_system32(pe):
    directory = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]]
    assert directory.VirtualAddress != 0, "the load configuration directory is empty"
    config = pe.DIRECTORY_ENTRY_LOAD_CONFIG.struct
    assert config.Size >= 0x38, "the structure ends before DependentLoadFlags"
    # Older pefile releases call the field Reserved1.
    flags = getattr(config, "DependentLoadFlags", getattr(config, "Reserved1", None))
    assert flags == LOAD_LIBRARY_SEARCH_SYSTEM32
    # Nothing else in it may change how the program runs.
    assert config.SecurityCookie == 0 and config.SEHandlerTable == 0 and config.SEHandlerCount == 0


def test_dll_search_guard_is_looked_up_not_imported(pe):
    # Imported, it would keep the program from loading at all where kernel32
    # lacks it (Vista, Windows 7 without its loader update); the program
    # looks it up by name instead. Wine's relay trace shows the call itself
    # (test_planting.py).
    kernel32 = next(e for e in pe.DIRECTORY_ENTRY_IMPORT if e.dll.decode().lower() == "kernel32.dll")
    names = {i.name.decode() for i in kernel32.imports if i.name}
    assert "SetDefaultDllDirectories" not in names
    assert {"GetModuleHandleW", "GetProcAddress"} <= names
    rdata = next(s for s in pe.sections if s.Name.rstrip(b"\0") == b".rdata")
    assert b"SetDefaultDllDirectories\0" in rdata.get_data()
