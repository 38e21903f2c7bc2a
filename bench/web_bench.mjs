// The WebAssembly core beside the native one, in one run on one machine: the default table and a
// silicon Fermi-Dirac sweep of 1,000 temperatures (the median of many calls, after a second of
// warm-up on each side);
// then the page: the time from opening it on loopback to the first table drawn, and its transfer
// compressed (gzip -9, as a web server sends it).
//   node bench/web_bench.mjs        (after bash scripts/web.sh build and a benchmark build)
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import * as carrier from '../web/carrier/index.js';

const root = fileURLToPath(new URL('..', import.meta.url));
const timing = process.env.CALCULATION_TIMING ?? join(root, 'build/bench/calculation_timing');
const RUNS = 200;

const CASES = [
  { name: 'default table', keywords: {}, args: [] },
  { name: 'Si Fermi-Dirac, 1000 T', keywords: { material: 'Si', statistics: 'fermi-dirac',
    temperatures: 'log:10:1000:1000' },
  args: ['--material', 'Si', '--statistics', 'fermi-dirac', '--temperatures', 'log:10:1000:1000'] },
];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

console.log('calculation                  native µs   WebAssembly µs   ratio (goal <= 2)');
for (const { name, keywords, args } of CASES) {
  const native = Number(execFileSync(timing, [String(RUNS), ...args], { encoding: 'utf8' }));
  // V8 compiles the module's functions again, optimized, once they have run a while: the
  // steady state is timed after a second of calls.
  for (const start = performance.now(); performance.now() - start < 1000;) carrier.calculate(keywords);
  const times = [];
  for (let run = 0; run <= RUNS; run++) {
    const start = performance.now();
    carrier.calculate(keywords);
    if (run > 0) times.push((performance.now() - start) * 1000);
  }
  const wasm = median(times);
  console.log(`${name.padEnd(28)} ${native.toFixed(0).padStart(9)} ${wasm.toFixed(0).padStart(16)}   ${(wasm / native).toFixed(2)}`);
}

const dist = join(root, 'web/page/dist');
let raw = 0;
let compressed = 0;
const walk = (folder) => {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) walk(path);
    else if (name !== 'sw.js') {
      const bytes = readFileSync(path);
      raw += bytes.length;
      compressed += gzipSync(bytes, { level: 9 }).length;
    }
  }
};
walk(dist);
console.log(`\npage transfer: ${(compressed / 1e6).toFixed(2)} MB compressed (goal <= 1.5), ${(raw / 1e6).toFixed(2)} MB as files`);

const { chromium } = await import('../web/page/node_modules/playwright-core/index.mjs');
const { serveFolder } = await import('../web/tests/static_server.mjs');
const served = await serveFolder(dist);
const executablePath = process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({ executablePath, args: ['--disable-gpu', '--disable-background-networking'] });
const firstTables = [];
for (let run = 0; run < 5; run++) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const start = Date.now();
  await page.goto(served.address);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#Button1');
  await page.waitForFunction(() => document.querySelector('#StringGrid1 tr:nth-child(2) td').textContent !== '');
  firstTables.push(Date.now() - start);
  await context.close();
}
await browser.close();
served.server.close();
console.log(`first table drawn: ${median(firstTables)} ms from opening the page (goal <= 1000), runs ${firstTables.join(', ')} ms`);
