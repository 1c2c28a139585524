"""The built setup.exe as the loader sees it: a 32-bit GUI program that
imports Windows' own DLLs only, with ASLR and DEP on, and a load
configuration that keeps DLLs of the download folder out."""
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


def test_aslr_and_dep_are_on(pe):
    flags = pe.OPTIONAL_HEADER.DllCharacteristics
    assert flags & pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE"]
    assert flags & pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_NX_COMPAT"]
    # A movable image needs its relocations.
    assert not pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_RELOCS_STRIPPED"]
    reloc = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    assert reloc.Size > 0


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
