"""The program file under test and the assets it was built from."""

import os

import pefile
import pytest

ASSETS = os.environ.get("LAUNCHER_ASSETS") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "launcher", "assets")


@pytest.fixture(scope="session")
def version_info():
    """The parsed program file; pefile reads the version resource with it."""
    path = os.environ.get("SETUP_EXE")
    if not path:
        pytest.skip("SETUP_EXE names no program file")
    return pefile.PE(path)


@pytest.fixture(scope="session")
def resources(version_info):
    """{(type, id): {language: bytes}} of the program file's resources."""
    pe = version_info
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for lang in name.directory.entries:
                key = (kind.id if kind.id is not None else str(kind.name),
                       name.id if name.id is not None else str(name.name))
                rva, size = lang.data.struct.OffsetToData, lang.data.struct.Size
                found.setdefault(key, {})[lang.id] = pe.get_data(rva, size)
    return found

