// The model and the chart in the page's address (after #), so that a link opens them again: the
// four inputs as typed, each model setting by its keyword, and the chart as chart (its kind),
// axis (inverse or T), log (1 or 0), at (the slider's temperature) and lang.

export function stateToHash(state) {
  const parameters = new URLSearchParams();
  for (const [key, value] of Object.entries(state)) {
    if (value !== undefined && value !== null && value !== '') parameters.set(key, String(value));
  }
  return '#' + parameters.toString();
}

export function hashToState(hash) {
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  if (text === '') return null;
  return Object.fromEntries(new URLSearchParams(text));
}
