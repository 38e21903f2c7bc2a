// The JavaScript package against carrier-sweep built natively: the same tables, columns, fits,
// result files and messages, over a table of models.
//   CARRIER_SWEEP=build/cli/carrier-sweep NUMBER_TEXT_CASES=build/tests/number_text_cases \
//   CARRIER_WEB_BUILD=build-web/web node --test web/tests
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import * as carrier from '../carrier/index.js';

// Every test ends within its time, also when a browser or the core hangs.
const TIMED = { timeout: 120_000 };

const root = fileURLToPath(new URL('../..', import.meta.url));
const sweepPath = process.env.CARRIER_SWEEP ?? join(root, 'build/cli/carrier-sweep');
const casesPath = process.env.NUMBER_TEXT_CASES ?? join(root, 'build/tests/number_text_cases');
const webBuild = process.env.CARRIER_WEB_BUILD ?? join(root, 'build-web/web');
const examples = join(root, 'data/examples');

function sweep(...args) {
  return execFileSync(sweepPath, args, { encoding: 'utf8', env: { ...process.env, LANG: 'C' } });
}

function csvColumns(text) {
  const [heading, ...rows] = text.trim().split('\n');
  const keys = heading.split(',');
  return Object.fromEntries(keys.map((key, c) => [key, rows.map((row) => Number(row.split(',')[c]))]));
}

// The columns equal, cell for cell: exactly, or within `relative` where the model's elementary
// functions (exp, log, pow, expm1, log1p, cbrt) are the C library's, whose last bits differ
// between glibc (which picks its FMA variants by processor) and WebAssembly's musl.
function assertColumnsEqual(actual, expected, relative, what) {
  assert.deepEqual(Object.keys(actual), Object.keys(expected), `${what}: the columns`);
  for (const key of Object.keys(expected)) {
    assert.equal(actual[key].length, expected[key].length, `${what}: ${key} rows`);
    expected[key].forEach((value, row) => {
      const got = actual[key][row];
      if (relative === 0 || value === 0 || !Number.isFinite(value)) {
        assert.ok(Object.is(got, value), `${what}: ${key}[${row}] ${got} against ${value}`);
      } else {
        assert.ok(Math.abs(got - value) <= relative * Math.abs(value),
          `${what}: ${key}[${row}] ${got} against ${value}`);
      }
    });
  }
}

const MODELS = [
  { name: 'the fixed model', keywords: {}, args: [], relative: 0 },
  { name: 'the fixed model with other inputs', keywords: { dED1: 12.5, ND1: '3.3e17', dEA1: 100, NA1: 1e15 },
    args: ['--dED1', '12.5', '--ND1', '3.3e17', '--dEA1', '100', '--NA1', '1e15'], relative: 0 },
  { name: 'Si under Fermi-Dirac statistics', keywords: { material: 'Si', statistics: 'fermi-dirac' },
    args: ['--material', 'Si', '--statistics', 'fermi-dirac'], relative: 1e-12 },
  { name: 'GaAs under Fermi-Dirac statistics, two donors',
    keywords: { material: 'GaAs', statistics: 'fermi-dirac', donors: [[5.8, 1e17, 2], [30, 1e16]] },
    args: ['--material', 'GaAs', '--statistics', 'fermi-dirac', '--dED1', '5.8', '--ND1', '1e17',
      '--gD', '2', '--donor', '30:1e16'], relative: 1e-12 },
  { name: 'a listed grid', keywords: { material: 'Ge', temperatures: [4.2, 77, 293.15, 300, 650] },
    args: ['--material', 'Ge', '--temperature-list', '-'], list: '4.2\n77\n293.15\n300\n650\n',
    relative: 1e-12 },
  { name: 'an alloy', keywords: { material: 'InGaAs', x: 0.53, temperatures: 'log:20:800:60' },
    args: ['--material', 'InGaAs', '--x', '0.53', '--temperatures', 'log:20:800:60'], relative: 1e-12 },
];

for (const model of MODELS) {
  test(`calculate: ${model.name} as carrier-sweep's CSV`, TIMED, () => {
    let args = model.args;
    let folder;
    if (model.list) {
      folder = mkdtempSync(join(tmpdir(), 'carrier-'));
      const list = join(folder, 'temperatures.txt');
      execFileSync('sh', ['-c', `printf '${model.list.replace(/\n/g, '\\n')}' > ${list}`]);
      args = args.map((arg) => (arg === '-' ? list : arg));
    }
    try {
      const expected = csvColumns(sweep(...args, '--format', 'csv'));
      const actual = carrier.calculate(model.keywords);
      assertColumnsEqual(actual, expected, model.relative, model.name);
      // The table's texts, as the window shows them, are the same characters.
      if (actual.T_K.length === 100) {
        assert.equal(carrier.sweepText(model.keywords).text, sweep(...args));
      }
    } finally {
      if (folder) rmSync(folder, { recursive: true });
    }
  });
}

test('the default table is carrier-sweep\'s, byte for byte', TIMED, () => {
  const { text, notice, overflowNotice } = carrier.sweepText();
  assert.equal(createHash('md5').update(text).digest('hex'), '60f56f1479474f29b10040baa6108a06');
  assert.equal(text, sweep());
  assert.equal(notice, '');
  assert.equal(overflowNotice, '');
  // The other formats, as carrier-sweep prints them.
  assert.equal(carrier.sweepText({}, { format: 'json' }).text, sweep('--format', 'json'));
  // The fixed model's overflows: the table computed, the notice with its count.
  const overflowing = carrier.sweepText({ dED1: 1e5 });
  const native = spawnSync(sweepPath, ['--dED1', '1e5', '--quiet-overflow'],
    { encoding: 'utf8', env: { ...process.env, LANG: 'C' } });
  assert.equal(overflowing.text, native.stdout);
  assert.equal(overflowing.overflowNotice, native.stderr.trim());
  assert.match(overflowing.overflowNotice, /^exp: OVERFLOW error \([0-9]+ 回\)$/);
});

test('the number texts are the native build\'s on the project\'s cases', TIMED, async () => {
  const inputs = readFileSync(new URL('./number_text_inputs.txt', import.meta.url), 'utf8');
  const native = execFileSync(casesPath, { input: inputs, encoding: 'utf8' });
  const { default: createNumberTexts } = await import(join(webBuild, 'number_texts.js'));
  const module = await createNumberTexts({ wasmBinary: readFileSync(join(webBuild, 'number_texts.wasm')) });
  const ours = module.numberTextCases(inputs).split('\n');
  native.split('\n').forEach((line, i) => assert.equal(ours[i], line, `case ${i + 1}`));
  assert.ok(ours.length > 700);
});

test('a fit of the Hall example as carrier-sweep\'s', TIMED, () => {
  const model = ['--material', 'Ge', '--statistics', 'fermi-dirac', '--dEA1', '11', '--NA1', '3e15',
    '--gA', '4', '--dED1', '12', '--ND1', '5e13', '--gD', '2'];
  const report = JSON.parse(sweep(...model, '--mobility-ratio', '1.5', '--data',
    join(examples, 'ge_hall.txt'), '--fit-params', 'NA1,ND1,b', '--format', 'json'));
  const keywords = { material: 'Ge', statistics: 'fermi-dirac', acceptors: [[11, 3e15, 4]],
    donors: [[12, 5e13, 2]], mobility_ratio: 1.5 };
  const fromFile = carrier.fitDataFile(join(examples, 'ge_hall.txt'), 'NA1,ND1,b', keywords);
  const lines = readFileSync(join(examples, 'ge_hall.txt'), 'utf8').split('\n')
    .filter((line) => /^[0-9]/.test(line)).map((line) => line.split('\t').map(Number));
  const fromArrays = carrier.fit(lines.map((l) => l[0]), lines.map((l) => l[1]), ['NA1', 'ND1', 'b'],
    { ...keywords, quantity: 'RH', sigma_rel: lines.map((l) => l[2]) });
  const text = carrier.fitReport(join(examples, 'ge_hall.txt'), 'NA1,ND1,b', keywords).text;
  assert.equal(text, sweep(...model, '--mobility-ratio', '1.5', '--data', join(examples, 'ge_hall.txt'),
    '--fit-params', 'NA1,ND1,b'));
  for (const fitted of [fromFile, fromArrays]) {
    assert.equal(fitted.converged, true);
    assert.equal(fitted.dof, report.fit.dof);
    assert.deepEqual(fitted.parameters.map((p) => p.name), ['NA1', 'ND1', 'b']);
    fitted.parameters.forEach((p, i) => {
      const expected = report.fit.parameters[i];
      assert.ok(Math.abs(p.value - expected.value) <= 1e-9 * Math.abs(expected.value), p.name);
      assert.ok(Math.abs(p.stderr - expected.stderr) <= 1e-6 * expected.stderr, p.name);
    });
    assert.ok(Math.abs(fitted.chi2 - report.fit.chi2) <= 1e-9 * report.fit.chi2);
    assert.equal(fitted.rows.residual.length, report.rows.length);
    assert.ok(fitted.rows.model_RH_cm3C instanceof Float64Array);
  }
});

test('a scan as carrier-sweep\'s, over a range and over values', TIMED, () => {
  const expected = csvColumns(sweep('--scan', 'ND1=log:1e14:1e18:9', '--temperature', '77', '--format', 'csv'));
  assertColumnsEqual(carrier.scan('ND1', 'log:1e14:1e18:9', { temperature: 77 }), expected, 0, 'range');
  const values = carrier.scan('ND1', expected.ND1_cm3, { temperature: 77 });
  assertColumnsEqual(values, expected, 0, 'values');
  // Python's positional temperature.
  assertColumnsEqual(carrier.scan('ND1', expected.ND1_cm3, 77), expected, 0, 'positional');
});

test('result files as the window writes and reads them', TIMED, () => {
  const folder = mkdtempSync(join(tmpdir(), 'carrier-'));
  try {
    const saved = join(folder, 'native.txt');
    sweep('--save', saved);
    const written = join(folder, 'package.txt');
    const text = carrier.writeResultFile(written, carrier.calculate());
    assert.equal(text, readFileSync(saved, 'utf8'));
    assert.equal(readFileSync(written, 'utf8'), text);
    const read = carrier.readResultFile(saved);
    assert.deepEqual(Object.keys(read), ['T_K', 'EF_eV', 'n_cm3', 'p_cm3']);
    assert.equal(carrier.writeResultFile(null, read), text);
    assert.throws(() => carrier.writeResultFile(null, read, { separator: '5' }), /5/);
  } finally {
    rmSync(folder, { recursive: true });
  }
});

test('refusals: the core\'s message as an Error, a wrong keyword as a TypeError', TIMED, () => {
  const native = (() => {
    try {
      sweep('--ND1', 'abc');
    } catch (error) {
      return error.stderr.trim();
    }
    return '';
  })();
  assert.throws(() => carrier.calculate({ ND1: 'abc' }), (error) => error.message === native);
  assert.throws(() => carrier.calculate({ ND1: 1e16, bogus: 1 }), TypeError);
  assert.throws(() => carrier.calculate({ material: 3 }), TypeError);
  assert.throws(() => carrier.calculate({ material: 'unobtainium' }), /unobtainium/);
  assert.throws(() => carrier.distribution({ points: 2.5 }), TypeError);
  assert.throws(() => carrier.calculate({ temperatures: 'log:10:1000:0' }), Error);
  // The package goes on working after a refusal.
  assert.equal(carrier.calculate().T_K.length, 100);
});

test('the distribution and the materials', TIMED, () => {
  const d = carrier.distribution({ material: 'Si', temperature: 300, points: 50 });
  assert.equal(d.electron_energy_eV.length, 50);
  assert.deepEqual(carrier.distribution(300, 50, { material: 'Si' }), d);
  assert.ok(Math.abs(d.n_integral_cm3 - d.n_cm3) <= 1e-3 * d.n_cm3);
  const names = carrier.materials({ lang: 'en' }).map((m) => m.name);
  assert.ok(names.includes('Si') && names.includes('InGaAs'));
  assert.ok(carrier.modelSettings().some((s) => s.keyword === 'donor_screening'));
});

test('npm install takes the package folder, and the package is imported by its name', TIMED, () => {
  const project = mkdtempSync(join(tmpdir(), 'carrier-project-'));
  try {
    writeFileSync(join(project, 'package.json'), '{"name": "a-course", "private": true, "type": "module"}\n');
    execFileSync('npm', ['install', '--no-audit', '--no-fund', '--offline', join(root, 'web/carrier')],
      { cwd: project, stdio: 'ignore' });
    const n = execFileSync(process.execPath, ['--input-type=module', '-e',
      "import { calculate } from 'carrier'; console.log(calculate({ ND1: 1e17 }).n_cm3[29]);"],
    { cwd: project, encoding: 'utf8' });
    assert.equal(Number(n), carrier.calculate({ ND1: 1e17 }).n_cm3[29]);
  } finally {
    rmSync(project, { recursive: true });
  }
});
