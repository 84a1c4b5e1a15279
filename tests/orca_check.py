#!/usr/bin/python3
"""What the Orca screen reader says of a quiz as a pupil goes through it.

    tools/orca.sh --driver tests/orca_check.py PROGRAM TRIGGER_POINT [LISTED]

Run by tools/orca.sh once Orca has announced the program's window; the
first argument is Orca's speech log. LISTED is the name trigger_point
knows the quiz by, where it is not the program's (a quiz file, which the
quiz player opens). What the window tells screen readers
comes from trigger_point --heard. Orca must say, in this order: the window's
name, the first cell's name, a letter typed into it, the name of every
control as Tab goes round the window and back to the first cell, and the
mark in a notification after each of two gradings with the mouse. Where
the cursor follows the words (a quiz file), Tab goes word by word, the first
cell's description (its words' clues) is said after its name, and the whole
first word is typed, each letter taking the cursor on to the next cell,
whose name Orca says. Prints
what Orca said; exits 1, saying what is missing, when any of that was not
said, 0 otherwise.
"""

import os
import re
import subprocess
import sys
import time

log_path, program, trigger_point = sys.argv[1:4]
name = os.path.basename(program)
listed = sys.argv[4] if len(sys.argv) > 4 else name


def ask(*options):
    return subprocess.run([trigger_point, *options, listed], check=True, capture_output=True,
                          text=True).stdout


heard = ask('--heard').splitlines()
first_word = ask('--first-word').splitlines()
window_name, controls = heard[0], heard[1:]
grade_x, grade_y = ask().split()

UTTERANCE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: \{.*\})?$")


def utterances():
    with open(log_path, encoding='utf-8') as log:
        return [found.group(1).rstrip() for line in log if (found := UTTERANCE.match(line.rstrip('\n')))]


def announcing(spoken_name):
    """An object's announcement: its name, then its role ("text", "push button")."""
    pattern = re.compile(re.escape(spoken_name) + r' [a-z][a-z ]*\.')
    return lambda utterance: pattern.match(utterance) is not None


def saying(text):
    return lambda utterance: utterance == text


problems = []
position = 0  # utterances before this one are accounted for


def expect(what, test, action=None):
    """Runs the action, then waits for an utterance after the last one expected
    that passes the test. Once something was missed, waits less for the rest."""
    global position
    if action:
        action()
    deadline = time.monotonic() + (1.5 if problems else 10)
    while True:
        said = utterances()
        for index in range(position, len(said)):
            if test(said[index]):
                position = index + 1
                return
        if time.monotonic() > deadline:
            problems.append(f'Orca did not say {what}')
            position = len(said)
            return
        time.sleep(0.05)


def keys(*names):
    return lambda: subprocess.run(['xdotool', 'key', '--delay', '100', *names], check=True)


def grade():
    window = subprocess.run(['xdotool', 'search', '--onlyvisible', '--classname', name], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(['xdotool', 'mousemove', '--window', window, grade_x, grade_y, 'click', '1'], check=True)


def tab_round():
    for control in controls[1:] + controls[:1]:
        expect(f'"{control}" when Tab reached it', announcing(control), keys('Tab'))


expect(f'the window\'s name "{window_name}"', announcing(window_name))
expect(f'the first cell\'s name "{controls[0]}"', announcing(controls[0]))
if first_word:
    description, cells = first_word[0], [line.split(' ', 2) for line in first_word[1:]]
    expect(f'the first cell\'s description "{description}"', lambda said: said.startswith(description[:40]))
    tab_round()
    for index, (key, letter, _) in enumerate(cells):
        if index + 1 < len(cells):
            following = cells[index + 1][2]
            expect(f'"{following}" once "{letter}" was typed', announcing(following), keys(key))
        else:
            expect(f'the last letter "{letter}" typed', saying(letter), keys(key))
else:
    # A clue number in the cell goes first, as a pupil would erase it.
    expect('the typed letter "с"', saying('с'), keys('End', 'BackSpace', 'Cyrillic_es'))
    tab_round()
for grading in ('first', 'second'):
    expect(f'the mark after the {grading} grading', saying('notification Оценка: 2.'), grade)

print('Orca said:', *utterances(), sep='\n  ')
for problem in problems:
    print(f'{listed}: {problem}', file=sys.stderr)
sys.exit(1 if problems else 0)
