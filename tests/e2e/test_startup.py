"""Start-up: the compatibility key, the single-instance message, odd paths."""
import os
import time

import bench as benchlib
from conftest import CAPTION
from model import NORMAL, all_states

KEY = r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags\Compatibility Assistant\Persisted"
PARENT = r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags"
PROMPT = ("Another instance of Setup is already running. You may not start this setup until the previous "
          "instance is complete.")


def values_of(reg_text):
    """The value lines of `reg query` for one key (its subkeys excluded)."""
    return [line for line in reg_text.splitlines() if line.startswith("    ")]


def test_fresh_prefix_gets_the_compatibility_key(bench):
    assert bench.wine.reg_query(PARENT) is None or bench.wine.reg_query(KEY) is None, "the template has the key"
    bench.launch_and_wait()
    text = bench.wine.reg_query(KEY)
    assert text is not None, "the compatibility key was not created"
    assert values_of(text) == [], f"the key holds values: {values_of(text)}"


def test_second_launcher_shows_the_message_and_ends(launched):
    b = launched
    first = b.info
    before = b.shot()
    # Taken away, so that a second launcher that touched the registry shows.
    b.wine.run(["reg", "delete", KEY, "/f"])
    assert b.wine.reg_query(KEY) is None
    second = b.launch(log_name="second.log")
    box = b.message_box()
    texts = [box[k] for k in box if k.endswith("_text") and box[k]]
    classes = [box[k.replace("_text", "_class")] for k in box if k.endswith("_text") and box[k]]
    assert PROMPT in texts, f"message texts {texts}"
    buttons = [t for t, c in zip(texts, classes) if c.lower() == "button"]
    assert buttons == ["OK"], f"message buttons {buttons}"
    assert box["icon_error"] == "1", f"message icon is not the error icon: {box}"
    assert int(box["pid"]) != int(first["pid"])
    assert b.windows() == 1, "a second launcher window came up"

    b.x.key("Return")
    assert b.ended(second, 10), "the second launcher did not end once its message was dismissed"
    assert b.wine.reg_query(KEY) is None, "the second launcher touched the registry"
    assert b.proc.poll() is None, "the first launcher ended"
    now = b.window()
    assert (now["pid"], now["window"]) == (first["pid"], first["window"]), "the first window moved or changed"
    assert benchlib.wait_until(lambda: b.shot() == before, 2), "the first window's look changed"


def test_long_path_outside_the_ansi_code_page(bench):
    # Greek and Cyrillic are outside the code page Wine gives by default
    # (1252); the whole path is longer than MAX_PATH (260).
    folder = os.path.join(bench.workdir, "Ελληνικά_Кириллица", *["папка_φάκελος_" + "x" * 40] * 5)
    bench.set_dir = bench.make_set(folder)
    assert len(bench.set_dir) > 300
    bench.launch_and_wait()
    time.sleep(0.5)
    assert bench.launcher_extra_windows() == [], "the launcher showed a message"
    bench.background_move()
    bench.expect_look(all_states(NORMAL), what="after a move over the banner")


def test_registry_refusing_the_key(bench):
    # A volatile key takes no lasting keys below it, so creating the key fails.
    parent = KEY.rsplit("\\", 1)[0].split("\\", 1)[1]
    assert bench.probe("volatile", parent).get("result") == "0"
    bench.launch_and_wait()
    time.sleep(0.5)
    assert bench.launcher_extra_windows() == [], "the launcher showed a message"
    assert bench.wine.reg_query(KEY) is None, "the key was created after all"
