// The charts of a calculation: each kind names the curves it draws from the result's columns
// (or from a distribution or a scan at the slider's temperature) and its axes.

import Plotly from 'plotly.js-basic-dist-min';
import { word } from './texts.js';

export const CHART_KINDS = ['fermi', 'carriers', 'ionized', 'bands', 'distribution', 'doping', 'hall', 'fit'];
// Kinds drawn at one temperature, the slider's.
export const AT_ONE_TEMPERATURE = ['distribution', 'doping'];
// Kinds whose Y axis starts logarithmic.
export const LOG_KINDS = ['carriers', 'distribution', 'hall', 'fit'];

const COLORS = ['#1f5fbf', '#c62828', '#2e7d32', '#8e24aa', '#ef6c00', '#00838f', '#5d4037', '#546e7a'];

function line(x, y, name, color, dash = 'solid') {
  return { x: Array.from(x), y: Array.from(y), name, type: 'scatter', mode: 'lines',
    line: { color, width: 2, dash }, hovertemplate: '%{x:.6g}, %{y:.6g}<extra>%{fullData.name}</extra>' };
}

function xOf(result, axis) {
  return axis === 'T' ? result.T_K : result.T_K.map((T) => 1000 / T);
}

function xTitle(axis) {
  return axis === 'T' ? 'T [K]' : '1000/T [1/K]';
}

// The curves and axes of `kind` for a sweep's `result`; `extra` holds what the kind computes
// beside it (a distribution, a scan, a fit) and the levels of the inputs.
export function chartOf(kind, result, options, extra) {
  const x = result ? xOf(result, options.axis) : [];
  switch (kind) {
    case 'fermi':
      return { traces: [line(x, result.EF_eV, 'EF', COLORS[0]), line(x, result.Ec_eV, 'Ec', COLORS[1], 'dot'),
        line(x, result.Ei_eV, 'Ei', COLORS[2], 'dash')], x: xTitle(options.axis), y: 'E [eV]' };
    case 'carriers':
      return { traces: [line(x, result.n_cm3, 'n', COLORS[0]), line(x, result.p_cm3, 'p', COLORS[1])],
        x: xTitle(options.axis), y: 'n, p [cm⁻³]', log: true };
    case 'ionized': {
      const keys = Object.keys(result).filter((key) => /^f[DA][0-9]+$/.test(key));
      return { traces: keys.map((key, i) => line(x, result[key], key, COLORS[i % COLORS.length])),
        x: xTitle(options.axis), y: word('fraction') };
    }
    case 'bands': {
      const traces = [line(x, result.Ec_eV, 'Ec', COLORS[1]), line(x, result.T_K.map(() => 0), 'Ev', COLORS[0]),
        line(x, result.EF_eV, 'EF', COLORS[2], 'dash'), line(x, result.Ei_eV, 'Ei', COLORS[7], 'dot')];
      extra.levels.donors.forEach((dE, i) => traces.push(line(x, result.Ec_eV.map((Ec) => Ec - dE / 1000),
        `ED${i + 1}`, COLORS[3], 'dashdot')));
      extra.levels.acceptors.forEach((dE, i) => traces.push(line(x, result.T_K.map(() => dE / 1000),
        `EA${i + 1}`, COLORS[4], 'dashdot')));
      return { traces, x: xTitle(options.axis), y: 'E [eV]' };
    }
    case 'distribution': {
      const d = extra.distribution;
      return { traces: [line(d.electron_energy_eV, d.electrons_per_eV_cm3, 'n(E)', COLORS[0]),
        line(d.hole_energy_eV, d.holes_per_eV_cm3, 'p(E)', COLORS[1])],
        x: `E [eV] (EF = ${d.EF_eV.toPrecision(6)} eV, T = ${d.T_K} K)`, y: 'g(E) f(E) [eV⁻¹ cm⁻³]' };
    }
    case 'doping': {
      const s = extra.scan;
      return { traces: [line(s.ND1_cm3, s.EF_eV, 'EF', COLORS[0]), line(s.ND1_cm3, s.Ec_eV, 'Ec', COLORS[1], 'dot')],
        x: `ND1 [cm⁻³] (T = ${extra.temperature} K)`, y: 'E [eV]', logX: true };
    }
    case 'hall':
      if (!result.RH_cm3C) return { traces: [], x: xTitle(options.axis), y: 'R_H [cm³/C]', note: word('noHall') };
      return { traces: [line(x, result.RH_cm3C.map(Math.abs), '|R_H|', COLORS[0])],
        x: xTitle(options.axis), y: '|R_H| [cm³/C]', log: true };
    case 'fit': {
      const f = extra.fit;
      if (!f) return { traces: [], x: xTitle(options.axis), y: '', note: word('dropHere') };
      const dataKey = Object.keys(f.rows).find((key) => key.startsWith('data_'));
      const modelKey = Object.keys(f.rows).find((key) => key.startsWith('model_'));
      const fx = options.axis === 'T' ? f.rows.T_K : f.rows.T_K.map((T) => 1000 / T);
      const magnitude = (values) => Array.from(values, Math.abs);
      return {
        traces: [
          { ...line(fx, magnitude(f.rows[dataKey]), word('data'), COLORS[1]), mode: 'markers',
            marker: { size: 6, color: COLORS[1] } },
          line(fx, magnitude(f.rows[modelKey]), word('fitted'), COLORS[0]),
        ],
        x: xTitle(options.axis), y: dataKey.replace('data_', ''), log: true,
        residuals: { x: fx, y: f.rows.residual },
      };
    }
    default:
      return { traces: [], x: '', y: '' };
  }
}

// A logarithmic axis over at most this many decades below the largest value, so that densities
// that fall to 1e-260 at the lowest temperatures leave the rest readable (the read-out still
// gives every value).
const MOST_DECADES = 30;

function logRange(traces) {
  let top = -Infinity;
  let bottom = Infinity;
  for (const trace of traces) {
    for (const y of trace.y) {
      if (y > 0 && Number.isFinite(y)) {
        top = Math.max(top, Math.log10(y));
        bottom = Math.min(bottom, Math.log10(y));
      }
    }
  }
  if (!Number.isFinite(top) || top - bottom <= MOST_DECADES) return undefined;
  return [top - MOST_DECADES, top + 0.5];
}

export function draw(element, chart, options, kept) {
  const traces = [...kept.flatMap((curves) => curves.traces.map((trace) => ({
    ...trace, name: `${trace.name} (${curves.label})`, line: { ...trace.line, dash: 'dot', width: 1.5 },
    opacity: 0.8 }))), ...chart.traces];
  const layout = {
    margin: { l: 70, r: 20, t: 20, b: 60 },
    xaxis: { title: { text: chart.x }, type: chart.logX ? 'log' : 'linear', exponentformat: 'power', zeroline: false },
    yaxis: { title: { text: chart.y }, type: options.logY ? 'log' : 'linear',
      exponentformat: 'power', range: options.logY ? logRange(traces) : undefined },
    hovermode: 'closest', legend: { orientation: 'h', y: -0.18 },
    annotations: chart.note ? [{ text: chart.note, showarrow: false, xref: 'paper', yref: 'paper', x: 0.5, y: 0.5 }] : [],
    font: { family: 'IPAPGothic, "Noto Sans CJK JP", sans-serif', size: 13 },
  };
  return Plotly.react(element, traces, layout, { displaylogo: false, responsive: true,
    modeBarButtonsToRemove: ['sendDataToCloud'] });
}

export function drawResiduals(element, residuals, axis) {
  element.hidden = !residuals;
  if (!residuals) return Promise.resolve();
  return Plotly.react(element, [{ x: Array.from(residuals.x), y: Array.from(residuals.y), type: 'scatter',
    mode: 'markers', marker: { size: 5, color: '#c62828' }, name: word('residuals') }],
  { margin: { l: 70, r: 20, t: 10, b: 40 }, xaxis: { title: { text: xTitle(axis) } },
    yaxis: { title: { text: word('residuals') }, zeroline: true }, showlegend: false },
  { displaylogo: false, responsive: true });
}

export function downloadImage(element, format) {
  return Plotly.downloadImage(element, { format, filename: 'carrier-chart', width: 1000, height: 620 });
}
