"""Hover feedback: which buttons are lit after a run of pointer moves."""
import pytest

from model import LIT, NORMAL, UPPER, all_states


def states(lit=()):
    s = all_states(NORMAL)
    s.update({b: LIT for b in lit})
    return s


# Each case: the buttons the pointer visits (one delivered move each, after a
# move over the banner), and which end up lit.
CASES = {
    "onto one button": (["Readme"], ["Readme"]),
    "neighbour returns to normal": (["Readme", "ViewProductManuals"], ["ViewProductManuals"]),
    "two apart both stay lit": (["ViewRequirements", "ViewProductManuals"], ["ViewRequirements", "ViewProductManuals"]),
    "sweep left to right": (UPPER, ["VisitOurWebSite"]),
    "sweep right to left": (list(reversed(UPPER)), ["ViewRequirements"]),
    "lower row then upper row": (["Install", "Readme"], ["Install", "Readme"]),
    "Install then Exit": (["Install", "Exit"], ["Install", "Exit"]),
    "upper row leaves Exit lit": (["Exit", "ViewTrainingVideo", "VisitOurWebSite"], ["Exit", "VisitOurWebSite"]),
}


@pytest.mark.parametrize("case", list(CASES))
def test_hover(launched, case):
    visits, lit = CASES[case]
    launched.background_move()
    launched.expect_look(all_states(NORMAL), what="after the banner")
    for button in visits:
        launched.point_at(button)
    launched.expect_look(states(lit), what=case)


def test_moves_on_a_lit_button_change_nothing_and_background_clears(launched):
    launched.background_move()
    launched.point_at("Readme")
    for dx in (-40, 20, 40):
        launched.point_at("Readme", dx=dx)
    launched.expect_look(states(["Readme"]), what="after moves within Readme")
    launched.point(345, 393)
    launched.expect_look(all_states(NORMAL), what="after a move over the band")


def test_first_move_onto_a_button_as_built_changes_nothing(launched):
    # As built both pictures are visible and the highlighted one, on top, takes
    # the move; it has no move handler, so no pair changes.
    launched.point_at("Readme")
    launched.point_at("Install")
    launched.expect_look(all_states("both"), what="after first moves onto Readme and Install")
