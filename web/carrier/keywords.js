// A call's keywords as carrier-sweep's arguments: the same keywords as the Python module's,
// each model setting named by its keyword in the core's table of settings (the option with "_"
// for "-"). Numbers are written as the shortest text that reads back to them, so the core reads
// the very doubles given.

const INPUTS = ['dED1', 'ND1', 'dEA1', 'NA1'];

function typeName(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'Array';
  if (ArrayBuffer.isView(value)) return value.constructor.name;
  return typeof value === 'object' ? value.constructor?.name ?? 'object' : typeof value;
}

// A number or a text given for `name` as carrier-sweep would read it.
export function keywordText(value, name, call) {
  if (typeof value === 'number') return Object.is(value, -0) ? '-0' : String(value);
  if (typeof value === 'string') return value;
  throw new TypeError(`${call}(): ${name} takes a number or a text, not ${typeName(value)}`);
}

// Numbers from an array or a typed array; TypeError naming `name`.
export function keywordNumbers(value, name, call) {
  if (!Array.isArray(value) && !(ArrayBuffer.isView(value) && !(value instanceof DataView))) {
    throw new TypeError(`${call}(): ${name} takes an array of numbers, not ${typeName(value)}`);
  }
  const numbers = Array.from(value, Number);
  for (let i = 0; i < numbers.length; i++) {
    if (typeof value[i] !== 'number' && typeof value[i] !== 'bigint') {
      throw new TypeError(`${call}(): ${name}[${i}] is not a number`);
    }
  }
  return numbers;
}

function speciesArguments(list, name, call, donors) {
  if (!Array.isArray(list)) {
    throw new TypeError(`${call}(): ${name} takes an array of [dE_meV, N_cm3] or [dE_meV, N_cm3, g]`);
  }
  const [energy, density, degeneracy, further] = donors
    ? ['--dED1', '--ND1', '--gD', '--donor']
    : ['--dEA1', '--NA1', '--gA', '--acceptor'];
  if (list.length === 0) return [density, '0'];
  const args = [];
  list.forEach((item, i) => {
    const itemName = `${name}[${i}]`;
    if (!Array.isArray(item) || (item.length !== 2 && item.length !== 3)) {
      throw new TypeError(`${call}(): ${itemName} takes [dE_meV, N_cm3] or [dE_meV, N_cm3, g]`);
    }
    const texts = item.map((field) => keywordText(field, itemName, call));
    if (i === 0) {
      args.push(energy, texts[0], density, texts[1]);
      if (texts.length === 3) args.push(degeneracy, texts[2]);
    } else {
      args.push(further, texts.join(':'));
    }
  });
  return args;
}

// The arguments of the model that `keywords` describe. `settings` is the core's table of
// settings; `files` puts a file into the core's file system and gives its path there (a path
// given is read from the host's disk under Node; {name, text} is taken as it is). Keywords in
// `own` are the call's own and left out. An unknown keyword is a TypeError, as in Python.
export function modelArguments(keywords, settings, files, call, own = []) {
  const byKeyword = new Map(settings.map((setting) => [setting.keyword, setting]));
  const args = [];
  for (const [name, value] of Object.entries(keywords ?? {})) {
    if (own.includes(name) || value === undefined || value === null) continue;
    if (name === 'donors' || name === 'acceptors') {
      args.push(...speciesArguments(value, name, call, name === 'donors'));
    } else if (INPUTS.includes(name)) {
      args.push(`--${name}`, keywordText(value, name, call));
    } else if (name === 'temperatures' && typeof value !== 'string') {
      const list = keywordNumbers(value, name, call).map((T) => keywordText(T, name, call));
      args.push('--temperature-list', files.text('temperatures.txt', list.join('\n') + '\n'));
    } else if (byKeyword.has(name)) {
      const setting = byKeyword.get(name);
      const values = setting.repeated && Array.isArray(value) ? value : [value];
      for (const one of values) {
        if (setting.value === 'name' && typeof one !== 'string') {
          throw new TypeError(`${call}(): ${name} takes a name, not ${typeName(one)}`);
        }
        const text = setting.value === 'path' ? files.path(one, name, call)
                                              : keywordText(one, name, call);
        args.push(`--${setting.key}`, text);
      }
    } else {
      throw new TypeError(`${call}() got an unexpected keyword argument '${name}'`);
    }
  }
  return args;
}
