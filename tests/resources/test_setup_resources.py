"""What Windows reads from setup.exe itself: the icon groups and their images,
the pictures, the application manifest and the version resource."""

import os
import struct
import xml.etree.ElementTree as ET

import pytest

from conftest import ASSETS

RT_BITMAP, RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 2, 3, 14, 16, 24
ENGLISH_US = 1033
# Bitmap id = 100 + place in the stacking.
PICTURES = ["banner", "InstallQuorin1", "ViewRequirements1", "ViewProductManuals1", "Readme1", "VisitOurWebSite1",
            "Exit1", "Exit2", "VisitOurWebSite2", "Readme2", "ViewProductManuals2", "ViewRequirements2",
            "InstallQuorin2", "ViewTrainingVideo1", "ViewTrainingVideo2"]
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
SUPPORTED_OS = ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"]


def only_english(resources, kind, ident):
    langs = resources.get((kind, ident))
    assert langs is not None, f"no resource {ident} of type {kind}"
    assert list(langs) == [ENGLISH_US], f"resource {ident} of type {kind} in languages {list(langs)}"
    return langs[ENGLISH_US]


def ico_images(name):
    """[(directory entry without offset, image bytes)] of an .ico file."""
    data = open(os.path.join(ASSETS, name), "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    out = []
    for k in range(count):
        entry = struct.unpack_from("<BBBBHHII", data, 6 + 16 * k)
        out.append((entry[:7], data[entry[7]:entry[7] + entry[6]]))
    return out


def group_entries(data):
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1 and len(data) == 6 + 14 * count
    return [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * k) for k in range(count)]


def test_icon_groups_are_the_window_icon_first_then_the_hand(resources):
    groups = sorted(ident for kind, ident in resources if kind == RT_GROUP_ICON)
    assert groups == [1, 2]


@pytest.mark.parametrize("group,ico,first_id,layout", [
    (1, "window.ico", 30001, [(16, 4), (16, 8), (16, 24), (32, 4), (32, 8), (32, 32)]),
    (2, "hand.ico", 30101, [(32, 1)]),
])
def test_icon_group_lists_its_images_in_order(resources, group, ico, first_id, layout):
    entries = group_entries(only_english(resources, RT_GROUP_ICON, group))
    assert [e[7] for e in entries] == list(range(first_id, first_id + len(layout)))
    assert [(e[0], e[5]) for e in entries] == layout
    for entry, (file_entry, image) in zip(entries, ico_images(ico)):
        assert entry[:7] == file_entry
        assert only_english(resources, RT_ICON, entry[7]) == image, f"image {entry[7]} differs from {ico}"


def test_no_icon_images_beyond_the_groups(resources):
    assert sorted(ident for kind, ident in resources if kind == RT_ICON) == \
        list(range(30001, 30007)) + [30101]


@pytest.mark.parametrize("offset,name", list(enumerate(PICTURES)))
def test_bitmap_is_the_picture_file(resources, offset, name):
    bmp = open(os.path.join(ASSETS, name + ".bmp"), "rb").read()
    assert only_english(resources, RT_BITMAP, 100 + offset) == bmp[14:]


def test_manifest_runs_as_invoker_on_the_listed_systems(resources):
    text = only_english(resources, RT_MANIFEST, 1)
    assert text.startswith(b'<?xml version="1.0" encoding="UTF-8"')
    text.decode("utf-8")
    root = ET.fromstring(text)
    assert root.tag == ASM_V1 + "assembly" and root.get("manifestVersion") == "1.0"
    (identity,) = root.findall(ASM_V1 + "assemblyIdentity")
    assert identity.attrib == {"version": "1.0.0.0", "name": "setup.exe"}
    levels = root.findall(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                          f"{ASM_V3}requestedExecutionLevel")
    assert [level.attrib for level in levels] == [{"level": "asInvoker", "uiAccess": "false"}]
    systems = root.findall(f"{COMPAT}compatibility/{COMPAT}application/{COMPAT}supportedOS")
    ids = [system.get("Id") for system in systems]
    assert ids == SUPPORTED_OS
    tags = {element.tag.split("}")[-1] for element in root.iter()}
    assert not tags & {"dpiAware", "dpiAwareness", "dependency", "dependentAssembly"}


def test_no_other_manifest(resources):
    assert [ident for kind, ident in resources if kind == RT_MANIFEST] == [1]


def test_version_resource(resources, version_info):
    only_english(resources, RT_VERSION, 1)
    fixed = version_info.VS_FIXEDFILEINFO[0]
    assert (fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS, fixed.ProductVersionLS) == \
        (0x00010000, 0, 0x00010000, 0)
    assert (fixed.FileFlagsMask, fixed.FileFlags, fixed.FileOS, fixed.FileType, fixed.FileSubtype) == (0, 0, 4, 1, 0)
    assert (fixed.FileDateMS, fixed.FileDateLS) == (0, 0)
    tables, translations = [], []
    for info in version_info.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            tables.append((table.LangID, list(table.entries.items())))
        for var in getattr(info, "Var", []):
            translations.append(var.entry)
    assert tables == [(b"040904B0", [
        (b"CompanyName", b"Tamberlode Software"),
        (b"FileDescription", b"Tamberlode"),
        (b"ProductName", b"Tamberlode Setup"),
        (b"FileVersion", b"1.00"),
        (b"ProductVersion", b"1.00"),
        (b"InternalName", b"setup"),
        (b"OriginalFilename", b"setup.exe"),
    ])]
    assert translations == [{b"Translation": "0x0409 0x04b0"}]
