// The page: the main window's inputs, button and table, the model's settings, the charts, the
// measured data and its fit, the downloads and the languages, over the calculator's own core.

import * as carrier from 'carrier';
import { AT_ONE_TEMPERATURE, CHART_KINDS, LOG_KINDS, chartOf, downloadImage, draw, drawResiduals } from './charts.js';
import { download } from './downloads.js';
import { setUpErrorBox, showError } from './error_box.js';
import { hashToState, stateToHash } from './link_state.js';
import { ModelForm, keywordsInLink } from './model_form.js';
import { createGrid, hasRows, showTableText, tableText } from './results_grid.js';
import { language, setLanguage, word } from './texts.js';

const $ = (id) => document.getElementById(id);
const BOXES = { dED1: 'Memo3', ND1: 'Memo4', dEA1: 'Memo5', NA1: 'Memo6' };
// The order the calculation reads the boxes in, so the first one not a number is the one its
// message quotes.
const READING_ORDER = ['Memo4', 'Memo6', 'Memo3', 'Memo5'];
const START_UP = { dED1: '39', ND1: '1e16', dEA1: '45', NA1: '1e10' };

const page = {
  form: null,
  result: null,        // the last calculation's columns
  calculated: null,    // and the keywords it was made from
  shownColumns: null,  // what the table shows as numbers (a calculation's or an opened file's)
  chart: null,         // the chart drawn last (its curves are what 曲線を残す keeps)
  kept: [],
  fit: null,
  fitReport: '',       // the fit's report as carrier-sweep prints it
  dataFile: null,
};

function inputs() {
  return Object.fromEntries(Object.entries(BOXES).map(([keyword, id]) => [keyword, $(id).value]));
}

function keywords() {
  return { ...inputs(), ...page.form.keywords(), lang: language() };
}

function markBoxAtFault() {
  for (const id of READING_ORDER) {
    if (!carrier.isNumberText($(id).value)) {
      $(id).classList.add('at-fault');
      $(id).setAttribute('aria-invalid', 'true');
      return $(id);
    }
  }
  return null;
}

function clearMarks() {
  for (const element of document.querySelectorAll('.at-fault')) {
    element.classList.remove('at-fault');
    element.removeAttribute('aria-invalid');
  }
}

function setStatus(text) {
  $('Status').textContent = text;
}

// 計算開始: the table from the inputs and the model; on a refusal the error box says why, the
// box at fault is marked, and the table and the charts stay as they were.
function calculate() {
  clearMarks();
  const given = keywords();
  let sweep;
  try {
    sweep = carrier.sweepText(given);
  } catch (error) {
    showError(error.message, markBoxAtFault());
    return false;
  }
  showTableText($('StringGrid1'), sweep.text);
  page.result = carrier.calculate(given);
  page.calculated = given;
  page.shownColumns = page.result;
  $('ModelLine').textContent = page.result.summary;
  setStatus(sweep.notice);
  writeLink();
  redraw();
  if (sweep.overflowNotice) showError(sweep.overflowNotice);
  return true;
}

function chartOptions() {
  return { axis: $('ChartX').value, logY: $('ChartLogY').checked };
}

function levels(given) {
  const number = (text) => (carrier.isNumberText(text) ? Number(text) : NaN);
  const donors = [number(given.dED1)].filter(Number.isFinite);
  const acceptors = [number(given.dEA1)].filter(Number.isFinite);
  return { donors, acceptors };
}

// The chart of the kind chosen, drawn again from the last calculation.
function redraw() {
  const kind = $('ChartKind').value;
  const temperature = Number($('ChartTemperature').value);
  $('ChartTemperatureText').textContent = `${temperature} K`;
  $('SliderLabel').hidden = !AT_ONE_TEMPERATURE.includes(kind);
  if (!page.result && kind !== 'fit') return;
  // The charts show the model of the table, whatever the boxes hold since.
  const given = page.calculated ?? keywords();
  const extra = { levels: levels(given), fit: page.fit, temperature };
  try {
    if (kind === 'distribution') extra.distribution = carrier.distribution({ ...given, temperature, points: 300 });
    if (kind === 'doping') {
      extra.scan = carrier.scan('ND1', 'log:1e13:1e20:71', { ...given, temperature });
    }
  } catch (error) {
    showError(error.message);
    return;
  }
  const chart = chartOf(kind, page.result, chartOptions(), extra);
  page.chart = chart;
  draw($('Chart'), chart, chartOptions(), page.kept);
  drawResiduals($('Residuals'), kind === 'fit' ? chart.residuals : null, chartOptions().axis);
}

function keepCurves() {
  if (!page.chart || page.chart.traces.length === 0) return;
  const given = inputs();
  const label = `ΔED1=${given.dED1} ND1=${given.ND1} ΔEA1=${given.dEA1} NA1=${given.NA1}` +
    Object.entries(page.form.keywords()).filter(([, v]) => typeof v === 'string')
      .map(([k, v]) => ` ${k}=${v}`).join('');
  page.kept.push({ label, traces: page.chart.traces });
  redraw();
}

// The model and the chart in the address, for a link that opens them.
function writeLink() {
  const state = { ...inputs(), ...keywordsInLink(page.form), chart: $('ChartKind').value,
    axis: $('ChartX').value, log: $('ChartLogY').checked ? 1 : 0, at: $('ChartTemperature').value,
    lang: language() };
  history.replaceState(null, '', stateToHash(state));
}

function readLink() {
  const state = hashToState(location.hash);
  if (!state) return false;
  for (const [keyword, id] of Object.entries(BOXES)) {
    if (state[keyword] !== undefined) $(id).value = state[keyword];
  }
  page.form.setKeywords(state);
  if (CHART_KINDS.includes(state.chart)) $('ChartKind').value = state.chart;
  if (state.axis === 'T' || state.axis === 'inverse') $('ChartX').value = state.axis;
  if (state.log !== undefined) $('ChartLogY').checked = state.log === '1';
  if (state.at !== undefined) $('ChartTemperature').value = state.at;
  return true;
}

function showWords() {
  document.title = word('title');
  $('Title').textContent = word('title');
  $('Subtitle').textContent = word('subtitle');
  for (const element of document.querySelectorAll('[data-word]')) element.textContent = word(element.dataset.word);
  const kind = $('ChartKind').value;
  $('ChartKind').replaceChildren(...CHART_KINDS.map((k) => new Option(word(`kinds.${k}`), k)));
  if (kind) $('ChartKind').value = kind;
  $('Language').value = language();
}

function loadMaterials() {
  return carrier.materials({ lang: language() });
}

function changeLanguage(next) {
  const given = page.form.keywords();
  setLanguage(next);
  page.form.materials = loadMaterials();
  page.form.build();
  page.form.setKeywords(given);
  showMaterialSource();
  showWords();
  if (hasRows($('StringGrid1')) && page.result) calculate();
  else writeLink();
  if (page.fit) showFit();
}

function showMaterialSource() {
  $('MaterialSource').textContent = page.form.materialDescription();
}

// Measured data: a file chosen or dropped, fitted with the model's settings as the start.
async function takeDataFile(file) {
  page.dataFile = { name: file.name, text: await file.text() };
  $('DataName').textContent = file.name;
}

function showFit() {
  const report = page.fitReport;
  const table = document.createElement('table');
  for (const line of report.trim().split('\n')) {
    const row = table.insertRow();
    for (const cell of line.split('\t')) row.insertCell().textContent = cell;
  }
  const notes = document.createElement('p');
  notes.className = 'source';
  notes.textContent = page.fit.warnings.length ? `${word('warnings')}: ${page.fit.warnings.join(' ')}` : '';
  $('FitResult').replaceChildren(table, notes);
}

// The fit's own settings (beside the model's), by the package's keywords.
const FIT_FIELDS = { mobility_ratio: 'FitMobilityRatio', hall_factor: 'FitHallFactor', start: 'FitStart' };

function fitSettings() {
  const settings = {};
  for (const [keyword, id] of Object.entries(FIT_FIELDS)) {
    const value = $(id).value.trim();
    if (value !== '') settings[keyword] = value;
  }
  return settings;
}

async function runFit() {
  if (!page.dataFile) {
    showError(word('dropHere'));
    return;
  }
  setStatus(word('working'));
  await new Promise((resolve) => setTimeout(resolve, 0));
  try {
    const given = keywords();
    const params = $('FitParams').value;
    const fitKeywords = { ...given, ...fitSettings() };
    page.fitReport = carrier.fitReport(page.dataFile, params, fitKeywords).text;
    page.fit = carrier.fitDataFile(page.dataFile, params, fitKeywords);
    showFit();
    $('ChartKind').value = 'fit';
    $('ChartLogY').checked = true;
    redraw();
    setStatus('');
  } catch (error) {
    setStatus('');
    showError(error.message);
  }
}

function resultFileText() {
  return carrier.writeResultFile(null, page.shownColumns ?? carrier.calculate(keywords()));
}

async function openResultFile(file) {
  try {
    const opened = carrier.readResultFile({ name: file.name, text: await file.text() });
    showTableText($('StringGrid1'), opened.tableText);
    page.shownColumns = opened;
    setStatus(opened.notice);
  } catch (error) {
    showError(error.message);
  }
}

function formatOutput(format) {
  try {
    return carrier.sweepText(keywords(), { format }).text;
  } catch (error) {
    showError(error.message, markBoxAtFault());
    return null;
  }
}

function setUp() {
  setUpErrorBox();
  setLanguage(new URLSearchParams(location.hash.slice(1)).get('lang') === 'en' ? 'en' : 'ja');
  page.form = new ModelForm($('ModelForm'), carrier.modelSettings(), loadMaterials());
  showWords();
  createGrid($('StringGrid1'));
  for (const [keyword, id] of Object.entries(BOXES)) $(id).value = START_UP[keyword];
  const fromLink = readLink();
  showMaterialSource();

  $('Button1').addEventListener('click', calculate);
  $('Button2').addEventListener('click', () => download('result.txt', resultFileText()));
  $('Button3').addEventListener('click', () => $('OpenFile').click());
  $('OpenFile').addEventListener('change', () => {
    if ($('OpenFile').files[0]) openResultFile($('OpenFile').files[0]);
    $('OpenFile').value = '';
  });
  // The boxes take what the window's take, a line break too (which the calculation then
  // refuses in the window's words).
  for (const id of Object.values(BOXES)) $(id).addEventListener('input', () => clearMarks());
  $('ApplyModel').addEventListener('click', calculate);
  $('ResetModel').addEventListener('click', () => {
    page.form.reset();
    showMaterialSource();
    writeLink();
  });
  $('ModelForm').addEventListener('change', () => {
    showMaterialSource();
    writeLink();
  });
  $('Language').addEventListener('change', () => changeLanguage($('Language').value));
  $('ChartKind').addEventListener('change', () => {
    $('ChartLogY').checked = LOG_KINDS.includes($('ChartKind').value);
    writeLink();
    redraw();
  });
  for (const id of ['ChartX', 'ChartLogY', 'ChartTemperature']) {
    $(id).addEventListener(id === 'ChartTemperature' ? 'input' : 'change', () => {
      writeLink();
      redraw();
    });
  }
  $('KeepCurves').addEventListener('click', keepCurves);
  $('ClearKept').addEventListener('click', () => {
    page.kept = [];
    redraw();
  });
  $('DataFile').addEventListener('change', () => {
    if ($('DataFile').files[0]) takeDataFile($('DataFile').files[0]);
  });
  const zone = $('DropZone');
  zone.addEventListener('dragover', (event) => {
    event.preventDefault();
    zone.classList.add('over');
  });
  zone.addEventListener('dragleave', () => zone.classList.remove('over'));
  zone.addEventListener('drop', (event) => {
    event.preventDefault();
    zone.classList.remove('over');
    if (event.dataTransfer.files[0]) takeDataFile(event.dataTransfer.files[0]);
  });
  $('FitRun').addEventListener('click', runFit);
  $('DownloadResult').addEventListener('click', () => download('result.txt', resultFileText()));
  $('DownloadTable').addEventListener('click', () => download('table.txt', tableText($('StringGrid1'))));
  $('DownloadCsv').addEventListener('click', () => {
    const text = formatOutput('csv');
    if (text !== null) download('carrier.csv', text, 'text/csv;charset=utf-8');
  });
  $('DownloadJson').addEventListener('click', () => {
    const text = formatOutput('json');
    if (text !== null) download('carrier.json', text, 'application/json');
  });
  $('DownloadPng').addEventListener('click', () => downloadImage($('Chart'), 'png'));
  $('DownloadSvg').addEventListener('click', () => downloadImage($('Chart'), 'svg'));
  $('CopyLink').addEventListener('click', async () => {
    writeLink();
    try {
      await navigator.clipboard.writeText(location.href);
    } catch {
      // No clipboard here: the address bar holds the link all the same.
    }
    $('LinkNote').textContent = word('linkCopied');
  });

  $('ChartLogY').checked = fromLink ? $('ChartLogY').checked : LOG_KINDS.includes($('ChartKind').value);
  if (fromLink) calculate();
  document.body.dataset.ready = 'true';
}

setUp();

// Offline once loaded: the service worker keeps the page and every file it loaded.
if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  navigator.serviceWorker.register(new URL('./sw.js', document.baseURI))
    .then(() => navigator.serviceWorker.ready)
    .then((registration) => {
      const files = [location.href.split('#')[0], ...performance.getEntriesByType('resource')
        .map((entry) => entry.name).filter((url) => new URL(url).origin === location.origin)];
      registration.active?.postMessage({ keep: files });
    })
    .catch(() => {});
}
