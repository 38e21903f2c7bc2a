from collections.abc import Mapping, Sequence
from os import PathLike
from typing import Any, TypedDict

import numpy as np
import numpy.typing as npt

__version__: str

class CarrierWarning(RuntimeWarning): ...

class FitResult(dict[str, Any]):
    names: list[str]
    values: npt.NDArray[np.float64]
    stderr: npt.NDArray[np.float64]
    determined: npt.NDArray[np.bool_]
    correlation: npt.NDArray[np.float64]
    covariance: npt.NDArray[np.float64]
    chi2: float
    dof: int
    reduced_chi2: float
    converged: bool
    warnings: list[str]
    derived: list[dict[str, Any]]
    model: dict[str, Any]
    rows: dict[str, npt.NDArray[np.float64]]
    def to_dataframe(self) -> Any: ...

Number = float | int | str
Temperatures = str | Sequence[float] | npt.NDArray[np.floating[Any]]
Species = Sequence[tuple[Number, Number] | tuple[Number, Number, Number]]

class Result(dict[str, npt.NDArray[np.float64]]):
    model: dict[str, Any]
    summary: str
    notice: str
    overflow_reports: int
    def __init__(
        self,
        columns: Mapping[str, npt.NDArray[np.float64]],
        model: dict[str, Any] | None = ...,
        summary: str = ...,
        notice: str = ...,
        overflow_reports: int = ...,
    ) -> None: ...

def calculate(
    *,
    material: str | None = ...,
    x: Number | None = ...,
    materials: str | PathLike[str] | Sequence[str | PathLike[str]] | None = ...,
    statistics: str | None = ...,
    constants: str | None = ...,
    ionization: str | None = ...,
    Eg0: Number | None = ...,
    alpha: Number | None = ...,
    beta: Number | None = ...,
    me: Number | None = ...,
    mh: Number | None = ...,
    Nc300: Number | None = ...,
    Nv300: Number | None = ...,
    donors: Species | None = ...,
    acceptors: Species | None = ...,
    dED1: Number | None = ...,
    ND1: Number | None = ...,
    gD: Number | None = ...,
    dEA1: Number | None = ...,
    NA1: Number | None = ...,
    gA: Number | None = ...,
    gD_excited: str | None = ...,
    gA_excited: str | None = ...,
    donor_screening: Number | None = ...,
    acceptor_screening: Number | None = ...,
    temperatures: Temperatures | None = ...,
    temperature_list: str | PathLike[str] | None = ...,
) -> Result: ...
def scan(
    name: str,
    values: str | Sequence[float] | npt.NDArray[np.floating[Any]],
    temperature: Number = ...,
    **model: Any,
) -> Result: ...

class FitParameter(TypedDict):
    name: str
    unit: str
    value: float | None
    stderr: float | None
    determined: bool

def fit(
    temperatures: Sequence[float] | npt.NDArray[np.floating[Any]],
    values: Sequence[float] | npt.NDArray[np.floating[Any]],
    params: str | Sequence[str],
    quantity: str = ...,
    sigma_rel: Number | Sequence[float] | npt.NDArray[np.floating[Any]] | None = ...,
    hall_factor: Number = ...,
    start: str = ...,
    mobility_ratio: Number | None = ...,
    **model: Any,
) -> FitResult: ...
def distribution(temperature: Number = ..., points: int = ..., **model: Any) -> dict[str, Any]: ...
def materials() -> list[dict[str, Any]]: ...
def read_result_file(path: str | PathLike[str], separator: str = ...) -> Result: ...
def write_result_file(
    path: str | PathLike[str], table: Mapping[str, Any], separator: str = ...
) -> None: ...
