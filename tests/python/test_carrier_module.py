"""The Python module against carrier-sweep: the same model gives the same numbers, bit for bit.

Run by ctest with PYTHONPATH set to the module's folder in the build tree and CARRIER_SWEEP to
the program.
"""

import csv
import io
import json
import os
import pathlib
import subprocess
import sys
import threading
import time

import warnings as _warnings

import numpy as np
import pytest

import carrier

SWEEP = os.environ["CARRIER_SWEEP"]
EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "data" / "examples"


def sweep(*arguments, check=True):
    """carrier-sweep in English with "." as the point, its standard output and error."""
    environment = dict(os.environ, CARRIER_LANG="en", LC_ALL="C")
    done = subprocess.run([SWEEP, *arguments], capture_output=True, text=True, env=environment)
    if check:
        assert done.returncode == 0, done.stderr
    return done


def sweep_columns(*arguments):
    rows = list(csv.reader(io.StringIO(sweep("--format", "csv", *arguments).stdout)))
    return {key: np.array([float(row[i]) for row in rows[1:]]) for i, key in enumerate(rows[0])}


def assert_same_columns(result, expected):
    assert list(result) == list(expected)
    for key in expected:
        np.testing.assert_array_equal(result[key], expected[key], err_msg=key)


MODELS = [
    ({}, []),
    ({"donors": [(45, "1e17")], "acceptors": [(44.5, 3e15)]},
     ["--dED1", "45", "--ND1", "1e17", "--dEA1", "44.5", "--NA1", "3e15"]),
    ({"material": "Si-constant-masses", "statistics": "fermi-dirac", "donors": [(45, 1e19, 2), (54, 1e16)],
      "acceptors": [(45, 1e13, 4)], "temperatures": "log:5:1500:37"},
     ["--material", "Si-constant-masses", "--statistics", "fermi-dirac", "--dED1", "45", "--ND1", "1e19",
      "--gD", "2", "--donor", "54:1e16", "--dEA1", "45", "--NA1", "1e13", "--gA", "4",
      "--temperatures", "log:5:1500:37"]),
    ({"material": "custom", "Eg0": 3.4, "alpha": 9.09e-4, "beta": 830, "Nc300": 2.3e18,
      "Nv300": 4.6e19, "ionization": "complete", "constants": "codata", "ND1": 1e17,
      "temperatures": "inverse:50:1000:40"},
     ["--material", "custom", "--Eg0", "3.4", "--alpha", "9.09e-4", "--beta", "830",
      "--Nc300", "2.3e18", "--Nv300", "4.6e19", "--ionization", "complete", "--constants",
      "codata", "--ND1", "1e17", "--temperatures", "inverse:50:1000:40"]),
    ({"material": "Si-constant-masses", "statistics": "fermi-dirac", "donors": [(45, 3e17, 2)],
      "acceptors": [(45, 1e16, 4)], "donor_screening": 3.1e-5, "gA_excited": "2:44"},
     ["--material", "Si-constant-masses", "--statistics", "fermi-dirac", "--dED1", "45", "--ND1", "3e17", "--gD",
      "2", "--dEA1", "45", "--NA1", "1e16", "--gA", "4", "--donor-screening", "3.1e-5",
      "--gA-excited", "2:44"]),
    ({"material": "GaAs", "acceptors": [], "dED1": 5.8, "ND1": 2e15},
     ["--material", "GaAs", "--NA1", "0", "--dED1", "5.8", "--ND1", "2e15"]),
    ({"material": "Si", "mobility": "masetti", "dopant": "arsenic", "ND1": 3e16, "NA1": 1e15},
     ["--material", "Si", "--mobility", "masetti", "--dopant", "arsenic", "--ND1", "3e16",
      "--NA1", "1e15"]),
    ({"material": "Si", "mobility": "arora", "statistics": "fermi-dirac", "ND1": 1e18},
     ["--material", "Si", "--mobility", "arora", "--statistics", "fermi-dirac", "--ND1", "1e18"]),
    ({"material": "Si", "mobility": "klaassen", "dopant": "arsenic", "ND1": 3e18, "NA1": 1e17},
     ["--material", "Si", "--mobility", "klaassen", "--dopant", "arsenic", "--ND1", "3e18",
      "--NA1", "1e17"]),
    ({"material": "Si", "ionization": "altermatt", "gap_narrowing": "slotboom", "dopant": "arsenic",
      "statistics": "fermi-dirac", "ND1": 5e18, "gD": 2, "NA1": 1e17, "gA": 4},
     ["--material", "Si", "--ionization", "altermatt", "--gap-narrowing", "slotboom", "--dopant",
      "arsenic", "--statistics", "fermi-dirac", "--ND1", "5e18", "--gD", "2", "--NA1", "1e17",
      "--gA", "4"]),
]


@pytest.mark.parametrize("keywords, arguments", MODELS)
def test_calculate_equals_carrier_sweep(keywords, arguments):
    result = carrier.calculate(**keywords)
    assert_same_columns(result, sweep_columns(*arguments))
    assert all(column.dtype == np.float64 for column in result.values())
    # The model it reports computes the same again.
    assert_same_columns(carrier.calculate(**result.model), result)


def test_default_table_at_300_kelvin():
    result = carrier.calculate()
    table = sweep().stdout.splitlines()
    assert table[30].split("\t")[0] == "0300" and result["T_K"][29] == 300
    assert result.notice == "" and result.overflow_reports == 0


def test_array_of_temperatures_equals_the_same_list_in_a_file(tmp_path):
    temperatures = np.array([4.2, 77, 150.5, 300, 300, 1200])
    listing = tmp_path / "temperatures.txt"
    listing.write_text("\n".join(repr(T) for T in temperatures) + "\n")
    for keywords, arguments in (MODELS[0], MODELS[2]):
        keywords = {k: v for k, v in keywords.items() if k != "temperatures"}
        arguments = arguments[:-2] if "--temperatures" in arguments else arguments
        expected = sweep_columns(*arguments, "--temperature-list", str(listing))
        for given in (temperatures, list(temperatures)):
            assert_same_columns(carrier.calculate(temperatures=given, **keywords), expected)
        assert_same_columns(carrier.calculate(temperature_list=str(listing), **keywords), expected)


def test_scan_equals_carrier_sweep_scan():
    model = {"material": "Si-constant-masses", "statistics": "fermi-dirac", "donors": [(45, 1e16, 2)]}
    arguments = ["--material", "Si-constant-masses", "--statistics", "fermi-dirac", "--dED1", "45", "--ND1",
                 "1e16", "--gD", "2"]
    expected = sweep_columns(*arguments, "--scan", "ND1=log:1e14:1e20:13", "--temperature", "250")
    result = carrier.scan("ND1", "log:1e14:1e20:13", temperature=250, **model)
    assert_same_columns(result, expected)
    # The same values as a list give the same rows.
    again = carrier.scan("ND1", result["ND1_cm3"], temperature=250, **model)
    assert_same_columns(again, expected)


def test_fit_equals_carrier_sweep_fit():
    data = np.loadtxt(EXAMPLES / "si_hall.txt", skiprows=3)
    report = json.loads(sweep(
        "--material", "Si-constant-masses", "--gD", "2", "--gA", "4", "--NA1", "1e13", "--data",
        str(EXAMPLES / "si_hall.txt"), "--fit-params", "dED1,ND1,NA1", "--fit-start", "data",
        "--format", "json").stdout)
    fitted = carrier.fit(data[:, 0], data[:, 1], ["dED1", "ND1", "NA1"], sigma_rel=data[:, 2],
                         start="data", material="Si-constant-masses", gD=2, gA=4, NA1=1e13)
    model, rows = fitted.pop("model"), fitted.pop("rows")
    assert fitted == report["fit"]
    assert fitted["converged"]
    for key in ("T_K", "data_cm3", "model_cm3", "residual"):
        np.testing.assert_array_equal(rows[key], [row[key] for row in report["rows"]])
    # The fitted model, calculated at the data's temperatures, gives the fit's own curve.
    again = carrier.calculate(**dict(model, temperatures=data[:, 0]))
    np.testing.assert_array_equal(again["n_cm3"], rows["model_cm3"])


def test_hall_fit_equals_carrier_sweep_fit():
    data = np.loadtxt(EXAMPLES / "ge_hall.txt", skiprows=4)
    model = ["--material", "Ge", "--statistics", "fermi-dirac", "--dEA1", "11", "--NA1", "3e15",
             "--gA", "4", "--dED1", "12", "--ND1", "5e13", "--gD", "2"]
    report = json.loads(sweep(*model, "--mobility-ratio", "1.5", "--data",
                              str(EXAMPLES / "ge_hall.txt"), "--fit-params", "NA1,ND1,b",
                              "--format", "json").stdout)
    fitted = carrier.fit(data[:, 0], data[:, 1], "NA1,ND1,b", quantity="RH", sigma_rel=data[:, 2],
                         mobility_ratio=1.5, material="Ge", statistics="fermi-dirac",
                         acceptors=[(11, 3e15, 4)], donors=[(12, 5e13, 2)])
    rows = fitted.pop("rows")
    fitted.pop("model")
    assert fitted == report["fit"] and fitted["converged"]
    for key in ("T_K", "data_RH_cm3C", "model_RH_cm3C", "residual", "n_cm3", "p_cm3"):
        np.testing.assert_array_equal(rows[key], [row[key] for row in report["rows"]])


def test_joint_fit_of_the_hall_lab_equals_carrier_sweeps(tmp_path):
    # The lab's readings as carrier-sweep reads them (point by point, in CSV), then fitted both
    # ways: the same report and rows.
    lab = ["--data", str(EXAMPLES / "ge_hall_lab.txt"), "--current", "1mA", "--field", "0.5T",
           "--thickness", "0.5mm"]
    points = sweep_columns(*lab)
    model = ["--material", "Ge", "--statistics", "fermi-dirac", "--dEA1", "11", "--NA1", "3e15",
             "--gA", "4", "--dED1", "12", "--ND1", "5e13", "--gD", "2"]
    names = "NA1,ND1,mu_n300,k_n,mu_p300,k_p"
    report = json.loads(sweep(*model, *lab, "--fit-params", names, "--format", "json").stdout)
    fitted = carrier.fit(points["T_K"], points["RH_cm3C"], names, quantity="RH", sigma_rel=0.01,
                         conductivity=points["sigma_S_cm"], conductivity_sigma_rel=0.014,
                         material="Ge", statistics="fermi-dirac", acceptors=[(11, 3e15, 4)],
                         donors=[(12, 5e13, 2)])
    rows = fitted.pop("rows")
    fitted.pop("model")
    assert fitted == report["fit"] and fitted["converged"]
    assert [d["name"] for d in fitted["derived"]] == ["b300", "ND1-NA1", "NA1/ND1"]
    for key in ("data_sigma_S_cm", "model_sigma_S_cm", "sigma_residual", "model_RH_cm3C"):
        np.testing.assert_array_equal(rows[key], [row[key] for row in report["rows"]])
    with pytest.raises(ValueError, match="conductivity"):
        carrier.fit(points["T_K"], points["RH_cm3C"], names, quantity="RH",
                    conductivity=points["sigma_S_cm"][1:], material="Ge")
    with pytest.raises(ValueError):
        carrier.fit(points["T_K"], points["RH_cm3C"], "NA1,mu_n300", quantity="RH", material="Ge")


def test_hall_analysis_equals_carrier_sweeps(tmp_path):
    lab = ["--data", str(EXAMPLES / "ge_hall_lab.txt"), "--current", "1mA", "--field", "0.5T",
           "--thickness", "0.5mm"]
    expected = sweep_columns(*lab)
    read = carrier.read_measured_data(EXAMPLES / "ge_hall_lab.txt", current="1mA", field=0.5,
                                      thickness="0.5mm")
    assert sorted(read) == ["RH_cm3C", "T_K", "rho_rel", "sigma_S_cm", "sigma_rel"]
    analysed = carrier.hall_analysis(read["T_K"], read["RH_cm3C"], read["sigma_S_cm"],
                                     sigma_rel=read["sigma_rel"],
                                     conductivity_sigma_rel=read["rho_rel"])
    assert_same_columns(analysed, expected)
    report = json.loads(sweep(*lab, "--format", "json").stdout)["analysis"]
    assert analysed.type == report["type"] == "p"
    assert analysed.gap == {"Eg_eV": report["gap"]["Eg_eV"], "error_eV": report["gap"]["error_eV"],
                            "points": report["gap"]["points"], "from_K": report["gap"]["from_K"],
                            "to_K": report["gap"]["to_K"]}
    bare = carrier.hall_analysis([77, 300], [-6250, -62.5])
    assert bare.type == "n" and bare.gap is None and np.isnan(bare["muH_cm2Vs"]).all()
    with pytest.raises(ValueError, match="thickness"):
        carrier.read_measured_data(EXAMPLES / "ge_hall_lab.txt", current="1mA", field="0.5T")


def test_fit_that_does_not_converge_says_why(tmp_path):
    # Densities of 1e30 cm^-3 can be met only by concentrations no sample has.
    T, n = np.loadtxt(EXAMPLES / "si_hall.txt", skiprows=3, usecols=(0, 1), unpack=True)
    data = tmp_path / "dense.txt"
    np.savetxt(data, np.column_stack([T, n * 1e14]), header="T_K n_cm3", comments="")
    model = {"material": "Si-constant-masses", "donors": [(55, 3e16, 2)], "acceptors": [(45, 3e14, 4)]}
    result = carrier.fit(T, n * 1e14, "dED1,ND1,NA1", **model)
    done = sweep("--material", "Si-constant-masses", "--dED1", "55", "--ND1", "3e16", "--gD", "2", "--NA1",
                 "3e14", "--gA", "4", "--data", str(data), "--fit-params", "dED1,ND1,NA1",
                 check=False)
    assert done.returncode == 1 and not result["converged"]
    assert result["reason"] and result["reason"] in done.stderr
    assert [p["name"] for p in result["parameters"]] == ["dED1", "ND1", "NA1"]


def test_distribution_agrees_with_the_calculation():
    model = {"material": "Ge", "statistics": "fermi-dirac", "donors": [(12, 1e18)]}
    d = carrier.distribution(77, **model)
    row = carrier.calculate(temperatures=[77], **model)
    assert d["EF_eV"] == row["EF_eV"][0] and d["n_cm3"] == row["n_cm3"][0]
    assert d["n_integral_cm3"] == pytest.approx(d["n_cm3"], rel=1e-6)
    assert d["electron_energy_eV"][0] == d["Ec_eV"] and len(d["holes_per_eV_cm3"]) == 200


def test_materials_are_the_presets():
    presets = carrier.materials()
    assert presets[0]["name"] == "default"
    for material in presets:
        assert material["source"]
        at300 = carrier.calculate(material=material["name"], temperatures=[300])
        assert at300["Eg_eV"][0] > 0
        # the fixed model forms its densities of states as a product, the list as exp(ln N)
        assert material["Nc_300K_cm3"] == pytest.approx(at300["Nc_cm3"][0], rel=1e-14)
        assert material["Nv_300K_cm3"] == pytest.approx(at300["Nv_cm3"][0], rel=1e-14)


def test_result_file_is_the_programs_own(tmp_path):
    saved = tmp_path / "saved.txt"
    sweep("--save", str(saved))
    written = tmp_path / "written.txt"
    carrier.write_result_file(written, carrier.calculate())
    assert written.read_bytes() == saved.read_bytes()
    table = carrier.read_result_file(written)
    assert table.notice == ""
    np.testing.assert_array_equal(table["T_K"], np.arange(10, 1001, 10))
    cut = tmp_path / "cut.txt"
    cut.write_bytes(saved.read_bytes()[:1000])
    short = carrier.read_result_file(cut)
    # The program's reader stops at the cut and says where; the rows before it are the file's.
    assert "cut.txt" in short.notice and "28" in short.notice
    np.testing.assert_array_equal(short["n_cm3"][:27], table["n_cm3"][:27])


@pytest.mark.parametrize("separator", ["5", "", "0", "e", " ", ";", "ab", "\u200b"])
def test_result_files_refuse_separators_a_number_cannot_be_told_from(tmp_path, separator):
    target = tmp_path / "kept.txt"
    target.write_text("kept")
    with pytest.raises(ValueError, match="separator"):
        carrier.write_result_file(target, carrier.calculate(), separator=separator)
    assert target.read_text() == "kept"
    with pytest.raises(ValueError, match="separator"):
        carrier.read_result_file(target, separator=separator)
    carrier.write_result_file(target, carrier.calculate(), separator=",")  # a usable one
    assert carrier.read_result_file(target, separator=",")["EF_eV"][0] == pytest.approx(1.0929)


@pytest.mark.parametrize("value", [np.array(1e17), np.float64(1e17), np.array(10**17), 1e17])
def test_numpy_scalars_and_zero_dimensional_arrays_are_numbers(value):
    np.testing.assert_array_equal(carrier.calculate(ND1=value)["n_cm3"],
                                  carrier.calculate(ND1=1e17)["n_cm3"])


@pytest.mark.parametrize("call", [
    lambda: carrier.calculate(material=3),
    lambda: carrier.calculate(statistics=1),
    lambda: carrier.scan("ND1", [1e15, 1e16], temperatures=[77, 77]),
    lambda: carrier.distribution(300, temperatures=[77]),
    lambda: carrier.distribution(300, points=2.5),
    lambda: carrier.distribution(300, points=True),
])
def test_keywords_that_would_do_nothing_or_the_wrong_type_raise_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_what_a_result_tells_is_also_a_warning(tmp_path):
    with pytest.warns(carrier.CarrierWarning, match="ND1 is negative"):
        r = carrier.calculate(ND1=-1e16)
    assert "ND1 is negative" in r.notice
    assert issubclass(carrier.CarrierWarning, RuntimeWarning)
    with pytest.warns(carrier.CarrierWarning, match="OVERFLOW"):
        carrier.calculate(dED1=1100, dEA1=1100)
    saved = tmp_path / "saved.txt"
    sweep("--save", str(saved))
    cut = tmp_path / "cut.txt"
    cut.write_bytes(saved.read_bytes()[:1000])
    with pytest.warns(carrier.CarrierWarning, match="cut.txt"):
        carrier.read_result_file(cut)
    with _warnings.catch_warnings():
        _warnings.simplefilter("error")  # the default model tells nothing
        carrier.calculate()


def test_ctrl_c_stops_a_fit_with_keyboard_interrupt():
    import _thread
    T = np.linspace(30, 400, 100000)  # seconds of work, under Fermi-Dirac statistics
    n = carrier.calculate(temperatures=T, material="Si", statistics="fermi-dirac",
                          donors=[(45, 1e16, 2)], acceptors=[(45, 1e14, 4)])["n_cm3"]
    timer = threading.Timer(0.2, _thread.interrupt_main)
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            carrier.fit(T, n * 1.01, ["dED1", "ND1", "NA1"], material="Si",
                        statistics="fermi-dirac", donors=[(60, 3e16, 2)], acceptors=[(45, 3e14, 4)])
    finally:
        timer.cancel()


def test_ctrl_c_stops_a_long_calculation():
    import _thread
    # A Kane band with five species under Fermi-Dirac statistics: some 9 s for these temperatures
    # here. The interrupt at 0.2 s stops it long before it would end (without the stop, the
    # KeyboardInterrupt would come only once it ended).
    model = dict(material="InAs", statistics="fermi-dirac", gD_excited="2:3",
                 donors=[(5, 1e17), (20, 1e16), (50, 1e15)], acceptors=[(30, 1e15), (60, 1e14)])
    timer = threading.Timer(0.2, _thread.interrupt_main)
    started = time.perf_counter()
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            carrier.calculate(temperatures=np.linspace(20, 1000, 100_000), **model)
    finally:
        timer.cancel()
    assert time.perf_counter() - started < 3
    # The module works on after it.
    assert carrier.calculate(temperatures=[300], **model)["n_cm3"][0] > 0


def test_a_fit_is_a_result_object_of_arrays_and_floats():
    T, n, sigma = np.loadtxt(EXAMPLES / "si_hall.txt", skiprows=3, unpack=True)
    f = carrier.fit(T, n, ["dED1", "ND1", "NA1"], sigma_rel=sigma, start="data",
                    material="Si-constant-masses", gD=2, gA=4, NA1=1e13)
    assert isinstance(f, carrier.FitResult) and f.converged and f["converged"]
    assert f.names == ["dED1", "ND1", "NA1"]
    assert f.values.dtype == np.float64 and f.stderr.dtype == np.float64
    assert all(isinstance(p["value"], float) for p in f["parameters"])  # no 16-digit ints
    assert f.determined.all() and isinstance(f.dof, int) and f.dof == len(T) - 3
    np.testing.assert_allclose(np.diag(f.covariance), f.stderr ** 2, rtol=1e-12)
    np.testing.assert_allclose(np.diag(f.correlation), 1, rtol=1e-12)
    assert abs(f.values[0] - 45) < 3 * f.stderr[0]
    report = str(f)  # carrier-sweep's report
    assert report == sweep("--material", "Si-constant-masses", "--gD", "2", "--gA", "4",
                           "--NA1", "1e13", "--data", str(EXAMPLES / "si_hall.txt"),
                           "--fit-params", "dED1,ND1,NA1", "--fit-start", "data").stdout
    assert "dED1" in repr(f)
    # The parameters as a pandas DataFrame, indexed by name.
    import pandas  # installed by the set-up, so that this runs
    frame = f.to_dataframe()
    assert isinstance(frame, pandas.DataFrame) and list(frame.index) == f.names
    np.testing.assert_array_equal(frame["value"].to_numpy(), f.values)
    np.testing.assert_array_equal(frame["stderr"].to_numpy(), f.stderr)
    assert frame["determined"].tolist() == f.determined.tolist()


@pytest.mark.parametrize("keywords, named", [
    ({"material": "custom"}, "needs Eg0"),
    ({"material": "InGaAs"}, "composition with x"),
    ({"material": "custom", "Eg0": 1, "me": 1, "mh": 1, "Nc300": 1e19, "Nv300": 1e19},
     "me/mh and Nc300/Nv300"),
])
def test_messages_name_the_keywords_not_command_line_options(keywords, named):
    with pytest.raises(ValueError) as raised:
        carrier.calculate(**keywords)
    assert named in str(raised.value) and "--" not in str(raised.value)


def test_studies_broadcast_over_arrays_of_model_inputs():
    concentrations = np.logspace(14, 19, 5)
    T = [77, 150, 300, 450, 600, 800, 1000]
    study = carrier.calculate(ND1=concentrations, temperatures=T, material="Si")
    assert study["n_cm3"].shape == (5, 7) and study["T_K"].shape == (5, 7)
    for i, ND1 in enumerate(concentrations):
        np.testing.assert_array_equal(study["n_cm3"][i],
                                      carrier.calculate(ND1=ND1, temperatures=T, material="Si")["n_cm3"])
    grid = carrier.calculate(ND1=concentrations, NA1=[[1e10], [1e13]], temperatures=[300])
    assert grid["EF_eV"].shape == (2, 5, 1)
    scans = carrier.scan("dED1", [30, 45, 60], ND1=[1e15, 1e16])
    assert scans["EF_eV"].shape == (2, 3)
    with pytest.raises(ValueError, match="broadcast"):
        carrier.calculate(ND1=[1e15, 1e16], NA1=[1, 2, 3])


def test_a_study_on_a_dask_cluster_is_the_serial_study():
    distributed = pytest.importorskip("distributed")
    sys.path.insert(0, str(EXAMPLES))
    import dask_study
    concentrations = np.logspace(14, 19, 40)
    T = np.linspace(50, 600, 12)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=False,
                                  dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            on_cluster = dask_study.on_cluster(client, concentrations, T, chunks=4)
    np.testing.assert_array_equal(on_cluster, dask_study.study(concentrations, T))


def test_version_is_the_programs():
    assert sweep("--version").stdout.strip() == "carrier-sweep " + carrier.__version__


def test_write_refuses_a_table_of_another_length(tmp_path):
    target = tmp_path / "kept.txt"
    target.write_text("kept")
    with pytest.raises(ValueError):
        carrier.write_result_file(target, carrier.calculate(temperatures=[300, 400]))
    assert target.read_text() == "kept"


@pytest.mark.parametrize("keywords, arguments", [
    ({"ND1": "1e16x"}, ["--ND1", "1e16x"]),
    ({"material": "Unobtainium"}, ["--material", "Unobtainium"]),
    ({"temperatures": "10:5:1"}, ["--temperatures", "10:5:1"]),
    ({"temperatures": [300, -4]}, None),
    ({"material": "custom", "Eg0": 1.1}, None),
])
def test_bad_values_raise_value_error_with_the_programs_message(keywords, arguments):
    with pytest.raises(ValueError) as raised:
        carrier.calculate(**keywords)
    if arguments is not None:
        done = sweep(*arguments, check=False)
        assert done.returncode == 1
        assert str(raised.value) == done.stderr.strip()


@pytest.mark.parametrize("call", [
    lambda: carrier.calculate(ND=1e16),
    lambda: carrier.calculate(donors=5),
    lambda: carrier.calculate(donors=[(45,)]),
    lambda: carrier.calculate(donors=[(45, 1e16)], ND1=1e15),
    lambda: carrier.calculate(ND1={"a": 1}),  # a list or array of them is a study
    lambda: carrier.calculate(ND1=True),
    lambda: carrier.calculate(temperatures=[[300, 400]]),
    lambda: carrier.scan("ND1", "lin:1:2:3", wrong=1),
])
def test_bad_keywords_raise_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_unknown_keyword_is_named():
    with pytest.raises(TypeError, match="'ND'"):
        carrier.calculate(ND=1e16)


def test_japanese_messages_with_carrier_lang_ja():
    program = "import carrier\ntry:\n carrier.calculate(ND1='x')\nexcept ValueError as e:\n print(e)"
    done = subprocess.run([sys.executable, "-c", program], capture_output=True, text=True,
                          env=dict(os.environ, CARRIER_LANG="ja"))
    expected = subprocess.run([SWEEP, "--ND1", "x"], capture_output=True, text=True,
                              env=dict(os.environ, CARRIER_LANG="ja", LC_ALL="C"))
    assert done.stdout.strip() == expected.stderr.strip() != ""


def test_threads_calculate_side_by_side():
    model = {"material": "Si-constant-masses", "statistics": "fermi-dirac", "donors": [(45, 1e17, 2)]}
    grid = "log:2:2000:4000"
    alone = [carrier.calculate(temperatures=grid, **model), carrier.fit(
        [100, 200, 300, 400], [1e15, 8e16, 1e17, 1.1e17], "dED1,ND1", **model)]
    results = [None] * 4

    def work(i):
        results[i] = carrier.calculate(temperatures=grid, **model) if i % 2 == 0 else carrier.fit(
            [100, 200, 300, 400], [1e15, 8e16, 1e17, 1.1e17], "dED1,ND1", **model)

    threads = [threading.Thread(target=work, args=(i,)) for i in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for i, result in enumerate(results):
        if i % 2 == 0:
            assert_same_columns(result, alone[0])
        else:
            assert result["parameters"] == alone[1]["parameters"]


def test_materials_describe_each_as_calculate_uses_it(tmp_path, monkeypatch):
    silicon = next(m for m in carrier.materials() if m["name"] == "Si")
    assert silicon["gap"] == "passler-dispersion" and silicon["Theta"] > 0
    assert silicon["ni_prefactor"] > 0 and silicon["file"] is None
    folder = tmp_path / "carrier" / "materials"
    folder.mkdir(parents=True)
    (folder / "mine.toml").write_text('[[materials]]\nname = "Ge"\nEg0 = 0.7\nme = 0.5\nmh = 0.3\n')
    monkeypatch.setenv("XDG_CONFIG_HOME", str(tmp_path))
    with pytest.warns(carrier.CarrierWarning, match="replaces"):
        germanium = next(m for m in carrier.materials() if m["name"] == "Ge")
    assert germanium["Eg0"] == 0.7 and germanium["file"].endswith("mine.toml")


def test_a_materials_file_model_comes_back_whole(tmp_path):
    # A Pässler gap, valleys and a non-parabolic band: result.model names the file, and the same
    # rows come back bit for bit.
    mine = tmp_path / "forms.toml"
    mine.write_text('[[materials]]\nname = "forms"\nEg0 = 1.17\nalpha = 3.2e-4\n'
                    'gap = "passler"\nTheta = 400\np = 2.3\nvalleys = 6\nmt = 0.19\n'
                    'ml = 0.92\nmh = 0.55\nnonparabolicity = 0.5\n')
    r = carrier.calculate(materials=mine, material="forms", statistics="fermi-dirac",
                          temperatures=[50, 300, 600])
    assert r.model["material"] == "forms"
    assert_same_columns(carrier.calculate(**r.model), r)


def test_alloys_and_materials_files(tmp_path):
    mine = tmp_path / "mine.toml"
    mine.write_text('[[materials]]\nname = "mine"\nEg0 = 1.2\nme = 1\nmh = 0.8\n')
    by_file = carrier.calculate(materials=mine, material="mine", temperatures=[100, 300])
    by_figures = carrier.calculate(material="custom", Eg0=1.2, me=1, mh=0.8, temperatures=[100, 300])
    np.testing.assert_array_equal(by_file["n_cm3"], by_figures["n_cm3"])
    alloy = carrier.calculate(material="InGaAs", x=0.53, temperatures=[300])
    assert alloy.model["material"] == "InGaAs" and alloy.model["x"] == 0.53
    # The model's keywords give the same model back.
    again = carrier.calculate(**alloy.model)
    np.testing.assert_array_equal(again["n_cm3"], alloy["n_cm3"])
    with pytest.raises(ValueError, match="x"):
        carrier.calculate(material="InGaAs")
    bad = tmp_path / "bad.toml"
    bad.write_text('[[materials]]\nname = "bad"\nEg0 = -1\nme = 1\nmh = 1\n')
    with pytest.raises(ValueError, match="line 3"):
        carrier.calculate(materials=[str(bad)], material="bad")
    with pytest.raises(TypeError):
        carrier.calculate(materials=3)


# Every form a materials file may give, one material each.
FORMS_FILE = """
[[materials]]
name = "varshni"
Eg0 = 1.5
alpha = 5e-4
beta = 220
me = 0.07
mh = 0.5

[[materials]]
name = "passler"
gap = "passler"
Eg0 = 1.17
alpha = 3.2e-4
Theta = 400
p = 2.3
me = 1.08
mh = 0.81

[[materials]]
name = "passler-dispersion"
gap = "passler-dispersion"
Eg0 = 1.17
alpha = 3.23e-4
Theta = 446
Delta = 0.51
me = 1.08
mh = 0.81

[[materials]]
name = "masses-follow-T"
Eg0 = 1.17
alpha = 4.73e-4
beta = 636
valleys = 6
mt = 0.19
ml = 0.92
mt_follows_gap = true
mh_numerator = [0.444, 3.6e-3, 1.17e-4]
mh_denominator = [1, 4.68e-3, 2.29e-4]

[[materials]]
name = "measured-ni"
Eg0 = 1.17
alpha = 4.73e-4
beta = 636
me = 1.08
ni_prefactor = 1.541e15
ni_exponent = 1.712

[[materials]]
name = "kane"
Eg0 = 0.42
alpha = 2.8e-4
beta = 93
me = 0.023
mh = 0.41
nonparabolicity = 1.4

[[materials]]
name = "given-states"
Eg0 = 2.2
alpha = 6e-4
beta = 400
Nc300 = 1.5e19
Nv300 = 1.9e19
"""

ALLOYS = [("InGaAs", 0.53), ("AlGaN", 0.3), ("AlGaAs", 0.3), ("SiGe", 0.4)]


def test_every_model_comes_back_bit_for_bit_from_its_keywords(tmp_path):
    forms = tmp_path / "forms.toml"
    forms.write_text(FORMS_FILE)
    # Settings beside the material that the model reports back.
    beside = dict(statistics="fermi-dirac", donors=[(45, 1e17, 2), (120, 3e15)],
                  acceptors=[(45, 1e15, 4)], gD_excited="3:12", donor_screening=3e-5,
                  acceptor_screening=1e-5, temperatures="log:20:400:6")
    presets = [dict(material=m["name"]) for m in carrier.materials()]
    alloys = [dict(material=name, x=x) for name, x in ALLOYS]
    files = [dict(material=name, materials=forms) for name in
             ("varshni", "passler", "passler-dispersion", "masses-follow-T", "measured-ni",
              "kane", "given-states")]
    custom = [dict(material="custom", Eg0=1.4, alpha=4e-4, beta=200, Nc300=4e17, Nv300=8e18)]
    for material in presets + alloys + files + custom:
        r = carrier.calculate(**material, **beside)
        again = carrier.calculate(**r.model)
        assert again.model == r.model, material
        assert list(again) == list(r), material
        for key in r:
            np.testing.assert_array_equal(again[key], r[key], err_msg=f"{material} {key}")


def test_numpy_scalars_are_numbers():
    plain = carrier.calculate(ND1=1e16, dED1=45, temperatures=[300])
    for ND1 in (np.array(1e16), np.float64(1e16), np.array([1e16])[0], np.array([[1e16]])[0, 0]):
        r = carrier.calculate(ND1=ND1, dED1=np.array(45), temperatures=[300])
        np.testing.assert_array_equal(r["n_cm3"], plain["n_cm3"])


def test_a_fitted_gap_keeps_its_material():
    # Si's gap of Pässler's form and its measured intrinsic density stay; only Eg0 is fitted, and
    # the fit's model gives its own rows again, bit for bit.
    T = np.linspace(100, 600, 30)
    n = carrier.calculate(material="Si", donors=[(45, 1e15)], temperatures=T,
                          statistics="fermi-dirac")["n_cm3"]
    with pytest.warns(carrier.CarrierWarning):
        f = carrier.fit(T, n * 1.02, ["Eg0", "ND1"], material="Si", donors=[(45, 1e15)],
                        statistics="fermi-dirac")
    assert f.converged and f.model["material"] == "Si" and f.model["Eg0"] == f.values[0]
    again = carrier.calculate(**dict(f.model, temperatures=T))
    np.testing.assert_array_equal(again["n_cm3"], f.rows["model_cm3"])
    assert again.model["Eg0"] == f.model["Eg0"]


DEFECTS = pathlib.Path(__file__).resolve().parents[1] / "defects" / "data"


def test_defects_are_carrier_sweeps_to_the_last_digit():
    # py-sc-fermi's NaCl tutorial, and SC-FERMI's GaSb quenched, over temperatures.
    for path, arguments in [(DEFECTS / "nacl.yaml", []),
                            (DEFECTS / "gasb" / "input_fermi.dat",
                             ["--temperatures", "300:700:200", "--quench-from", "1000"])]:
        expected = sweep("--defects", str(path), "--format", "csv", *arguments).stdout
        rows = list(csv.reader(io.StringIO(expected)))
        T = [float(row[0]) for row in rows[1:]] if arguments else None
        r = carrier.defects(path, temperatures=T, quench_from=1000 if arguments else None)
        assert list(r) == rows[0]
        for c, key in enumerate(rows[0]):
            np.testing.assert_array_equal(r[key], [float(row[c]) for row in rows[1:]], err_msg=key)
    nacl = carrier.defects(DEFECTS / "nacl.yaml")
    assert abs(nacl["EF_eV"][0] - 1.5) < 1e-4
    with pytest.raises(ValueError, match="line"):
        carrier.defects(DEFECTS / "README.md")


def test_silicon_resistivity_converts_arrays_as_carrier_sweep_does():
    densities = np.array([[1e13, 1e15], [1e17, 1e19]])
    for dopant in ("boron", "phosphorus"):
        rho = carrier.resistivity_from_density(densities, dopant)
        assert rho.shape == densities.shape
        for N, value in zip(densities.ravel(), rho.ravel()):
            last = sweep("--resistivity-of", repr(float(N)), "--dopant", dopant).stdout.splitlines()[-1]
            assert float(last) == value
        back = carrier.density_from_resistivity(rho, dopant)
        np.testing.assert_allclose(back, densities, rtol=0.045)
    assert round(carrier.resistivity_from_density(1e15, "boron"), 2) == 13.31
    assert isinstance(carrier.density_from_resistivity(1.0, "boron"), float)
    with pytest.raises(ValueError, match="outside"):
        carrier.density_from_resistivity([1.0, 1e5], "boron")
    with pytest.raises(ValueError, match="boron and phosphorus"):
        carrier.resistivity_from_density(1e16, "arsenic")
    with pytest.raises(TypeError):
        carrier.resistivity_from_density(1e16, 3)
