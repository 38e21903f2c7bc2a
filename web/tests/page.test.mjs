// The page in a real browser (Debian's Chromium, driven by playwright-core): the window's inputs,
// button and table, its messages, a chart, a fit of dropped data, the languages, a link, and no
// request to any host but the page's own.
//   CHROMIUM=/usr/bin/chromium CARRIER_SWEEP=build/cli/carrier-sweep node --test web/tests/page.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from '../page/node_modules/playwright-core/index.mjs';
import { serveFolder } from './static_server.mjs';

// Every test ends within its time, also when a browser or the core hangs.
const TIMED = { timeout: 120_000 };

const root = fileURLToPath(new URL('../..', import.meta.url));
const sweepPath = process.env.CARRIER_SWEEP ?? join(root, 'build/cli/carrier-sweep');
const pageFolder = process.env.CARRIER_PAGE ?? join(root, 'web/page/dist');
const shots = process.env.CARRIER_SHOTS ?? join(root, 'build-web/shots');
const examples = join(root, 'data/examples');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'],
    { encoding: 'utf8' }).trim();
}

function sweep(...args) {
  return execFileSync(sweepPath, args, { encoding: 'utf8', env: { ...process.env, LANG: 'C' } });
}

function refusal(...args) {
  try {
    sweep(...args);
  } catch (error) {
    return error.stderr.trim();
  }
  throw new Error(`carrier-sweep took ${args.join(' ')}`);
}

let server;
let browser;
const foreign = [];

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  });
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.server.close();
});

async function openPage(hash = '') {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 }, acceptDownloads: true });
  const page = await context.newPage();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (!['data:', 'blob:'].includes(url.protocol) && url.origin !== new URL(server.address).origin) {
      foreign.push(request.url());
    }
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.address + hash);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, context, errors };
}

async function gridText(page) {
  return page.$$eval('#StringGrid1 tr', (rows) => rows.map((row) =>
    Array.from(row.cells, (cell) => cell.textContent).join('\t')).join('\n') + '\n');
}

async function downloaded(page, buttonId) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click(buttonId)]);
  return readFileSync(await file.path(), 'utf8');
}

test('the start-up texts, then 計算開始 gives carrier-sweep\'s table', TIMED, async () => {
  const { page, context, errors } = await openPage();
  for (const [id, text] of [['#Memo3', '39'], ['#Memo4', '1e16'], ['#Memo5', '45'], ['#Memo6', '1e10']]) {
    assert.equal(await page.inputValue(id), text);
  }
  assert.equal(await page.locator('#StringGrid1 tr').count(), 101);
  assert.equal(await page.locator('#StringGrid1 tr').nth(1).textContent(), '');
  await page.click('#Button1');
  const table = sweep();
  assert.equal(await gridText(page), table);
  const text = await downloaded(page, '#DownloadTable');
  assert.equal(createHash('md5').update(text).digest('hex'), '60f56f1479474f29b10040baa6108a06');
  assert.equal(await downloaded(page, '#DownloadCsv'), sweep('--format', 'csv'));
  assert.equal(await downloaded(page, '#DownloadJson'), sweep('--format', 'json'));
  const saved = join(shots, 'saved.txt');
  sweep('--save', saved);
  assert.equal(await downloaded(page, '#Button2'), readFileSync(saved, 'utf8'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a letter in Memo4: the window\'s message, the box marked, the table kept', TIMED, async () => {
  const { page, context } = await openPage();
  await page.click('#Button1');
  const before = await gridText(page);
  await page.fill('#Memo4', '1e16x');
  await page.click('#Button1');
  await page.waitForSelector('#ErrorBox:not([hidden])');
  assert.equal(await page.textContent('#ErrorText'), refusal('--ND1', '1e16x'));
  assert.equal(await gridText(page), before);
  await page.click('#ErrorOk');
  assert.ok(await page.$eval('#Memo4', (box) => box.classList.contains('at-fault')));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Memo4');
  // An overflow of the exponential: the table computed, the notice with its count.
  await page.fill('#Memo4', '1e16');
  await page.fill('#Memo3', '1e5');
  await page.click('#Button1');
  await page.waitForSelector('#ErrorBox:not([hidden])');
  assert.match(await page.textContent('#ErrorText'), /^exp: OVERFLOW error \([0-9]+ 回\)$/);
  await context.close();
});

test('a chart draws, and follows the chosen kind and axes', TIMED, async () => {
  const { page, context } = await openPage();
  await page.click('#Button1');
  await page.selectOption('#ChartKind', 'carriers');
  await page.waitForSelector('#Chart .scatterlayer .trace');
  assert.equal(await page.locator('#Chart .scatterlayer .trace').count(), 2);
  assert.equal(await page.isChecked('#ChartLogY'), true);
  await page.selectOption('#ChartKind', 'distribution');
  await page.fill('#ChartTemperature', '500');
  await page.waitForFunction(() => document.getElementById('ChartTemperatureText').textContent === '500 K');
  assert.match(await page.textContent('#Chart .xtitle'), /T = 500 K/);
  await page.selectOption('#ChartKind', 'fermi');
  await page.screenshot({ path: join(shots, 'page-chart.png'), fullPage: true });
  const svg = await downloaded(page, '#DownloadSvg');
  assert.match(svg, /^<svg/);
  await context.close();
});

test('dropping ge_hall.txt and fitting gives carrier-sweep\'s numbers', TIMED, async () => {
  const model = { material: 'Ge', statistics: 'fermi-dirac', gA: '4', gD: '2' };
  const { page, context } = await openPage('#' + new URLSearchParams({
    dED1: '12', ND1: '5e13', dEA1: '11', NA1: '3e15', material: model.material,
    statistics: model.statistics, gA: model.gA, gD: model.gD }).toString());
  const text = readFileSync(join(examples, 'ge_hall.txt'), 'utf8');
  const transfer = await page.evaluateHandle((content) => {
    const data = new DataTransfer();
    data.items.add(new File([content], 'ge_hall.txt', { type: 'text/plain' }));
    return data;
  }, text);
  await page.dispatchEvent('#DropZone', 'drop', { dataTransfer: transfer });
  await page.waitForFunction(() => document.getElementById('DataName').textContent === 'ge_hall.txt');
  await page.fill('#FitParams', 'NA1,ND1,b');
  await page.fill('#FitMobilityRatio', '1.5');
  await page.click('#FitRun');
  await page.waitForSelector('#FitResult table');
  const shown = await page.$$eval('#FitResult tr', (rows) => rows.map((row) =>
    Array.from(row.cells, (cell) => cell.textContent).join('\t')).join('\n'));
  const expected = sweep('--material', 'Ge', '--statistics', 'fermi-dirac', '--dEA1', '11', '--NA1', '3e15',
    '--gA', '4', '--dED1', '12', '--ND1', '5e13', '--gD', '2', '--mobility-ratio', '1.5',
    '--data', join(examples, 'ge_hall.txt'), '--fit-params', 'NA1,ND1,b');
  assert.equal(shown, expected.trim());
  await page.waitForSelector('#Residuals .scatterlayer .trace');
  await page.screenshot({ path: join(shots, 'page-fit.png'), fullPage: true });
  await context.close();
});

test('English, one choice away: the words, the messages, the link', TIMED, async () => {
  const { page, context } = await openPage();
  await page.selectOption('#Language', 'en');
  assert.equal(await page.textContent('#Button1'), 'Calculate');
  await page.fill('#Memo6', 'x');
  await page.click('#Button1');
  await page.waitForSelector('#ErrorBox:not([hidden])');
  assert.equal(await page.textContent('#ErrorText'), refusal('--NA1', 'x', '--lang', 'en'));
  assert.match(page.url(), /lang=en/);
  await context.close();
});

test('a link opens its model and chart', TIMED, async () => {
  const hash = '#' + new URLSearchParams({ dED1: '45', ND1: '1e17', dEA1: '45', NA1: '1e10',
    material: 'Si', statistics: 'fermi-dirac', chart: 'carriers', axis: 'T' }).toString();
  const { page, context } = await openPage(hash);
  await page.waitForFunction(() => document.querySelector('#StringGrid1 tr:nth-child(2) td')?.textContent !== '');
  assert.equal(await gridText(page), sweep('--dED1', '45', '--ND1', '1e17', '--material', 'Si',
    '--statistics', 'fermi-dirac'));
  assert.equal(await page.inputValue('#setting-material'), 'Si');
  assert.equal(await page.inputValue('#ChartKind'), 'carriers');
  assert.equal(await page.inputValue('#ChartX'), 'T');
  await page.waitForSelector('#Chart .scatterlayer .trace');
  await context.close();
});

test('once loaded, the page works offline', TIMED, async () => {
  const { page, context } = await openPage();
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    for (const name of names) {
      const keys = await (await caches.open(name)).keys();
      if (keys.some((request) => request.url.endsWith('.wasm'))) return true;
    }
    return false;
  });
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#Button1');
  assert.equal(await gridText(page), sweep());
  await context.close();
});

test('nothing was asked of any host but the page\'s own', TIMED, () => {
  assert.deepEqual(foreign, []);
  assert.ok(server.requests.some((url) => url.endsWith('.wasm')));
});
