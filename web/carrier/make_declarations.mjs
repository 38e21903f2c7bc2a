// Writes index.d.ts from index.d.ts.in: the model's keywords from the core's own table of
// settings, each with its type and its help, so that the declarations name every setting the
// core takes and no other. Run by scripts/web.sh once the core is built.
import { readFileSync, writeFileSync } from 'node:fs';

import { modelSettings } from './index.js';

const TYPES = { number: 'Figure', name: 'string', text: 'string', path: 'FileInput' };
// Written by hand beside the table's entries (a list, or more than the table says).
const OWN = new Set(['temperatures']);

const lines = [];
for (const setting of modelSettings()) {
  if (OWN.has(setting.keyword)) continue;
  const type = TYPES[setting.value] ?? 'string';
  lines.push(`  /** ${setting.helpEn.replace(/\*\//g, '* /')} */`);
  lines.push(`  ${setting.keyword}?: ${setting.repeated ? `${type} | ${type}[]` : type};`);
}
const template = readFileSync(new URL('./index.d.ts.in', import.meta.url), 'utf8');
writeFileSync(new URL('./index.d.ts', import.meta.url),
  template.replace('@MODEL_SETTING_KEYWORDS@', lines.join('\n')));
