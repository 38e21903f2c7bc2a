// The model and the chart in the page's address (after #), so that a link opens them again: the
// four inputs as typed, each model setting by its keyword, the chart's kind and axes.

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
