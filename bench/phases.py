#!/usr/bin/env python3
"""The console script of one bench run and the plan of the states measured in it.

    phases.py SCRIPT PLAN RUN WINDOW_SECONDS PHASE...

Writes the stand-in console's script to SCRIPT and one line per phase to PLAN:
    NAME SETUP_MS FROM_MS PANEL FLOOR VIEWS
SETUP_MS is when the phase's console changes begin (and the console panel is set to PANEL,
open or closed), FROM_MS when its CPU window of WINDOW_SECONDS starts, FLOOR the floor
probe that runs beside it (bare, poller, reader or none), VIEWS the view floors that run
beside it too, in a third prefix (comma-separated probe modes, or none). All times are
from the console's start; each run has its own random offsets for the answered lines.
"""
import random
import sys

# The least a view of the busy console costs: an edit box with a separate scroll bar, and
# a window that draws the last lines itself (floor_probe's modes).
VIEW_FLOORS = "editview,drawnview"

# name: (panel, floor probe, view floors)
PHASES = {
    "idle_empty": ("closed", "poller", "none"),
    "idle_full_closed": ("closed", "poller", "none"),
    "idle_full_open": ("open", "bare", "none"),
    "busy_open": ("open", "reader", VIEW_FLOORS),
    "busy_closed": ("closed", "reader", VIEW_FLOORS),
    "busy_closed_1": ("closed", "reader", "none"),
    "busy_closed_30": ("closed", "reader", "none"),
    "pause": ("closed", "poller", "none"),
    "latency": ("closed", "none", "none"),
}

CONSOLE_LIMIT = 32767  # past this count of printed characters a print replaces the text
FILL_LINE = "Message of the day: welcome to the server, keep it friendly, no spawn killing."  # 78
FILL_LINES_PER_PRINT = 137  # 137 * 80 = 10,960 characters, under a print's 16,383
BUSY_FLOOR = 2 * FILL_LINES_PER_PRINT * (len(FILL_LINE) + 2)  # 21,920: "nearly full"
BUSY_CEILING = 32000
# Chat lines a second of each busy state; the plain busy states print ten.
BUSY_RATES = {"busy_closed_1": 1, "busy_closed_30": 30}


def main():
    script_path, plan_path, run, window = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]) * 1000
    names = sys.argv[5:]
    rng = random.Random(run)
    lines, plan = [], []
    t = 6000  # Moxtrel is started 1 s after the console and shown well within 5 s

    def fill(at):
        lines.append("%d clear" % at)
        block = "\\n".join([FILL_LINE] * FILL_LINES_PER_PRINT)
        lines.append("%d print %s" % (at + 100, block))
        lines.append("%d print %s" % (at + 300, block))

    for name in names:
        panel, floor, views = PHASES[name]
        setup = t
        if name == "idle_empty":
            lines.append("%d clear" % t)
            frm = t + 1000
        elif name == "idle_full_closed" or (name == "idle_full_open" and "idle_full_closed" not in names):
            lines.append("%d clear" % t)  # the count starts again: the fill must not pass it
            lines.append("%d print %s" % (t + 500, "F" * 16382))  # 16,382 + 2 + 16,381 + 2 = 32,767
            lines.append("%d print %s" % (t + 600, "G" * 16381))
            frm = t + 3000
        elif name == "idle_full_open":
            frm = t + 2000  # the view takes in the whole console once
        elif name.startswith("busy_"):
            # Chat lines (ten a second unless BUSY_RATES says otherwise) into a console kept
            # between 21,920 and 32,000 characters: refilled when the next line would pass
            # the ceiling, as a server that prints its message of the day again.
            fill(t)
            count = BUSY_FLOOR
            frm = t + 2000
            interval = 1000.0 / BUSY_RATES.get(name, 10)
            moment, i = t + 1000.0, 0
            while moment < frm + window + 500:
                line = "Kyle%d: chat line %d, nothing here to answer" % (i % 7, i)
                if count + len(line) + 2 > BUSY_CEILING:
                    fill(round(moment))
                    count = BUSY_FLOOR
                    moment += 500
                lines.append("%d print %s" % (round(moment), line))
                count += len(line) + 2
                moment += interval
                i += 1
        elif name == "pause":
            lines.append("%d clear" % t)
            frm = t + 1000
            moment = frm
            while moment < frm + window - 500:  # rule 5: 3 s pause, a new arrival every 3.6 s
                lines.append("%d print Padawan entered the game" % moment)
                moment += 3600
        elif name == "latency":
            lines.append("%d clear" % t)
            moment = t + 1000
            # Random offsets against the 100 ms poll; each line more than the server's
            # spacing after the last, so that its answer finds nothing queued.
            for i in range(100):
                lines.append("%d print Bob%d connected" % (moment, i))
                moment += 1300 + rng.randrange(100)
            frm = t + 1000
            plan.append("%s %d %d %s %s %s" % (name, setup, frm, panel, floor, views))
            t = moment + 1000
            continue
        plan.append("%s %d %d %s %s %s" % (name, setup, frm, panel, floor, views))
        t = frm + window + 2000
    lines.append("%d quit" % (t + 2000))
    lines.sort(key=lambda line: int(line.split(" ", 1)[0]))
    open(script_path, "w").write("\n".join(lines) + "\n")
    open(plan_path, "w").write("\n".join(plan) + "\n")


if __name__ == "__main__":
    main()
