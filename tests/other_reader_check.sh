#!/usr/bin/env bash
# The ipuz files this project writes, read by another crossword tool's
# reader: @xwordly/xword-parser from the npm registry, installed here into a
# scratch folder (it is no dependency of the programs).
#   other_reader_check.sh PLAYER EXAMPLES_DIR
# Each example and a few files of other shapes are converted with
# quiz_player --convert; that reader must see the same grid size, the
# answer in every cell, the clue numbers and blocks, and every clue under its
# number and direction, as the written file has them.
set -euo pipefail
player=$1 examples=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

npm install --prefix "$scratch" --no-audit --no-fund --loglevel=error @xwordly/xword-parser@1.0.5 >"$scratch/npm.log" 2>&1 ||
    { echo "FAIL: the reader does not install from the npm registry:"; cat "$scratch/npm.log"; exit 1; }

mkdir "$scratch/in" "$scratch/out"
cp "$examples"/*.crossword "$examples"/*.ipuz "$scratch/in/"
# The keyword across (answers down, neighbours that form no words), whole
# words counted, a clue with markup characters.
printf '%s\n' 'Ключевое слово: кот' 'Направление: по горизонтали' 'Считать: слова' \
    'раК — Ходит задом & наперёд' 'сОн — Бывает <ночью>' 'мосТ — Через реку' >"$scratch/in/cat.crossword"
for file in "$scratch"/in/*; do
    name=$(basename "${file%.*}")
    "$player" --convert "$file" "$scratch/out/$name.ipuz" || { echo "FAIL: --convert $(basename "$file")"; exit 1; }
done

cat >"$scratch/compare.mjs" <<'SCRIPT'
import { parse } from '@xwordly/xword-parser';
import { readFileSync } from 'fs';
import { basename } from 'path';

const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"' };
const plain = (text) => String(text).replace(/&(amp|lt|gt|quot);/g, (e) => entities[e]);
let failed = 0;
for (const path of process.argv.slice(2)) {
    const name = basename(path);
    const fail = (what) => { console.log(`FAIL: ${name}: ${what}`); failed = 1; };
    const text = readFileSync(path, 'utf8');
    const file = JSON.parse(text);
    let puzzle;
    try { puzzle = parse(text, { filename: name }); } catch (error) { fail(`not read: ${error.message}`); continue; }
    const { width, height } = file.dimensions;
    if (puzzle.grid.width !== width || puzzle.grid.height !== height)
        fail(`grid ${puzzle.grid.width} x ${puzzle.grid.height}, written ${width} x ${height}`);
    for (let row = 0; row < height; ++row)
        for (let column = 0; column < width; ++column) {
            const cell = puzzle.grid.cells[row][column];
            const answer = file.solution[row][column];
            const entry = file.puzzle[row][column];
            const label = typeof entry === 'object' && entry !== null ? entry.cell : entry;
            const number = typeof label === 'number' && label > 0 ? label : undefined;
            const at = `cell ${row + 1}, ${column + 1}`;
            if (answer === '#' && !cell.isBlack) fail(`${at}: no block`);
            if (answer !== '#' && answer !== null && (cell.isBlack || cell.solution !== answer))
                fail(`${at}: answer ${cell.solution}, written ${answer}`);
            if (answer === null && cell.solution) fail(`${at}: an answer outside the grid`);
            if (number !== cell.number) fail(`${at}: number ${cell.number}, written ${number}`);
        }
    for (const [key, direction] of [['Across', 'across'], ['Down', 'down']]) {
        const written = (file.clues[key] || []).map((clue) => Array.isArray(clue) ? clue : [clue.number, clue.clue]);
        const read = puzzle.clues[direction] || [];
        if (read.length !== written.length) fail(`${read.length} ${key} clues, written ${written.length}`);
        written.forEach(([number, clue], i) => {
            if (!read[i] || read[i].number !== number || plain(read[i].text) !== plain(clue))
                fail(`${key} clue ${number}: read as ${JSON.stringify(read[i])}`);
        });
    }
}
if (!failed) console.log(`another reader reads ${process.argv.length - 2} written files as written`);
process.exit(failed);
SCRIPT
cd "$scratch" && node compare.mjs out/*.ipuz
