"""Walks Kestrin's main window as a screen reader does, over the
accessibility bus, then adds a character, saves and opens the set with the
keyboard alone, reading back what a screen reader would say at each step.

    walk.py PROGRAM WORK_FOLDER

Runs under a session bus and an X server of its own (run.sh), with the
program's home and save set in WORK_FOLDER. Exits 0 when
every check held, 1 otherwise, printing each problem.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, WORK = sys.argv[1], sys.argv[2]
problems = []


def problem(text):
    problems.append(text)
    print("PROBLEM: " + text, flush=True)


def say(text):
    print(text, flush=True)


def wait_for(what, find, seconds=20):
    """Calls find until it returns something; fails the walk after seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pump(0.2)
    problem("gave up waiting for " + what)
    finish()


def finish():
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    say("%d problem(s)" % len(problems))
    sys.exit(1 if problems else 0)


def key(*keys):
    """Presses keys on the X server's keyboard, as a user would."""
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)
    pump(0.4)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)
    pump(0.4)


def descendants(root):
    """Every object under root, depth first, skipping what is not shown."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            count = node.childCount
        except Exception:
            continue
        # A list's rows are many and say nothing of the controls.
        if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE,
                              pyatspi.ROLE_LIST) and count > 50:
            continue
        for index in reversed(range(count)):
            try:
                stack.append(node.getChildAtIndex(index))
            except Exception:
                pass


def states(node):
    return node.getState()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(index)
        try:
            if candidate is not None and candidate.get_process_id() == program.pid:
                return candidate
        except Exception:
            pass
    return None


def labelled(node):
    """The name a screen reader says for node: its own, or its label's."""
    if node.name:
        return node.name
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                label = relation.getTarget(index)
                if label is not None and label.name:
                    return label.name
    return ""


def value_of(node):
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        pass
    except Exception:
        pass
    try:
        return str(node.queryValue().currentValue)
    except Exception:
        return ""


# The control that last said it took the focus, as a screen reader hears of
# it: by the focus events on the bus.
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def focused(app):
    pump(0.1)
    return focus_events[-1] if focus_events else None


def spoken(app):
    """What a screen reader says when focus lands: role, name and value."""
    node = wait_for("a focused control", lambda: focused(app), 10)
    name = labelled(node)
    line = "%s, %s, %r" % (node.getRoleName(), name, value_of(node))
    say("  says: " + line)
    return node, name


REACHABLE = pyatspi.STATE_FOCUSABLE
# Roles that are containers a screen reader passes over.
PASSED_OVER = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_UNKNOWN}


def check_names(window):
    """Every control a user can reach by keyboard has a role and a name."""
    checked = 0
    for node in descendants(window):
        node_states = states(node)
        if not (node_states.contains(REACHABLE) and node_states.contains(pyatspi.STATE_SHOWING)):
            continue
        # A list's cells are read with their column's header; an empty one
        # (a folder's size, a Luck left blank) is no nameless control.
        if node.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM):
            continue
        checked += 1
        role = node.getRole()
        if role in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            problem("a reachable control has no role (%s)" % node.name)
        if not labelled(node):
            parent = node.parent
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            problem("a reachable %s has no name (at %d,%d %dx%d, in %s %r)" % (
                node.getRoleName(), extents.x, extents.y, extents.width, extents.height,
                parent.getRoleName() if parent else "", parent.name if parent else ""))
    say("checked the names of %d reachable controls" % checked)


def tab_order(app, stops):
    """The names focus passes through on stops presses of Tab."""
    names = []
    for _ in range(stops):
        node, name = spoken(app)
        names.append(name)
        key("Tab")
    return names


home = os.path.join(WORK, "home")
os.makedirs(home, exist_ok=True)
environment = dict(os.environ)
environment.update({
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
    "QT_ACCESSIBILITY": "1",
    "QT_QPA_PLATFORM": "xcb",
    "HOME": home,
    "XDG_CONFIG_HOME": os.path.join(home, ".config"),
    "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
    "LANG": "C.UTF-8",
    "LC_ALL": "C.UTF-8",
})
environment.pop("QT_LOGGING_RULES", None)
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
program = subprocess.Popen([PROGRAM], env=environment)

app = wait_for("Kestrin on the accessibility bus", application, 30)
window = wait_for("the main window", lambda: next(
    (app.getChildAtIndex(i) for i in range(app.childCount)
     if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).getRole() == pyatspi.ROLE_FRAME), None))
say("main window: %r" % window.name)
# No window manager gives the window the keyboard: it is given by hand.
window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                           check=True, capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
time.sleep(1)

check_names(window)

# The Tab stops of the main window at start, in the order of its layout:
# round from the tabs through the buttons, the power boxes, the
# filter and the list to the character's data, and back.
START_ORDER = [
    "Character Entry", "Add new Character", "Show Stat Rankings", "Compare...", "Add",
    "Pattern Mastery:", "Logrus Mastery:", "Trump Artistry:", "Shape Shiflting:", "Power Words:",
    "Sorcery:", "Conjuration:", "Hide", "Clear", "Filter", "Characters",
    "Pattern Mastery:", "Logrus Mastery:", "Trump Artistry:", "Shape Shiflting:", "Power Words:",
    "Sorcery:", "Conjuration:",
]
say("Tab order from the start:")
order = tab_order(app, len(START_ORDER) + 1)
if order != START_ORDER + START_ORDER[:1]:
    problem("the Tab stops of the main window are not in the order of its layout: " + " | ".join(order))


def tab_to(name, presses=40):
    """Presses Tab until the control called name has the focus."""
    for _ in range(presses):
        node, said = spoken(app)
        if said == name:
            return node
        key("Tab")
    problem("Tab never reached " + name)
    finish()


def expect_focus(name):
    node, said = spoken(app)
    if said != name:
        problem("focus is on %r, not on %r" % (said, name))
    return node


def rows_of_list():
    """The names in the roster list's Name column, as read through the bus."""
    tree = next((node for node in descendants(window)
                 if node.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE)
                 and node.name == "Characters"), None)
    if tree is None:
        return []
    children = [tree.getChildAtIndex(index) for index in range(tree.childCount)]
    headers = [child.name for child in children if child.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]
    cells = [child.name for child in children if child.getRole() == pyatspi.ROLE_TABLE_CELL]
    if "Name" not in headers:
        return []
    return cells[headers.index("Name")::len(headers)]


def dialog():
    """The window that asks the user something, when one is open."""
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER,
                                                      pyatspi.ROLE_ALERT) \
                and states(child).contains(pyatspi.STATE_SHOWING):
            return child
    return None


def focus_window(title):
    """Gives the keyboard to the program's newest window called title, as a
    window manager would when it opens."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid),
                            "--name", "^%s$" % title], check=True, capture_output=True, text=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[-1]], check=True)
    pump(0.5)


def answer(what):
    """Waits for the window that asks about what, gives it the keyboard and
    says what it says."""
    asking = wait_for(what, dialog)
    focus_window(asking.name)
    labels = " ".join(node.name for node in descendants(asking) if node.getRole() == pyatspi.ROLE_LABEL)
    say("  %s: %r says %r" % (asking.getRoleName(), asking.name, labels))
    check_names(asking)
    spoken(app)
    return asking, labels


def add_character(values):
    """Types a character in from "Add new Character" on and presses Enter."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    tab_to("Add new Character")
    key("space")
    for label, value in zip(("Name", "Psyche", "Strength", "Endurance", "Warfare", "Luck"), values):
        expect_focus(label)
        type_text(value)
        node, said = spoken(app)
        if value_of(node) != value:
            problem("%s reads %r after typing %r" % (label, value_of(node), value))
        if label != "Luck":
            key("Tab")
    key("Return")
    wait_for(values[0] + " in the roster list", lambda: values[0] in rows_of_list())


say("Adding a character with the keyboard:")
add_character(("Mira", "12", "30", "Amber", "-10", "5"))

say("Saving with the keyboard:")
set_path = os.path.join(WORK, "party.txt")
key("ctrl+s")
answer("the save dialog")
type_text(set_path)
key("Return")
wait_for("the saved set", lambda: os.path.exists(set_path + ".apf"))


say("A second character, then Open with the keyboard, not saving it:")
add_character(("Bleys", "20", "Chaos", "15", "8", "0"))
key("ctrl+o")
question, said = answer("the question whether to save")
if "save" not in said.lower():
    problem("the question before Open does not ask about saving: %r" % said)
key("alt+n")
wait_for("the question to close", lambda: dialog() is None or dialog().name != question.name)
answer("the open dialog")
type_text(set_path)
key("Return")
wait_for("the set opened", lambda: rows_of_list() == ["Mira"])
say("  list: %r" % rows_of_list())


def other_window(button, title):
    """Opens the window that button opens and checks every control in it
    has a name."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    tab_to(button)
    key("space")
    opened = wait_for("the window " + title, lambda: next(
        (child for child in (app.getChildAtIndex(index) for index in range(app.childCount))
         if child is not None and child.name == title and states(child).contains(pyatspi.STATE_SHOWING)), None))
    focus_window(title)
    say("The %s window:" % title)
    check_names(opened)
    spoken(app)


other_window("Show Stat Rankings", "Amberite Rankings by Stat")
finish()
