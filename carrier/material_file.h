#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/material.h"

// A mixed crystal of two materials: each figure interpolated linearly in the composition x,
// less bowing x (1 - x) where a bowing is given.
struct Alloy {
  std::string name;
  std::string x0, x1;                    // the end members' names, at x = 0 and at x = 1
  std::map<std::string, double> bowing;  // by figure: "Eg0", "alpha", "beta", "me", ...
  // The figures the x = 1 member enters this alloy with, in place of the named material's (for
  // AlGaAs, AlAs's direct Γ valley where the alloy's gap is direct).
  std::map<std::string, double> x1Figures;
  // The material whose bands (its gap's form and its masses) the x = 1 member enters with, its
  // figures then replaced by x1Figures; "" for x1's own (for SiGe, silicon's Δ valleys).
  std::string x1Bands;
  double xMax = 1;  // the alloy is offered for x from 0 to xMax (where its form holds)
  std::string source;
  bool builtIn = false;  // one of the programs' own
};

// The materials and alloys of one file, in the file's order.
struct MaterialFile {
  std::vector<Material> materials;
  std::vector<Alloy> alloys;
};

// Reads a materials file (TOML: arrays of tables `materials` and `alloys`, with the keys the
// file installed with the programs describes). Any fault, in the TOML or in an entry, throws
// EInvalidModel naming the file, the line and the field; nothing of such a file is kept.
MaterialFile ReadMaterialFile(std::string_view text, const std::string& fileName);

// A materials file of `materials` with constant masses or Nc and Nv at 300 K and a Varshni gap
// (the figures a custom material has), after the comment lines of `comment`: ReadMaterialFile
// reads the same figures back, digit for digit.
std::string MaterialFileText(const std::vector<Material>& materials, std::string_view comment);
