// The carrier package's calls. Columns are Float64Array, keyed as carrier-sweep's CSV columns
// (T_K, EF_eV, n_cm3, p_cm3, Eg_eV, ni_cm3, Nplus_cm3, Nminus_cm3, Ei_eV, Ec_eV,
// ni_boltzmann_cm3, Nc_cm3, Nv_cm3, fD1, ..., fA1, ..., and with a mobility model mu_n_cm2Vs,
// mu_p_cm2Vs, sigma_S_cm, rho_ohm_cm, RH_cm3C, muH_cm2Vs).

/** A number, or a text as carrier-sweep reads it ("1e16"). */
export type Figure = number | string;
/** A species: [ionization energy in meV, density in cm^-3, degeneracy (1 unless given)]. */
export type Species = [Figure, Figure] | [Figure, Figure, Figure];
/** A file: a path on the disk (under Node), or its name and text. */
export type FileInput = string | { name?: string; text: string };

/** The model's settings, by the Python module's keywords (carrier-sweep's options with "_"). */
export interface ModelKeywords {
  material?: string;
  x?: Figure;
  materials?: FileInput | FileInput[];
  Eg0?: Figure;
  alpha?: Figure;
  beta?: Figure;
  me?: Figure;
  mh?: Figure;
  Nc300?: Figure;
  Nv300?: Figure;
  statistics?: 'boltzmann' | 'fermi-dirac' | string;
  constants?: 'codata' | 'fixed' | string;
  ionization?: 'incomplete' | 'complete' | 'altermatt' | string;
  gD?: Figure;
  gA?: Figure;
  gD_excited?: string;
  gA_excited?: string;
  donor_screening?: Figure;
  acceptor_screening?: Figure;
  mobility?: 'masetti' | 'arora' | 'klaassen' | 'material' | string;
  gap_narrowing?: 'slotboom' | 'del-alamo' | string;
  dopant?: 'phosphorus' | 'arsenic' | 'boron' | string;
  donor?: string | string[];
  acceptor?: string | string[];
  donors?: Species[];
  acceptors?: Species[];
  dED1?: Figure;
  ND1?: Figure;
  dEA1?: Figure;
  NA1?: Figure;
  /** A grid ("10:1000:10", "log:FROM:TO:COUNT", "inverse:FROM:TO:COUNT") or the kelvins. */
  temperatures?: string | ArrayLike<number>;
  temperature_list?: FileInput;
  /** The language of the messages: "ja" (the default) or "en". */
  lang?: 'ja' | 'en';
}

/** Columns by name; Object.keys gives them in carrier-sweep's order. */
export type Columns = Record<string, Float64Array>;
export type Result = Columns & {
  /** What the calculation tells beside its rows ("" when nothing). */
  readonly notice: string;
  /** How often the exponential overflowed (the fixed model reports each). */
  readonly overflows: number;
  /** The model in a line, as the window shows it under its table. */
  readonly summary: string;
};

export interface FitParameter {
  name: string;
  unit: string;
  value: number | null;
  stderr: number | null;
  determined: boolean;
}
export interface FitResult {
  converged: boolean;
  iterations: number;
  chi2: number;
  dof: number;
  rms_log_residual: number;
  reduced_chi2: number;
  errors_scaled: boolean;
  parameters: FitParameter[];
  correlation: number[][];
  warnings: string[];
  derived: Array<{ name: string; unit: string; value: number | null; stderr: number | null }>;
  /** T_K, data_..., model_..., residual, n_cm3, p_cm3 at the data's temperatures. */
  rows: Columns;
  /** The fitted model, as carrier-sweep's JSON names it. */
  model: Record<string, unknown>;
}
export interface FitKeywords extends ModelKeywords {
  /** What the values are: "n" (cm^-3, the default), "p" or "RH" (cm^3/C). */
  quantity?: 'n' | 'p' | 'RH';
  sigma_rel?: number | ArrayLike<number>;
  hall_factor?: Figure;
  start?: 'given' | 'data';
  mobility_ratio?: Figure;
  mu_n300?: Figure;
  k_n?: Figure;
  mu_p300?: Figure;
  k_p?: Figure;
}

export interface Distribution {
  T_K: number;
  EF_eV: number;
  Ec_eV: number;
  kT_eV: number;
  electron_energy_eV: Float64Array;
  electrons_per_eV_cm3: Float64Array;
  hole_energy_eV: Float64Array;
  holes_per_eV_cm3: Float64Array;
  n_cm3: number;
  p_cm3: number;
  n_integral_cm3: number;
  p_integral_cm3: number;
}

export interface MaterialEntry {
  name: string;
  label: string;
  alloy: boolean;
  xMax?: number;
  source: string;
  /** Its figures and sources as carrier-sweep --list-materials prints them. */
  description: string;
}

export interface ModelSetting {
  key: string;
  keyword: string;
  value: 'number' | 'name' | 'text' | 'path';
  valueName: string;
  repeated: boolean;
  helpJa: string;
  helpEn: string;
}

export const version: string;
export function calculate(keywords?: ModelKeywords): Result;
export function scan(name: string, values: string | ArrayLike<number>,
                     keywords?: ModelKeywords & { temperature?: Figure }): Columns;
/** As Python's scan(name, values, temperature, **model). */
export function scan(name: string, values: string | ArrayLike<number>, temperature: Figure,
                     model?: ModelKeywords): Columns;
export function distribution(keywords?: ModelKeywords & { temperature?: Figure; points?: number }): Distribution;
/** As Python's distribution(temperature, points, **model). */
export function distribution(temperature: Figure, points?: number, model?: ModelKeywords): Distribution;
export function fit(temperatures: ArrayLike<number>, values: ArrayLike<number>,
                    params: string | string[], keywords?: FitKeywords): FitResult;
export function fitDataFile(file: FileInput, params: string | string[], keywords?: FitKeywords): FitResult;
export function materials(keywords?: Pick<ModelKeywords, 'materials' | 'lang'>): MaterialEntry[];
export function readResultFile(file: FileInput, options?: { separator?: string } | string):
  Columns & { readonly notice: string; /** the table's texts as the window shows them */ readonly tableText: string };
export function writeResultFile(path: string | null, table: Columns, options?: { separator?: string } | string): string;
export function sweepText(keywords?: ModelKeywords, options?: { format?: 'table' | 'csv' | 'json' }):
  { text: string; notice: string; overflowNotice: string };
export function fitReport(file: FileInput, params: string | string[], keywords?: FitKeywords,
                          options?: { format?: 'table' | 'csv' | 'json' }):
  { text: string; warnings: string[]; notices: string[] };
export function isNumberText(text: string, separator?: string): boolean;
export function modelSettings(): ModelSetting[];
