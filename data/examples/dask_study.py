"""A parameter study of the carrier module on a Dask cluster: n(T) for 1,000 donor
concentrations, split into chunks that the cluster's workers compute side by side. The result is
the serial study's, bit for bit.

    python3 dask_study.py                       # a LocalCluster on this machine
    python3 dask_study.py tcp://scheduler:8786  # a cluster's scheduler (every worker needs carrier)
"""
import sys

import numpy as np

import carrier


def study(concentrations, temperatures):
    """n(T) of silicon for each donor concentration: an array (concentrations, temperatures)."""
    return carrier.calculate(ND1=concentrations, temperatures=temperatures, material="Si",
                             statistics="fermi-dirac")["n_cm3"]


def on_cluster(client, concentrations, temperatures, chunks=8):
    """The same study, a chunk of concentrations to each task."""
    parts = np.array_split(concentrations, chunks)
    futures = client.map(study, parts, temperatures=temperatures)
    return np.concatenate(client.gather(futures))


if __name__ == "__main__":
    from distributed import Client, LocalCluster

    concentrations = np.logspace(14, 19, 1000)
    temperatures = np.linspace(50, 600, 100)
    if len(sys.argv) > 1:
        client = Client(sys.argv[1])
    else:
        client = Client(LocalCluster(n_workers=2, threads_per_worker=1))
    n = on_cluster(client, concentrations, temperatures)
    np.savez("study.npz", ND1_cm3=concentrations, T_K=temperatures, n_cm3=n)
    print("n(T) for %d concentrations at %d temperatures in study.npz" % n.shape)
