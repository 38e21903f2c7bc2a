/*
 * Copies result columns into numpy arrays that own their data, so the C++ vectors may be destroyed
 * afterwards.
 */
#include "python/module_arrays.h"

namespace py = pybind11;

py::array_t<double> ArrayOf(const std::vector<double>& values) {
  return py::array_t<double>(static_cast<py::ssize_t>(values.size()), values.data());
}

py::dict DictOf(const Columns& columns) {
  py::dict dict;
  for (const auto& [key, values] : columns) dict[py::str(key)] = ArrayOf(values);
  return dict;
}
