"""Builds carrier._core with the project's own CMake build (the module alone: no window, no
tests), for pip; pyproject.toml holds the package's description."""
import os
import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCES = pathlib.Path(__file__).resolve().parent


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(SOURCES), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DCARRIER_BUILD_UI=OFF", "-DBUILD_TESTING=OFF",
                        "-DPython3_EXECUTABLE=" + sys.executable], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "carrier_python", "-j",
                        str(os.cpu_count() or 1)], check=True)
        built = next((build / "python" / "carrier").glob("_core*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)
        # The type stubs are written by the build, from the table of the model's settings.
        shutil.copyfile(build / "python" / "carrier" / "__init__.pyi",
                        target.parent / "__init__.pyi")


# setuptools' own scratch files go to build-pip/, beside (not into) the CMake builds.
(SOURCES / "build-pip").mkdir(exist_ok=True)
setup(ext_modules=[Extension("carrier._core", sources=[])], cmdclass={"build_ext": CMakeBuild},
      options={"build": {"build_base": "build-pip"}, "egg_info": {"egg_base": "build-pip"}})
