# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the History window of the real program on a history of a few
rounds, goes to its Progress view by keyboard, and reads one row of the
table of skills over AT-SPI, as a screen reader does: a table, with its
column headers and cells, the level's meaning as the cells' description, and
the review of the skill offered.

Run by check-screenreader.sh under a session bus and a virtual X server.
Usage: progressreader.py PROGRAM
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from screenreader import descendants, fail, fresh, key, wait_for

HEADER = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,right,seconds,missed,kind,asked"


def history():
    # Two days ago: 5 and 7 missed of ten rows in 40 seconds; both cards are due now.
    when = (datetime.datetime.now().astimezone() - datetime.timedelta(days=2)).replace(microsecond=0)
    return "%s\n%s,Noname,2,10,0,255,false,false,8,40,5 7,start,1 5 2 3 7 4 6 8 9 10\n" % (
        HEADER, when.isoformat())


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp()
    data = os.path.join(home, ".local", "share", "digitrain")
    os.makedirs(data)
    with open(os.path.join(data, "history.csv"), "w") as out:
        out.write(history())
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
               XDG_CACHE_HOME=home + "/.cache", XDG_RUNTIME_DIR=home, LANG="C.UTF-8", LC_ALL="C.UTF-8",
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name in ("LANGUAGE", "LC_MESSAGES"):
        env.pop(name, None)
    child = subprocess.Popen([program], env=env)
    try:
        window_id = run(child)
        key("Escape")
        wait_for("History window closed",
                 lambda: top_level(child, pyatspi.ROLE_DIALOG, "History of rounds") is None)
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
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


def top_level(child, role, name):
    if child.poll() is not None:
        fail("the program ended with status %d" % child.returncode)
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.getRole() == role and window.name == name:
                return window
    return None


def run(child):
    wait_for("window named Radixia", lambda: top_level(child, pyatspi.ROLE_FRAME, "Radixia"))
    window_id = wait_for("X window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Radixia$"], capture_output=True, text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    key("ctrl+h")
    dialog = wait_for("History window", lambda: top_level(child, pyatspi.ROLE_DIALOG, "History of rounds"))

    def table(name):
        return next((o for o in descendants(fresh(dialog)) if o.getRole() == pyatspi.ROLE_TABLE and o.name == name),
                    None)

    # The Progress view, by keyboard.
    key("ctrl+Tab")
    skills = wait_for("table named Skills", lambda: table("Skills"))
    wait_for("Skills shown", lambda: fresh(skills).getState().contains(pyatspi.STATE_SHOWING))
    cells = skills.queryTable()
    if cells.nRows != 1 or cells.nColumns != 9:
        fail("the table of skills has %d rows and %d columns" % (cells.nRows, cells.nColumns))
    headers = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
    row = [cells.getAccessibleAt(0, column).name for column in range(cells.nColumns)]
    print("headers: %r" % headers)
    print("row: %r" % row)
    expected_headers = ["Bases", "Twists", "Range", "Level", "Rounds", "Right, last 10 rounds", "Seconds per task",
                        "Cards due", "Cards retired"]
    expected_row = ["2 \u2192 10", "none", "up to 255", "Started", "1", "80 %", "4.0 s", "2", "0"]
    if headers != expected_headers:
        fail("the headers of the table of skills are %r" % headers)
    if row != expected_row:
        fail("the row of the skill reads %r" % row)
    # What the level means is heard with the skill's cells, and the review of its due cards is offered.
    level = cells.getAccessibleAt(0, 3).description
    print("level: %r" % level)
    expected_level = ("Started: fewer than three rounds, or one of the last three under 7 right; next, Familiar: 7 or "
                      "more in each of the last three rounds. 80 % is the share of the rows right in its last 10 "
                      "rounds, or in all of them where it has fewer; the level looks at the last three alone.")
    if level != expected_level:
        fail("the level of the skill is described as %r" % level)
    review = next((o for o in descendants(fresh(dialog))
                   if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Review This Skill (2)"), None)
    if review is None or not review.getState().contains(pyatspi.STATE_SENSITIVE):
        fail("no review of the skill's two due cards is offered")

    missed = wait_for("table of missed values", lambda: table("Most-missed values of the selected skill"))
    values = missed.queryTable()
    tasks = [values.getAccessibleAt(r, 0).name for r in range(values.nRows)]
    print("tasks: %r" % tasks)
    if tasks != ["0 0 0 0 0 1 0 1", "0 0 0 0 0 1 1 1"]:
        fail("the missed values read %r" % tasks)
    return window_id


if __name__ == "__main__":
    main()
