#pragma once

#include <pybind11/pybind11.h>

// The module's calls of transport: silicon's resistivity and dopant density converted.
void DefineTransportCalls(pybind11::module_& module);
