# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives drills in the real program and reads over AT-SPI, as a screen
reader does, what its labels are called before Start, what the focused
object says after Check, and where the focus goes when Start is pressed
through its accessible action, as assistive tools press it.

Run by check-screenreader.sh under a session bus and a virtual X server.
Usage: screenreader.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, found, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = found()
        if result:
            return result
        time.sleep(0.05)
    fail("no " + what + " within %d s" % seconds)


def fresh(accessible):
    # The library keeps what it read; the program changes it under us.
    accessible.clearCache()
    return accessible


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
               XDG_CACHE_HOME=home + "/.cache", XDG_RUNTIME_DIR=home, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name in ("LANGUAGE", "LC_MESSAGES"):
        env.pop(name, None)
    child = subprocess.Popen([program], env=env)
    try:
        run(child)
        # Closed as a user closes it, the program ends well.
        key("ctrl+q")
        status = child.wait(30)
        if status != 0:
            fail("the program ended with status %d" % status)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
        shutil.rmtree(home, ignore_errors=True)
    print("OK")


def run(child):
    def frame():
        if child.poll() is not None:
            fail("the program ended with status %d" % child.returncode)
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Radixia":
                    return window
        return None

    window = wait_for("window named Radixia on the accessibility bus", frame)
    objects = list(descendants(window))
    answers = [next((o for o in objects if o.getRole() == pyatspi.ROLE_TEXT and o.name == "Answer %d" % row), None)
               for row in range(1, 11)]
    if None in answers:
        fail("not every answer field is there: %s" % [a and a.name for a in answers])
    buttons = {o.name: o for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    check = buttons.get("Check")
    start = buttons.get("Start")
    if check is None or start is None:
        fail("no Start or Check button")

    # Before Start the task and mark labels are empty; each has a name of its own, not the panel's title.
    labels = [o.name for o in objects if o.getRole() == pyatspi.ROLE_LABEL]
    print("labels: %r" % labels)
    expected = ["Task %d" % row for row in range(1, 11)] + ["Mark %d" % row for row in range(1, 11)] \
        + ["Score", "Score in per cent"]
    missing = [name for name in expected if name not in labels]
    if "Test" in labels or missing:
        fail("the empty labels are heard as %r, none as %r" % (labels, missing))

    def focused():
        return next((a for a in answers if fresh(a).getState().contains(pyatspi.STATE_FOCUSED)), None)

    task = re.compile(r"^Task ((?:[01] ){7}[01]) in base 2, answer in base 10$")

    def answer_round(right_rows):
        """Types each answer, right in the rows given and no number in the others, each with Return."""
        for row, answer in enumerate(answers):
            described = fresh(answer).description
            match = task.match(described)
            if not match:
                fail("answer %d describes its task as %r" % (row + 1, described))
            wait_for("focus in answer %d" % (row + 1), lambda: focused() == answer)
            type_text(str(int(match.group(1).replace(" ", ""), 2)) if row in right_rows else "x")
            key("Return")
        wait_for("checked drill", lambda: not fresh(check).getState().contains(pyatspi.STATE_SENSITIVE))

    window_id = wait_for("X window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Radixia$"], capture_output=True, text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    # Return (Start); each answer's description gives its task, digit by digit.
    # Seven right, then three that are no number.
    key("Return")
    wait_for("running drill", lambda: fresh(check).getState().contains(pyatspi.STATE_SENSITIVE))
    answer_round(range(7))

    # The focus is on the first miss, and the score is heard there first.
    first = wait_for("focus after Check", focused)
    print("focused: %r" % first.name)
    print("description: %r" % first.description)
    if first.name != "Answer 8":
        fail("the focus went to %r, not to the first miss, Answer 8" % first.name)
    lines = first.description.split("\n")
    if lines[0] != "Result: 7 from 10, 70 %":
        fail("the score is not first: %r" % first.description)
    if not task.match(lines[1]) or lines[2] != "Error" or not re.match(r"^Right answer: (\d ){2}\d$", lines[-1]):
        fail("the description does not give task, mark and correction digit by digit: %r" % lines[1:])

    # Return goes on to the next miss; back on the first, the score is not said again.
    key("Return")
    second = wait_for("focus on Answer 9", lambda: focused() == answers[8] and answers[8])
    if second.description.startswith("Result:"):
        fail("the score is said again on %r" % second.name)
    key("Up")
    again = wait_for("focus back on Answer 8", lambda: focused() == answers[7] and answers[7])
    print("again: %r" % again.description)
    if again.description.startswith("Result:"):
        fail("the score is said a second time on Answer 8")

    # Start pressed through its action, as a screen reader or switch access
    # presses it: the round begins at the first answer, wherever the focus was.
    action = start.queryAction()
    press = next((i for i in range(action.nActions) if action.getName(i).lower() == "press"), None)
    if press is None:
        fail("Start has no press action: %r" % [action.getName(i) for i in range(action.nActions)])
    action.doAction(press)
    wait_for("running drill", lambda: fresh(check).getState().contains(pyatspi.STATE_SENSITIVE))
    deadline = time.monotonic() + 5
    while focused() != answers[0] and time.monotonic() < deadline:
        time.sleep(0.05)
    if focused() != answers[0]:
        fail("after Start was pressed through its action the focus is on %r, not on Answer 1"
             % (focused() and focused().name))

    # A round without a miss leads straight to Start, which says the score once.
    answer_round(range(10))
    wait_for("focus on Start after a round without a miss",
             lambda: fresh(start).getState().contains(pyatspi.STATE_FOCUSED))
    print("Start: %r" % start.description)
    if start.description != "Result: 10 from 10, 100 %":
        fail("Start does not say the score: %r" % start.description)


if __name__ == "__main__":
    main()
