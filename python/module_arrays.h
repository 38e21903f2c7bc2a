#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <vector>

#include "outputs/result_columns.h"

// The module's columns as numpy arrays: what every call that returns a table hands back.

pybind11::array_t<double> ArrayOf(const std::vector<double>& values);
// A dict of arrays, keyed as the columns, in their order.
pybind11::dict DictOf(const Columns& columns);
