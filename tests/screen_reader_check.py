"""A quiz as a screen reader meets it, over AT-SPI on a real X display.

    screen_reader_check.py PROGRAM GRADING_CONTROL_NAME CELL_COUNT WINDOW_NAME

Starts the program and, like a screen reader, reads its accessible tree from
outside the process: its window is a frame named for the quiz, every grid cell has its own Russian name, no cell reads
an untouched clue number as its text, and the grading control is offered by
its name. Then it types into the focused cell with real key presses, grades
twice through the control's accessible action and expects each grading to
show a notification with the mark. Exits 0 when all holds, 1 otherwise.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, grade_name, cell_count, window_name = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
problems = []
notices = []


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notices.append(event.source.name)
    except Exception as error:  # the program may be going away
        problems.append(f'reading a notification failed: {error}')


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def wait_for(condition, seconds):
    """Runs the event loop until condition() holds or time runs out."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    return condition()


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == os.path.basename(program) and app.childCount:
            return app
    return None


def check(app):
    window = app[0]
    if window.getRole() != pyatspi.ROLE_FRAME or window.name != window_name:
        problems.append(f'the window is a {window.getRoleName()} named "{window.name}", '
                        f'expected a frame named "{window_name}"')
    nodes = list(descendants(app))
    cells = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT and n.name.startswith('строка ')]
    names = [c.name for c in cells]
    if len(cells) != cell_count or len(set(names)) != len(names):
        problems.append(f'{len(cells)} cells with {len(set(names))} names, expected {cell_count}')
    for cell in cells:
        clue = re.search(r'начало слова (\d+)', cell.name)
        if clue and text_of(cell) == clue.group(1):
            problems.append(f'"{cell.name}" reads its clue number as its text')

    # Real key presses into the cell that has the focus: a clue number there
    # goes with BackSpace, and the letter is what the cell then reads.
    focused = wait_for(lambda: next((n for n in descendants(app)
                                     if n.getState().contains(pyatspi.STATE_FOCUSED)), None), 5)
    if focused is None or focused.name not in names:
        problems.append('the focus is not on a grid cell')
        return
    # A cell that tells its word's clue takes one letter in place of its
    # text, and the cursor moves on along the word.
    erase = [] if focused.description else ['End', 'BackSpace']
    subprocess.run(['xdotool', 'key', '--delay', '50', *erase, 'Cyrillic_es'], check=True)
    if wait_for(lambda: text_of(focused) == 'с', 5) is not True:
        problems.append(f'"{focused.name}" reads "{text_of(focused)}" after typing с')

    controls = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == grade_name]
    if len(controls) != 1:
        problems.append(f'{len(controls)} push buttons named "{grade_name}"')
        return
    action = controls[0].queryAction()
    press = [i for i in range(action.nActions) if action.getName(i) == 'Press']
    if not press:
        problems.append(f'"{grade_name}" has no Press action')
        return
    for _ in range(2):
        before = len(notices)
        action.doAction(press[0])
        wait_for(lambda: len(notices) > before, 5)
    if notices != ['Оценка: 2', 'Оценка: 2']:
        problems.append(f'notifications after two gradings: {notices}')


pyatspi.Registry.registerEventListener(on_showing, 'object:state-changed:showing')
process = subprocess.Popen([program])
try:
    app = wait_for(application, 20)
    if app is None:
        problems.append('the program did not appear on the accessibility bus')
    else:
        check(app)
finally:
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()

for problem in problems:
    print(f'{os.path.basename(program)}: {problem}', file=sys.stderr)
sys.exit(1 if problems else 0)
