"""Semiconductor carrier statistics: the calculator's own core, from Python.

Every call takes the model as keyword arguments named as carrier-sweep's options, each with
carrier-sweep's default, so ``carrier.calculate()`` is the default model and gives
carrier-sweep's default table to the last digit:

    materials    a materials file of the user's (TOML), or a list of them, read after the
                 presets and $XDG_CONFIG_HOME/carrier/materials/*.toml
    donors       [(dE_meV, N_cm3), (dE_meV, N_cm3, g), ...]; the first is species 1
    acceptors    the same for acceptors; dED1, ND1, gD, dEA1, NA1, gA also name species 1
    temperatures a grid text ("10:1000:10", "log:1:1000:50", "inverse:50:1000:40") or any
                 sequence or numpy array of kelvins
@MODEL_SETTINGS@

A number may also be given as a text, read as carrier-sweep reads its options ("." as the
decimal point). A value the program refuses raises ValueError with the program's message, in
English unless CARRIER_LANG=ja; a keyword it does not know, or a value of the wrong type, raises
TypeError. Calculations and fits release the GIL, so threads run them side by side. Nothing is
printed.
"""

from __future__ import annotations

import numbers as _numbers
import os as _os
import warnings as _warnings

import numpy as _np

from . import _core

__version__ = _core.__version__  # the programs' own, as carrier-sweep --version says it


def _setting_lines(settings):
    """The model's settings for the documentation, a keyword a line, its help wrapped below."""
    import textwrap
    lines = []
    for setting in settings:
        head = "    %-12s " % setting["keyword"]
        if len(head) > 17:
            lines.append(head.rstrip())
            head = " " * 17
        lines.extend(textwrap.wrap(setting["help"], 96, initial_indent=head,
                                   subsequent_indent=" " * 17))
    return "\n".join(lines)


_MODEL_SETTINGS = _core.model_settings()
__doc__ = __doc__.replace("@MODEL_SETTINGS@", _setting_lines(_MODEL_SETTINGS))

__all__ = [
    "CarrierWarning",
    "FitResult",
    "Result",
    "calculate",
    "scan",
    "fit",
    "distribution",
    "materials",
    "defects",
    "density_from_resistivity",
    "hall_analysis",
    "read_measured_data",
    "resistivity_from_density",
    "read_result_file",
    "write_result_file",
]


class CarrierWarning(RuntimeWarning):
    """What a calculation, a fit or a file tells beside its numbers: rows that are not neutral,
    a negative concentration, a balance lost in rounding, overflows of the exponential, a
    materials file skipped or replacing a preset, a result file read short, each warning of a
    fit. The same texts stay in the results (Result.notice, the fit's "warnings")."""


def _warn(text):
    for line in filter(None, text.split("\n")):
        _warnings.warn(line, CarrierWarning, stacklevel=3)


class Result(dict):
    """Columns of numbers, each a numpy float64 array keyed as carrier-sweep's CSV column
    (T_K, EF_eV, n_cm3, p_cm3, Eg_eV, ni_cm3, Nplus_cm3, Nminus_cm3, Ei_eV, Ec_eV,
    ni_boltzmann_cm3, then fD1, fD2, ..., fA1, ... the ionized fraction of each species).

    Attributes:
        model: the model as keyword arguments: calculate(**result.model) computes it again.
        summary: the one line naming the model.
        notice: "" when every row is charge-neutral, else the sentence naming the first row
            that is not.
        overflow_reports: how many overflows of the exponential the fixed model reported.
    """

    def __init__(self, columns, model=None, summary="", notice="", overflow_reports=0):
        super().__init__(columns)
        self.model = model if model is not None else {}
        self.summary = summary
        self.notice = notice
        self.overflow_reports = overflow_reports

    def __repr__(self):
        rows = len(next(iter(self.values()))) if self else 0
        return f"<carrier.Result: {rows} rows, columns {', '.join(self)}>"


# Keywords whose value is one number of the model, which a study may give as an array.
_STUDY_KEYWORDS = ("dED1", "ND1", "dEA1", "NA1") + tuple(
    setting["keyword"] for setting in _MODEL_SETTINGS if setting["value"] == "number")


def _broadcast_keywords(model):
    """The model's keywords given as arrays of more than no dimension (a parameter study)."""
    return [key for key in _STUDY_KEYWORDS
            if key in model and not isinstance(model[key], (str, bytes))
            and _np.ndim(model[key]) > 0]


def _broadcast(call, model, name):
    """A study: `call` for each model of the keywords' arrays broadcast together (numpy's rules),
    the columns stacked so that each has the study's shape followed by its own length. Each
    calculation releases the GIL, so that threads (or a Dask cluster's workers) run studies side
    by side; what the models tell is warned once for each."""
    keys = _broadcast_keywords(model)
    try:
        arrays = _np.broadcast_arrays(*[_np.asarray(model[key], dtype=float) for key in keys])
    except ValueError as error:
        raise ValueError("%s(): the arrays of %s do not broadcast together: %s"
                         % (name, ", ".join(keys), error)) from None
    shape = arrays[0].shape
    results = []
    for index in _np.ndindex(shape):
        each = dict(model)
        for key, array in zip(keys, arrays):
            each[key] = float(array[index])
        results.append(call(**each))
    first = results[0]
    columns = {}
    for column in first:
        stacked = _np.stack([r[column] for r in results])
        columns[column] = stacked.reshape(shape + stacked.shape[1:])
    study = dict(first.model)
    for key, array in zip(keys, arrays):
        study[key] = array
    notice = "\n".join(sorted({r.notice for r in results if r.notice}))
    return Result(columns, study, first.summary, notice,
                  sum(r.overflow_reports for r in results))


def calculate(**model) -> Result:
    """The model over its temperatures, as carrier-sweep computes it.

    Parameters
    ----------
    **model
        The model's keywords (listed in help(carrier)), each carrier-sweep's default unless
        given.

    Returns
    -------
    Result
        r["T_K"], r["EF_eV"], r["n_cm3"], r["p_cm3"], r["ni_cm3"], ... as numpy arrays, and
        r.model, the model as keywords.

    Raises
    ------
    ValueError
        A value the program refuses, with its message.
    TypeError
        A keyword it does not know, or a value of the wrong type.

    Notes
    -----
    A parameter study: give any of the model's numbers as arrays,
        @STUDY_KEYWORDS@;
    they broadcast together as numpy's arrays do, and each column has their shape followed by
    the temperatures (ND1=np.logspace(14, 19, 1000) with 1,000 temperatures gives 1000 x 1000
    arrays).

    Examples
    --------
    >>> import numpy as np, carrier
    >>> r = carrier.calculate()          # the default table, to the last digit
    >>> float(r["n_cm3"][29])            # 300 K
    9906503600783562.0
    >>> r = carrier.calculate(material="Si", statistics="fermi-dirac",
    ...                       donors=[(45, 1e16, 2)], temperatures=[77, 300])
    >>> r["EF_eV"].round(4)
    array([1.1212, 0.9183])
    >>> again = carrier.calculate(**r.model)   # the model as keywords gives the same rows
    >>> bool((again["n_cm3"] == r["n_cm3"]).all())
    True
    >>> study = carrier.calculate(ND1=np.logspace(15, 17, 3), NA1=[[1e10], [1e14]])
    >>> study["n_cm3"].shape                   # (NA1, ND1, temperatures)
    (2, 3, 100)
    """
    if _broadcast_keywords(model):
        return _broadcast(calculate, model, "calculate")
    columns, model_keywords, summary, notice, overflows = _core.calculate(model)
    _warn(notice)
    if overflows:
        _warn("exp: OVERFLOW error (%d times)" % overflows)
    return Result(columns, model_keywords, summary, notice, overflows)


calculate.__doc__ = calculate.__doc__.replace("@STUDY_KEYWORDS@", "\n        ".join(
    __import__("textwrap").wrap(", ".join(_STUDY_KEYWORDS), 88)))


def _refuse_temperature_grids(call, model):
    """A call at one temperature has no use for a grid: a keyword it would drop is an error."""
    for keyword in ("temperatures", "temperature_list"):
        if keyword in model:
            raise TypeError("%s() computes at one temperature (temperature=...); it takes no %s"
                            % (call, keyword))


def scan(name, values, temperature=300.0, **model) -> Result:
    """The model at one temperature for each value of one input, as carrier-sweep --scan.

    Parameters
    ----------
    name : str
        The input scanned: dED1, ND1, dEA1, NA1, dED2, ND2, ...
    values : str or array_like
        "lin:FROM:TO:COUNT" or "log:FROM:TO:COUNT" (both ends included), or any sequence of
        values (meV or cm^-3), solved in the order given.
    temperature : float, optional
        K (300 unless given).
    **model
        The model's keywords, as calculate() takes them (its numbers may be arrays, a study).

    Returns
    -------
    Result
        The scanned value's column first (ND1_cm3, dED1_meV, ...), then the columns of
        calculate().

    Examples
    --------
    >>> import carrier
    >>> s = carrier.scan("ND1", "log:1e15:1e17:3", temperature=300, material="Si")
    >>> s["ND1_cm3"]
    array([1.e+15, 1.e+16, 1.e+17])
    >>> s["EF_eV"].round(4)
    array([0.8589, 0.9184, 0.9776])
    """
    _refuse_temperature_grids("scan", model)
    if _broadcast_keywords(model):
        return _broadcast(lambda **each: scan(name, values, temperature, **each), model, "scan")
    columns, model_keywords = _core.scan(str(name), values, temperature, model)
    return Result(columns, model_keywords)


def fit(temperatures, values, params, quantity="n", sigma_rel=None, hall_factor=1.0,
        start="given", mobility_ratio=None, conductivity=None, conductivity_sigma_rel=None,
        mu_n300=None, k_n=None, mu_p300=None, k_p=None, **model) -> "FitResult":
    """Fits the model to a measured curve, as carrier-sweep --data --fit-params.

    Parameters
    ----------
    temperatures, values : array_like
        The measured points: K, and cm^-3 (or cm^3/C for "RH").
    params : str or list of str
        The free parameters, a list (["dED1", "ND1"]) or a text ("dED1,ND1"): dED1, ND1, dEA1,
        NA1 and for further species dED2, ND2, ...; Eg0, the gap at 0 K; rH, the Hall factor;
        for Hall coefficients b, the mobility ratio's leading coefficient (B, B0 or B300); and
        with the conductivity mu_n300, k_n, mu_p300 and k_p (in place of b).
    quantity : {"n", "p", "RH"}, optional
        Electrons, holes, or the Hall coefficient of both carriers,
        R_H = r_H (p - b^2 n) / (e (p + b n)^2), fitted on R_H itself.
    sigma_rel : float or array_like, optional
        The relative standard uncertainty of each point (one number or one per point); None for
        equal relative weights (the errors then scaled by the scatter).
    hall_factor : float, optional
        r_H, for Hall densities n_H = n / r_H (1 unless given).
    start : {"given", "data"}, optional
        The start values: the model's, or estimated from the curve.
    mobility_ratio : float or str, optional
        b = mu_n / mu_p for "RH", as --mobility-ratio takes it: a number, "lin:B0:B1" or
        "pow:B300:K" (1 unless given).
    conductivity : array_like, optional
        For "RH": the conductivity at each point [S/cm]; ln sigma and R_H are then fitted together,
        the mobilities power laws mu300 (T/300 K)^-k that give b.
    conductivity_sigma_rel : float or array_like, optional
        Its relative standard uncertainty (sigma_rel's unless given).
    mu_n300, k_n, mu_p300, k_p : float, optional
        The mobilities' start values [cm^2/Vs] and powers (1000, 1.5, 400, 1.5 unless given).
    **model
        The model's keywords: the start values and everything that stays fixed.

    Returns
    -------
    FitResult
        A dict with attributes as numpy arrays (see FitResult): the JSON report's "fit"
        object (converged, iterations, chi2, dof, rms_log_residual, parameters with each name,
        unit, value, stderr and determined, correlation, reduced_chi2, errors_scaled, warnings
        in sentences, derived: ND1-NA1, NA1/ND1 and b300 with their errors); "model", the fitted
        model as keywords for calculate(**f["model"]); "rows", numpy arrays T_K, data_cm3,
        model_cm3 and residual at the data's temperatures (for "RH": T_K, data_RH_cm3C,
        model_RH_cm3C, residual, n_cm3 and p_cm3, and with the conductivity data_sigma_S_cm,
        model_sigma_S_cm and sigma_residual); and for a fit that did not converge,
        "reason" (the last values are in "parameters").

    Raises
    ------
    ValueError
        Data or values the program refuses, with its message.
    KeyboardInterrupt
        Ctrl-C, at the fit's next evaluation of the model.

    Examples
    --------
    >>> import numpy as np, carrier
    >>> T = np.linspace(40, 300, 30)
    >>> silicon = dict(material="Si-constant-masses", acceptors=[(45, 1e14, 4)])
    >>> n = carrier.calculate(donors=[(45, 1e16, 2)], temperatures=T, **silicon)["n_cm3"]
    >>> f = carrier.fit(T, n, ["dED1"], donors=[(40, 1e16, 2)], **silicon)
    >>> f.converged, f.names, round(float(f.values[0]), 6)
    (True, ['dED1'], 45.0)
    """
    report, model_keywords, rows, reason, text = _core.fit(
        temperatures, values, params, str(quantity), sigma_rel, str(start),
        {"hall_factor": hall_factor, "mobility_ratio": mobility_ratio, "mu_n300": mu_n300,
         "k_n": k_n, "mu_p300": mu_p300, "k_p": k_p},
        conductivity, conductivity_sigma_rel, model)
    result = FitResult(report, model_keywords, rows, reason, text)
    for warning in result.warnings:
        _warn(warning)
    return result


class FitResult(dict):
    """What a fit gives, as scipy's OptimizeResult: the JSON report's keys (converged,
    iterations, chi2, dof, rms_log_residual, parameters, correlation, reduced_chi2,
    errors_scaled, warnings, derived; model; rows; reason when it did not converge) and as
    attributes:

    names: the free parameters in order; values, stderr: numpy arrays (float);
    determined: a bool array (False where the data do not determine a parameter);
    correlation, covariance: numpy arrays, NaN where a parameter is not determined (all NaN
    for a fit that did not converge); chi2, dof, reduced_chi2, converged, warnings, derived;
    model: the fitted model as keywords; rows: the rows at the data's temperatures.
    print() shows carrier-sweep's report; to_dataframe() the parameters as a pandas DataFrame.
    """

    def __init__(self, report, model, rows, reason="", text=""):
        super().__init__(report)
        self["model"] = model
        self["rows"] = rows
        if reason:
            self["reason"] = reason
        for key in ("iterations", "dof"):
            self[key] = int(self[key])
        self._text = text if text else "the fit does not converge: %s\n" % reason
        parameters = self["parameters"]
        self.names = [p["name"] for p in parameters]
        self.values = _np.array([p["value"] for p in parameters], dtype=float)
        self.stderr = _np.array([_np.nan if p["stderr"] is None else p["stderr"]
                                 for p in parameters], dtype=float)
        self.determined = _np.array([bool(p["determined"]) for p in parameters])
        count = len(parameters)
        correlation = _np.full((count, count), _np.nan)
        if self["correlation"]:
            correlation = _np.array(self["correlation"], dtype=float)
        shown = self.determined[:, None] & self.determined[None, :]
        self.correlation = _np.where(shown, correlation, _np.nan)
        self.covariance = self.correlation * _np.outer(self.stderr, self.stderr)
        self.chi2 = float(self["chi2"])
        self.dof = self["dof"]
        self.reduced_chi2 = float(self.get("reduced_chi2", _np.nan))
        self.converged = bool(self["converged"])
        self.warnings = list(self.get("warnings", []))
        self.derived = list(self.get("derived", []))
        self.model = model
        self.rows = rows

    def __repr__(self):
        return "<carrier.FitResult: %s, %s>" % (
            "converged" if self.converged else "not converged",
            ", ".join("%s = %.6g" % (n, v) for n, v in zip(self.names, self.values)))

    def __str__(self):
        return self._text

    def to_dataframe(self):
        """The parameters as a pandas DataFrame (pandas must be installed): value, stderr and
        determined, indexed by name."""
        import pandas
        return pandas.DataFrame({"value": self.values, "stderr": self.stderr,
                                 "determined": self.determined}, index=self.names)


def distribution(temperature=300.0, points=200, **model) -> dict:
    """The carriers' distributions in energy at one temperature, at the model's Fermi level.

    Parameters
    ----------
    temperature : float, optional
        K (300 unless given).
    points : int, optional
        How many energies each distribution has, 2 to 1,000,000.
    **model
        The model's keywords, as calculate() takes them (no temperatures).

    Returns
    -------
    dict
        T_K, EF_eV, Ec_eV, kT_eV; electron_energy_eV with electrons_per_eV_cm3 (from Ec
        upward) and hole_energy_eV with holes_per_eV_cm3 (from Ev = 0 downward), `points` each;
        n_cm3 and p_cm3 of the model, n_integral_cm3 and p_integral_cm3 by quadrature over the
        bands; and model.

    Examples
    --------
    >>> import carrier
    >>> d = carrier.distribution(300, material="GaAs")
    >>> len(d["electron_energy_eV"]), round(d["n_integral_cm3"] / d["n_cm3"], 6)
    (200, 1.0)
    """
    _refuse_temperature_grids("distribution", model)
    if isinstance(points, bool) or not isinstance(points, _numbers.Integral):
        raise TypeError("distribution(): points takes an integer, not %s" % type(points).__name__)
    return _core.distribution(temperature, int(points), model)


def materials() -> list:
    """Every material calculate() can name, as it uses it: the programs' own and those of the
    user's materials folder (a file there that replaces a preset gives its own, and says so in
    a CarrierWarning). Each: name, label, Eg0 [eV], alpha [eV/K], beta [K], me and mh (or Nc300
    and Nv300 [cm^-3]) in the keywords a custom material takes (a material whose masses follow
    temperature, Si, gives its masses at 300 K); gap ("varshni", "passler" or
    "passler-dispersion") with Theta, p or Delta; where the material has them, valleys, mt, ml,
    mt_follows_gap, mh_numerator and mh_denominator, ni_prefactor and ni_exponent,
    nonparabolicity; Nc_300K_cm3 and Nv_300K_cm3, the effective densities of states at 300 K as
    carrier-sweep --list-materials shows them; source; and file (None for the programs' own).

    Returns
    -------
    list of dict
        One entry for each material, in the order carrier-sweep --list-materials lists them.

    Examples
    --------
    >>> import carrier
    >>> [m["name"] for m in carrier.materials()][:4]
    ['default', 'Si', 'Si-constant-masses', 'Ge']
    """
    materials, notices = _core.materials()
    _warn(notices)
    return materials


def defects(path, temperatures=None, quench_from=None) -> Result:
    """A defect system's self-consistent Fermi level and concentrations, as carrier-sweep
    --defects computes them.

    Parameters
    ----------
    path : str or os.PathLike
        py-sc-fermi's YAML input, or SC-FERMI's input_fermi.dat (with its totdos.dat and
        unitcell.dat beside it).
    temperatures : array_like, optional
        K; the file's temperature unless given.
    quench_from : float, optional
        An annealing temperature [K] at which each species' total is frozen, its charge states
        and EF settling at `temperatures`.

    Returns
    -------
    Result
        T_K, EF_eV, n_cm3, p_cm3, then for each species NAME_cm3 and for each of its charge
        states NAME(q)_cm3 (v_Na(-1)_cm3, v_Cl(+1)_cm3), as numpy arrays.

    Raises
    ------
    ValueError
        A file that cannot be read (naming its line and field), or a system with no neutral
        Fermi level.
    """
    return Result(_core.defects(_os.fspath(path), temperatures, quench_from))


def _silicon_conversion(call, values, dopant, to_density):
    if not isinstance(dopant, str):
        raise TypeError(f"{call}() takes the dopant as a text (boron or phosphorus), not "
                        f"{type(dopant).__name__}")
    array = _np.asarray(values, dtype=float)
    converted = _core.silicon_conversion(array.ravel(), dopant, to_density).reshape(array.shape)
    return float(converted) if converted.ndim == 0 else converted


def density_from_resistivity(rho, dopant):
    """Silicon's dopant density of a resistivity at 23 °C, as ASTM F723 converts it (from
    Thurber et al., NBS Special Publication 400-64).

    Parameters
    ----------
    rho : float or array_like
        The resistivity [ohm cm]: boron 1e-4 to 1e4, phosphorus 2e-4 to 4e3.
    dopant : {"boron", "phosphorus"}

    Returns
    -------
    float or numpy.ndarray
        The dopant density [cm^-3], of the shape of `rho`.

    Raises
    ------
    ValueError
        A value outside the conversion's range (naming it), or another dopant.
    TypeError
        A dopant that is not a text.

    Notes
    -----
    The two directions are fits of their own, not exact inverses: a round trip comes back
    within 3 % for boron and 4.5 % for phosphorus.

    Examples
    --------
    >>> import carrier
    >>> f"{carrier.density_from_resistivity(13.31, 'boron'):.3e}"
    '1.005e+15'
    """
    return _silicon_conversion("density_from_resistivity", rho, dopant, True)


def resistivity_from_density(N, dopant):
    """Silicon's resistivity at 23 °C of a dopant density, as ASTM F723 converts it.

    Parameters
    ----------
    N : float or array_like
        The dopant density [cm^-3]: boron 1e12 to 1e21, phosphorus 1e12 to 5e20.
    dopant : {"boron", "phosphorus"}

    Returns
    -------
    float or numpy.ndarray
        The resistivity [ohm cm], of the shape of `N`.

    Raises
    ------
    ValueError
        A value outside the conversion's range (naming it), or another dopant.
    TypeError
        A dopant that is not a text.

    Examples
    --------
    >>> import carrier
    >>> round(carrier.resistivity_from_density(1e15, "phosphorus"), 3)
    4.482
    """
    return _silicon_conversion("resistivity_from_density", N, dopant, False)


def _sample_text(value):
    return None if value is None else str(value)


def read_measured_data(path, current=None, field=None, thickness=None, length=None,
                       width=None) -> Result:
    """A measured-data file read as carrier-sweep --data reads it: a lab's Hall voltages,
    coefficients, resistivities, a bar's voltages or van der Pauw's resistances.

    Parameters
    ----------
    path : str or os.PathLike
    current, field, thickness, length, width : str or float, optional
        The sample's figures as --current, --field, --thickness, --length and --width take them
        ("1mA", "0.5T", "0.5mm"; a bare number is SI), where the file's columns need them.

    Returns
    -------
    Result
        T_K, and RH_cm3C (or n_cm3, p_cm3), with sigma_rel, sigma_S_cm and rho_rel where the
        file gives them, as numpy arrays.

    Raises
    ------
    ValueError
        A file that cannot be read, naming its line, or a sample figure that is missing.

    Examples
    --------
    >>> import carrier
    >>> d = carrier.read_measured_data("data/examples/ge_hall_lab.txt", current="1mA",
    ...                                field="0.5T", thickness="0.5mm")  # doctest: +SKIP
    >>> sorted(d)  # doctest: +SKIP
    ['RH_cm3C', 'T_K', 'rho_rel', 'sigma_S_cm', 'sigma_rel']
    """
    return Result(_core.read_measured_data(
        _os.fspath(path), *(_sample_text(v) for v in (current, field, thickness, length, width))))


def hall_analysis(temperatures, hall_coefficient, conductivity=None, sigma_rel=None,
                  conductivity_sigma_rel=None, hall_factor=1.0, intrinsic_from=None) -> Result:
    """Hall data analysed point by point, as carrier-sweep --data without --fit-params.

    Parameters
    ----------
    temperatures, hall_coefficient : array_like
        K and cm^3/C.
    conductivity : array_like, optional
        S/cm at each point.
    sigma_rel, conductivity_sigma_rel : float or array_like, optional
        Their relative standard uncertainties, for the errors.
    hall_factor : float or str, optional
        r_H for the Hall density, as --hall-factor takes it.
    intrinsic_from : float, optional
        K: the gap from the conductivity of the points from here up (else above the lowest
        sigma T^-3/2).

    Returns
    -------
    Result
        T_K, RH_cm3C, RH_err, sigma_S_cm, sigma_err, rho_ohm_cm, rho_err, nH_cm3, nH_err,
        muH_cm2Vs, muH_err as numpy arrays (NaN where the data give none); with the attributes
        type ("p" or "n", by R_H's sign at the lowest temperature) and gap (Eg_eV, error_eV,
        points, from_K, to_K; None without the conductivity or enough intrinsic points).

    Raises
    ------
    ValueError
        Points the program refuses, with its message.

    Examples
    --------
    >>> import carrier
    >>> a = carrier.hall_analysis([77, 300], [6250, 62.5], conductivity=[0.5, 2.0])
    >>> a.type, [float(v) for v in a["muH_cm2Vs"]]
    ('p', [3125.0, 125.0])
    """
    points = len(_np.atleast_1d(temperatures))
    def per_point(value):
        if value is None:
            return []
        array = _np.asarray(value, dtype=float)
        return list(_np.broadcast_to(array, (points,))) if array.ndim == 0 else list(array.ravel())
    columns, conduction_type, gap = _core.analyse_hall(
        list(_np.asarray(temperatures, dtype=float).ravel()),
        list(_np.asarray(hall_coefficient, dtype=float).ravel()), per_point(sigma_rel),
        per_point(conductivity), per_point(conductivity_sigma_rel), str(hall_factor),
        None if intrinsic_from is None else float(intrinsic_from))
    result = Result(columns)
    result.type = conduction_type
    result.gap = gap
    return result


def read_result_file(path, separator=".") -> Result:
    """A result file as the program reads it.

    Parameters
    ----------
    path : str or os.PathLike
        The file.
    separator : str, optional
        The decimal separator it was written with (one character, as carrier-sweep --separator
        takes it).

    Returns
    -------
    Result
        The 100 rows' T_K, EF_eV, n_cm3 and p_cm3 (NaN where a cell holds no number);
        result.notice names where a short or damaged file stopped being read ("" when it was
        read whole).

    Raises
    ------
    ValueError
        A file that cannot be read, or a separator a number cannot be told from.
    """
    columns, notice = _core.read_result_file(str(path), str(separator))
    _warn(notice)
    return Result(columns, notice=notice)


def write_result_file(path, table, separator=".") -> None:
    """Writes a table as the program saves its result file, replacing the file whole or not at
    all.

    Parameters
    ----------
    path : str or os.PathLike
        The file.
    table : Mapping
        100 rows: a Result of the window's grid, or any mapping with T_K, EF_eV, n_cm3 and p_cm3.
    separator : str, optional
        The decimal separator to write with.

    Raises
    ------
    ValueError
        A file that cannot be written, or a separator a number cannot be told from.
    TypeError
        A table without one of the columns.
    """
    _core.write_result_file(str(path), table, str(separator))
