// The model's settings as a form, one field for each setting of the core's table (its keyword,
// its help as the field's tip), so that every setting the core knows appears here. Names that
// take one of a few values are offered as a list.

import { language } from './texts.js';

const CHOICES = {
  statistics: ['boltzmann', 'fermi-dirac'],
  constants: ['codata', 'fixed'],
  ionization: ['incomplete', 'complete', 'altermatt'],
  mobility: ['masetti', 'arora', 'klaassen', 'material'],
  'gap-narrowing': ['slotboom', 'del-alamo'],
  dopant: ['phosphorus', 'arsenic', 'boron'],
};

export class ModelForm {
  constructor(form, settings, materials) {
    this.form = form;
    this.settings = settings;
    this.materials = materials;
    this.files = new Map();  // a path setting's file: {name, text}
    this.build();
  }

  build() {
    this.form.replaceChildren();
    for (const setting of this.settings) {
      const id = `setting-${setting.key}`;
      const label = document.createElement('label');
      label.htmlFor = id;
      label.textContent = setting.keyword;
      let field;
      if (setting.key === 'material') {
        field = document.createElement('select');
        for (const material of this.materials) field.append(new Option(material.label, material.name));
        field.append(new Option('custom', 'custom'));
      } else if (CHOICES[setting.key]) {
        field = document.createElement('select');
        field.append(new Option('', ''));
        for (const choice of CHOICES[setting.key]) field.append(new Option(choice, choice));
      } else if (setting.value === 'path') {
        field = document.createElement('input');
        field.type = 'file';
        field.addEventListener('change', async () => {
          const file = field.files[0];
          if (file) this.files.set(setting.key, { name: file.name, text: await file.text() });
          else this.files.delete(setting.key);
        });
      } else {
        field = document.createElement('input');
        field.type = 'text';
        field.placeholder = setting.valueName + (setting.repeated ? '; …' : '');
        field.spellcheck = false;
      }
      field.id = id;
      field.dataset.key = setting.key;
      this.form.append(label, field);
    }
    this.showHelp();
  }

  showHelp() {
    for (const setting of this.settings) {
      const field = this.field(setting.key);
      field.title = language() === 'en' ? setting.helpEn : setting.helpJa;
    }
  }

  field(key) {
    return this.form.querySelector(`[data-key="${key}"]`);
  }

  // The settings given, as the package's keywords.
  keywords() {
    const keywords = {};
    for (const setting of this.settings) {
      if (setting.value === 'path') {
        if (this.files.has(setting.key)) keywords[setting.keyword] = this.files.get(setting.key);
        continue;
      }
      const value = this.field(setting.key).value.trim();
      if (value === '' || (setting.key === 'material' && value === 'default')) continue;
      keywords[setting.keyword] = setting.repeated
        ? value.split(/[;\s]+/).filter((item) => item !== '') : value;
    }
    return keywords;
  }

  // The settings of a link, by keyword (files cannot travel in a link).
  setKeywords(keywords) {
    for (const setting of this.settings) {
      if (setting.value === 'path') continue;
      const value = keywords[setting.keyword];
      this.field(setting.key).value = value === undefined
        ? (setting.key === 'material' ? 'default' : '') : value;
    }
  }

  reset() {
    this.files.clear();
    for (const field of this.form.querySelectorAll('input')) field.value = '';
    this.setKeywords({});
  }

  // What the chosen material's entry says: its figures and where they come from.
  materialDescription() {
    const name = this.field('material').value;
    return this.materials.find((material) => material.name === name)?.description ?? '';
  }
}

export function keywordsInLink(form) {
  const keywords = form.keywords();
  for (const [keyword, value] of Object.entries(keywords)) {
    if (typeof value === 'object' && !Array.isArray(value)) delete keywords[keyword];
    else if (Array.isArray(value)) keywords[keyword] = value.join(';');
  }
  return keywords;
}
