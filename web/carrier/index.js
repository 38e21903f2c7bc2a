// carrier: semiconductor carrier statistics in WebAssembly, the calculator's own core. The calls
// take the Python module's keywords and hand back Float64Array columns named as carrier-sweep's
// CSV columns; a value the core refuses throws an Error with the core's message.

import createCarrierCore from './dist/carrier_core.js';
import { keywordNumbers, keywordText, modelArguments } from './keywords.js';

const inNode = typeof process === 'object' && typeof process.versions?.node === 'string';
// Named so that a bundler for the browser leaves it alone: only Node takes this branch.
const nodeFs = inNode ? await import(/* @vite-ignore */ `${'node:'}fs`) : null;

async function loadCore() {
  const wasm = new URL('./dist/carrier_core.wasm', import.meta.url);
  // Node's fetch takes no file URL: the module is handed its bytes.
  if (inNode) return createCarrierCore({ wasmBinary: nodeFs.readFileSync(wasm) });
  return createCarrierCore({ locateFile: () => wasm.href });
}

const core = await loadCore();
const settings = core.modelSettings();
export const version = '1.0.0';

// Files a call hands the core, in its own file system, under a folder of their own.
let fileCount = 0;
function callFiles() {
  const folder = `/calls/${++fileCount}`;
  core.FS.mkdirTree(folder);
  let count = 0;
  const files = {
    folder,
    text(name, text) {
      const path = `${folder}/${++count}-${name.replace(/[^A-Za-z0-9._-]/g, '_')}`;
      core.FS.writeFile(path, text);
      return path;
    },
    // A path on the host's disk (under Node), or {name, text} as it is.
    path(value, keyword, call) {
      if (value && typeof value === 'object' && typeof value.text === 'string') {
        return files.text(value.name ?? keyword, value.text);
      }
      if (typeof value !== 'string') {
        throw new TypeError(`${call}(): ${keyword} takes a path or {name, text}`);
      }
      if (!nodeFs) throw new TypeError(`${call}(): ${keyword} takes {name, text} in a browser`);
      let text;
      try {
        text = nodeFs.readFileSync(value);
      } catch (error) {
        throw new Error(`${value}: ${error.message}`);
      }
      return files.text(value.split('/').pop(), text);
    },
    remove() {
      for (const name of core.FS.readdir(folder)) {
        if (name !== '.' && name !== '..') core.FS.unlink(`${folder}/${name}`);
      }
      core.FS.rmdir(folder);
    },
  };
  return files;
}

function withFiles(work) {
  const files = callFiles();
  try {
    return work(files);
  } finally {
    files.remove();
  }
}

function checked(result) {
  if (result && typeof result.error === 'string') throw new Error(result.error);
  return result;
}

// Columns keyed as the CSV names them, with the call's other figures beside them (not
// enumerable, so that Object.keys gives the columns alone).
function resultOf(value, extra = {}) {
  const result = {};
  for (const key of value.keys) result[key] = value.columns[key];
  for (const [name, figure] of Object.entries(extra)) {
    Object.defineProperty(result, name, { value: figure, enumerable: false });
  }
  return result;
}

function language(keywords) {
  const lang = keywords?.lang;
  return lang === undefined ? [] : ['--lang', keywordText(lang, 'lang', 'calculate')];
}

/** The table over the model's temperatures (10 K to 1000 K by 10 K unless `temperatures`). */
export function calculate(keywords = {}) {
  return withFiles((files) => {
    const args = [...language(keywords),
      ...modelArguments(keywords, settings, files, 'calculate', ['lang'])];
    const value = checked(core.calculate(args));
    return resultOf(value, { notice: value.notice, overflows: value.overflows,
      summary: value.summary });
  });
}

/** One input (ND1, dED1, NA1, dEA1, ND2, ...) scanned at one temperature: over a range text
 *  ("log:1e14:1e18:50") or an array of values. */
export function scan(name, values, keywords = {}, model = {}) {
  if (typeof name !== 'string') throw new TypeError('scan(): name takes a text such as "ND1"');
  // scan(name, values, temperature, model) as Python's positional temperature, or the keywords.
  if (typeof keywords === 'number' || typeof keywords === 'string') {
    keywords = { ...model, temperature: keywords };
  }
  const T = keywords.temperature ?? 300;
  return withFiles((files) => {
    const args = [...language(keywords),
      ...modelArguments(keywords, settings, files, 'scan', ['lang', 'temperature'])];
    const range = typeof values === 'string' ? values : keywordNumbers(values, 'values', 'scan');
    const temperature = Number(keywordText(T, 'temperature', 'scan'));
    return resultOf(checked(core.scan(args, name, range, temperature)));
  });
}

/** The electrons and holes over energy, g(E) f(E), at one temperature. */
export function distribution(keywords = {}, pointCount = undefined, model = {}) {
  // distribution(temperature, points, model) as Python's positional arguments, or the keywords.
  if (typeof keywords === 'number' || typeof keywords === 'string') {
    keywords = { ...model, temperature: keywords,
      ...(pointCount === undefined ? {} : { points: pointCount }) };
  }
  const T = Number(keywordText(keywords.temperature ?? 300, 'temperature', 'distribution'));
  const points = keywords.points ?? 200;
  if (!Number.isInteger(points)) {
    throw new TypeError(`distribution(): points takes a whole number, not ${points}`);
  }
  return withFiles((files) => {
    const args = [...language(keywords), ...modelArguments(keywords, settings, files,
      'distribution', ['lang', 'temperature', 'points'])];
    return checked(core.distribution(args, T, points));
  });
}

// A fit's own keywords and their options: the settings' table's, and where the fit starts.
const FIT_OPTIONS = {
  ...Object.fromEntries(core.fitSettings().map((setting) => [setting.keyword, `--${setting.key}`])),
  start: '--fit-start',
};
const QUANTITY_COLUMNS = { n: 'n_cm3', p: 'p_cm3', RH: 'RH_cm3C' };

function fitArguments(params, keywords, files, call) {
  const names = Array.isArray(params) ? params.join(',') : keywordText(params, 'params', call);
  const args = [...language(keywords), '--fit-params', names];
  for (const [name, option] of Object.entries(FIT_OPTIONS)) {
    if (keywords[name] !== undefined) args.push(option, keywordText(keywords[name], name, call));
  }
  const own = ['lang', 'quantity', 'sigma_rel', ...Object.keys(FIT_OPTIONS)];
  return [...args, ...modelArguments(keywords, settings, files, call, own)];
}

function fitResultOf(out) {
  const report = JSON.parse(out);
  const rows = {};
  for (const key of Object.keys(report.rows[0] ?? {})) {
    rows[key] = Float64Array.from(report.rows, (row) => row[key] ?? NaN);
  }
  return { ...report.fit, rows, model: report.model };
}

function runFit(args) {
  const run = checked(core.fitText(args, 'json'));
  return fitResultOf(run.text);
}

/** Fits the model's parameters `params` ("NA1,ND1,b" or an array) to measured points: n, p or
 *  R_H (quantity "n", "p", "RH") against T, with relative errors sigma_rel. */
export function fit(temperatures, values, params, keywords = {}) {
  const T = keywordNumbers(temperatures, 'temperatures', 'fit');
  const measured = keywordNumbers(values, 'values', 'fit');
  if (T.length !== measured.length) throw new Error('fit(): temperatures and values differ in length');
  const quantity = keywords.quantity ?? 'n';
  const column = QUANTITY_COLUMNS[quantity];
  if (!column) throw new TypeError(`fit(): quantity is "n", "p" or "RH", not ${quantity}`);
  const sigma = keywords.sigma_rel;
  const sigmas = sigma === undefined ? null
    : typeof sigma === 'number' ? T.map(() => sigma) : keywordNumbers(sigma, 'sigma_rel', 'fit');
  const lines = [`T_K\t${column}${sigmas ? '\tsigma_rel' : ''}`];
  T.forEach((t, i) => lines.push([t, measured[i], ...(sigmas ? [sigmas[i]] : [])]
    .map((x) => keywordText(x, 'values', 'fit')).join('\t')));
  return withFiles((files) => {
    const data = files.text('data.txt', lines.join('\n') + '\n');
    return runFit(['--data', data, ...fitArguments(params, keywords, files, 'fit')]);
  });
}

/** Fits `params` to a measured data file's text, as carrier-sweep --data reads it. */
export function fitDataFile(file, params, keywords = {}) {
  return withFiles((files) => {
    const data = files.path(file, 'file', 'fitDataFile');
    return runFit(['--data', data, ...fitArguments(params, keywords, files, 'fitDataFile')]);
  });
}

/** Every material and alloy, with its figures and sources in the language chosen. */
export function materials(keywords = {}) {
  return withFiles((files) => {
    const args = [...language(keywords), ...modelArguments(keywords, settings, files, 'materials',
      ['lang'])];
    return checked(core.materials(args));
  });
}

/** A result file (the window's format) as its columns T_K, EF_eV, n_cm3, p_cm3. */
export function readResultFile(file, options = {}) {
  const separator = typeof options === 'string' ? options : options.separator ?? '.';
  return withFiles((files) => {
    const path = files.path(file, 'file', 'readResultFile');
    const value = checked(core.readResultFile(path, separator));
    const table = checked(core.openTableText(path, separator));
    return resultOf(value, { notice: value.notice, tableText: table.text });
  });
}

/** A table's columns T_K, EF_eV, n_cm3 and p_cm3 as a result file: written to `path` under
 *  Node, and returned as its text. */
export function writeResultFile(path, table, options = {}) {
  const separator = typeof options === 'string' ? options : options.separator ?? '.';
  return withFiles((files) => {
    const inCore = `${files.folder}/result.txt`;
    checked(core.writeResultFile(inCore, table, separator));
    const text = core.FS.readFile(inCore, { encoding: 'utf8' });
    if (path) {
      if (!nodeFs) throw new TypeError('writeResultFile(): a path is written under Node only');
      nodeFs.writeFileSync(path, text);
    }
    return text;
  });
}

/** The sweep as carrier-sweep prints it in one of its formats: "table" (the window's table,
 *  its heading row and 100 rows of texts), "csv" or "json"; with the calculation's notices and
 *  the notice of the fixed model's overflows with their count ("" for none). */
export function sweepText(keywords = {}, { format = 'table' } = {}) {
  return withFiles((files) => {
    const args = [...language(keywords), ...modelArguments(keywords, settings, files, 'sweepText',
      ['lang'])];
    const { text, notice, overflowNotice } = checked(core.sweepText(args, format));
    return { text, notice, overflowNotice };
  });
}

/** A fit's report as carrier-sweep prints it ("table", "csv" or "json"), with its warnings. */
export function fitReport(file, params, keywords = {}, { format = 'table' } = {}) {
  return withFiles((files) => {
    const data = files.path(file, 'file', 'fitReport');
    const args = ['--data', data, ...fitArguments(params, keywords, files, 'fitReport')];
    const { text, warnings, notices } = checked(core.fitText(args, format));
    return { text, warnings, notices };
  });
}

/** Whether a text reads as a number as the input boxes read it. */
export function isNumberText(text, separator = '.') {
  return core.isNumberText(String(text), separator);
}

/** The model's settings, each with its keyword, option and help in both languages. */
export function modelSettings() {
  return settings.map((setting) => ({ ...setting }));
}
