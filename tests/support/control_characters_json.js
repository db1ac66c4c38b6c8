// Runs a program on tests/tools/checker/fixtures/control_characters.ttx and
// parses its standard output with JSON.parse, which refuses a control
// character written raw inside a string. The document must hold, among its
// strings, each text named: the fixture's field name, its sample, or its
// dropped line, each with every control character below 0x20 that the line
// keeps (a line feed ends the line, 0x1A the file, NUL the line's text).
//
//   node control_characters_json.js FIXTURE_DIR TEXT... -- PROGRAM [ARGUMENT...]
//     TEXT is name, sample or line; the program runs in FIXTURE_DIR with the
//     fixture's file name after its arguments (an emulator may come first).
//
// Exits 0 when the output parses and holds every text named, 1 when it does
// not, 2 on a wrong command line or a program that cannot be started.
'use strict';
const childProcess = require('child_process');

const fixture = 'control_characters.ttx';
const controls = (skipped) => {
  let text = '';
  for (let c = 1; c < 0x20; ++c)
    if (c !== 0x0a && c !== 0x1a && !skipped.includes(c))
      text += String.fromCharCode(c);
  return text;
};
const texts = {
  name: 'Ctl' + controls([0x09]) + 'End',
  sample: 'S' + controls([0x09]) + 'E',
  line: controls([]),
};

const args = process.argv.slice(2);
const split = args.indexOf('--');
const [directory, ...named] = split < 0 ? [] : args.slice(0, split);
const command = split < 0 ? [] : args.slice(split + 1);
if (!directory || named.length === 0 || command.length === 0 || named.some((name) => !(name in texts))) {
  console.error('usage: node control_characters_json.js FIXTURE_DIR (name|sample|line)... -- PROGRAM [ARGUMENT...]');
  process.exit(2);
}

const run = childProcess.spawnSync(command[0], [...command.slice(1), fixture], { cwd: directory, maxBuffer: 1 << 24 });
if (run.error) {
  console.error(`${command[0]} could not be started: ${run.error.message}`);
  process.exit(2);
}
const output = run.stdout.toString('utf8');
let document;
try {
  document = JSON.parse(output);
} catch (error) {
  console.error(`the output (exit status ${run.status}) is not JSON: ${error.message}\n${output}`);
  process.exit(1);
}

const strings = new Set();
const collect = (value) => {
  if (typeof value === 'string')
    strings.add(value);
  else if (value !== null && typeof value === 'object')
    Object.values(value).forEach(collect);
};
collect(document);
const missing = named.filter((name) => !strings.has(texts[name]));
if (missing.length > 0) {
  console.error(`the output parses but lacks the ${missing.join(', ')} of the fixture:\n${output}`);
  process.exit(1);
}
console.log(`valid JSON holding the ${named.join(', ')} with every control character of the fixture`);
process.exit(0);
