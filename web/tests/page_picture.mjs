// The web page's pictures for the README: the page after 計算開始 with the carriers' chart, and
// after a fit of the Hall example.
//   node web/tests/page_picture.mjs docs/web-page.png docs/web-page-fit.png
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';

import { chromium } from '../page/node_modules/playwright-core/index.mjs';
import { serveFolder } from './static_server.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const [pagePicture, fitPicture] = process.argv.slice(2);
const served = await serveFolder(join(root, 'web/page/dist'));
const executablePath = process.env.CHROMIUM ??
  execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({ executablePath, args: ['--disable-gpu', '--disable-background-networking'] });
try {
  const page = await browser.newPage({ viewport: { width: 1360, height: 660 } });
  await page.goto(served.address);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#Button1');
  await page.selectOption('#ChartKind', 'carriers');
  await page.waitForSelector('#Chart .scatterlayer .trace');
  await page.waitForTimeout(300);
  await page.screenshot({ path: pagePicture });

  const hall = await browser.newPage({ viewport: { width: 1360, height: 1060 } });
  await hall.goto(served.address + '#' + new URLSearchParams({ dED1: '12', ND1: '5e13', dEA1: '11',
    NA1: '3e15', material: 'Ge', statistics: 'fermi-dirac', gA: '4', gD: '2' }).toString());
  await hall.waitForSelector('body[data-ready="true"]');
  await hall.setInputFiles('#DataFile', join(root, 'data/examples/ge_hall.txt'));
  await hall.waitForFunction(() => document.getElementById('DataName').textContent !== '');
  await hall.fill('#FitMobilityRatio', '1.5');
  await hall.click('#FitRun');
  await hall.waitForSelector('#Residuals .scatterlayer .trace');
  await hall.waitForTimeout(300);
  await hall.screenshot({ path: fitPicture, fullPage: true });
} finally {
  await browser.close();
  served.server.close();
}
