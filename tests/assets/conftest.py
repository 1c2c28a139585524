"""Shared fixtures: where the committed assets are."""

import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

ASSETS = os.environ.get("LAUNCHER_ASSETS") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "launcher", "assets")


@pytest.fixture(scope="session")
def assets():
    return ASSETS
