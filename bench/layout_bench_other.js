// Lays out word lists with the npm package crossword-layout-generator and
// writes its placements as layout_bench reads them:
//   node layout_bench_other.js OUT.json LIST.crossword...
// The package must be reachable through NODE_PATH (layout_bench.sh installs
// it into a temporary folder).
"use strict";
const fs = require("fs");
const path = require("path");
const generator = require("crossword-layout-generator");

// The answers of a word list: what stands before the dash on each line that
// is neither a comment nor a setting, as layout_bench reads them.
function answersOf(file) {
    const answers = [];
    for (const raw of fs.readFileSync(file, "utf8").split("\n")) {
        const line = raw.trim();
        const dash = line.indexOf("—");
        if (line === "" || line.startsWith("#") || dash < 0)
            continue;
        answers.push({ answer: line.slice(0, dash).trim().toLowerCase(), clue: line.slice(dash + 1).trim() });
    }
    return answers;
}

const [out, ...lists] = process.argv.slice(2);
const grids = {};
const log = console.log;
for (const list of lists) {
    const answers = answersOf(list);
    console.log = () => {};  // the package reports every word's score on the console
    const start = process.hrtime.bigint();
    const layout = generator.generateLayout(answers);
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    console.log = log;
    // Its result keeps the given order; startx and starty count from 1;
    // a word it could not place has the orientation "none".
    const words = layout.result.map(word => ({
        answer: word.answer,
        placed: word.orientation === "across" || word.orientation === "down",
        row: word.starty - 1,
        column: word.startx - 1,
        across: word.orientation === "across",
    }));
    grids[path.basename(list).replace(/\.[^.]*$/, "")] = { ms, words };
}
fs.writeFileSync(out, JSON.stringify(grids));
