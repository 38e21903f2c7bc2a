#include "carrier/material_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "base/exceptions.h"
#include "base/language.h"
#include "carrier/carrier_model.h"
#include "carrier/model_sweep.h"
#include "texts/model_texts.h"

namespace {

// The intrinsic densities at the temperatures given, undoped, under the material's own constants.
std::vector<double> IntrinsicDensities(const Material& material, std::vector<double> temperatures) {
  CarrierModel model;
  model.material = material;
  model.constants = DefaultConstantsOf(material);
  model.donors = {{45, 0, 2}};
  model.acceptors = {{45, 0, 4}};
  model.grid = ListGrid(std::move(temperatures));
  std::vector<double> densities;
  RunGeneralModelSweep(model, [&densities](const ModelRow& row) { densities.push_back(row.ni); });
  return densities;
}

// Measured fits of silicon's intrinsic density, cm^-3.
double MisiakosTsamakis(double T) {  // J. Appl. Phys. 74, 3293 (1993), 78-340 K
  return 5.29e19 * std::pow(T / 300, 2.54) * std::exp(-6726 / T);
}
double SproulGreen(double T) {  // J. Appl. Phys. 70, 846 (1991), 275-375 K
  return 9.38e19 * std::pow(T / 300, 2) * std::exp(-6884 / T);
}

TEST(Silicon, IntrinsicDensityFollowsTheMeasuredTables) {
  std::vector<double> temperatures;
  for (double T = 150; T <= 375; T += 5) temperatures.push_back(T);
  const std::vector<double> si = IntrinsicDensities(*FindMaterial("Si"), temperatures);
  const std::vector<double> former =
      IntrinsicDensities(*FindMaterial("Si-constant-masses"), temperatures);
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    const double T = temperatures[i];
    SCOPED_TRACE(T);
    if (T <= 340) {
      EXPECT_NEAR(si[i] / MisiakosTsamakis(T), 1, 0.05);
    }
    if (T >= 275) {
      EXPECT_NEAR(si[i] / SproulGreen(T), 1, 0.05);
    }
    if (T >= 275 && T <= 340) {  // the former silicon lay 8 % or more below both
      EXPECT_LT(former[i] / MisiakosTsamakis(T), 0.92);
    }
  }
}

// R. Couderc, M. Amara and M. Lemiti, J. Appl. Phys. 115, 093705 (2014): ni = 1.541e15 T^1.712
// exp(-Eg / 2kT) on R. Passler's dispersion form of the gap (Eg0 1.17 eV, alpha 3.23e-4 eV/K,
// Theta 446 K, Delta 0.51), written out here apart from the program's own.
TEST(Silicon, IsCoudercsIntrinsicDensityOnPasslersGap) {
  const auto gap = [](double T) {
    const double a = 3.23e-4, theta = 446, d2 = 0.51 * 0.51, chi = 2 * T / theta;
    const double root = 1 + std::numbers::pi * std::numbers::pi * chi * chi / (3 * (1 + d2)) +
                        (3 * d2 - 1) * std::pow(chi, 3) / 4 + 8 * std::pow(chi, 4) / 3 +
                        std::pow(chi, 6);
    return 1.17 - a * theta *
                      ((1 - 3 * d2) / (std::exp(theta / T) - 1) +
                       1.5 * d2 * (std::pow(root, 1.0 / 6) - 1));
  };
  const Material& si = *FindMaterial("Si");
  EXPECT_NEAR(BandGap(si, 300), 1.12416, 5e-6);  // M. A. Green's 300 K gap, as the paper has it
  EXPECT_EQ(BandGap(si, 0), 1.17);
  const std::vector<double> temperatures = {10, 77, 300, 1000};
  CarrierModel model;
  model.material = si;
  model.constants = DefaultConstantsOf(si);
  model.donors = {{45, 0, 2}};
  model.acceptors = {{45, 0, 4}};
  model.grid = ListGrid(temperatures);
  const double k = ConstantsOf(model.constants).boltzmann;
  std::size_t i = 0;
  RunGeneralModelSweep(model, [&](const ModelRow& row) {
    const double T = temperatures[i++];
    SCOPED_TRACE(T);
    EXPECT_NEAR(row.Eg / gap(T), 1, 1e-13);
    EXPECT_NEAR(row.niBoltzmann / (1.541e15 * std::pow(T, 1.712) * std::exp(-gap(T) / (2 * k * T))),
                1, 1e-10);
  });
  EXPECT_EQ(i, temperatures.size());
}

TEST(Materials, NarrowAndWideGapIntrinsicDensitiesAgreeWithTheHandbook) {
  // M. Levinshtein, S. Rumyantsev and M. Shur, Handbook Series on Semiconductor Parameters,
  // vol. 1 (World Scientific, 1996): ni at 300 K.
  for (const auto& [name, handbook] : {std::pair{"InP", 1.3e7}, {"InAs", 1e15}, {"InSb", 2e16}}) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(IntrinsicDensities(*FindMaterial(name), {300})[0] / handbook, 1, 0.3);
  }
}

TEST(Materials, EveryPresetHasItsSourceAndAnOpenGapTo600K) {
  for (const Material& material : Materials()) {
    SCOPED_TRACE(material.name);
    EXPECT_FALSE(material.source.empty());
    EXPECT_TRUE(material.builtIn);
    EXPECT_GT(BandGap(material, 600), 0);  // InSb melts at 800 K
  }
  for (const Alloy& alloy : BuiltInMaterials().alloys) {
    for (double x : {0.0, alloy.xMax / 2, alloy.xMax})
      EXPECT_GT(BandGap(AlloyAt(BuiltInMaterials(), alloy, x), 600), 0);
  }
}

TEST(Alloys, AtTheirEndsAreTheirEndMembers) {
  const std::vector<double> temperatures = {20, 77, 300, 600};
  for (const Alloy& alloy : BuiltInMaterials().alloys) {
    for (const auto& [x, member] : {std::pair{0.0, alloy.x0}, std::pair{1.0, alloy.x1}}) {
      if (x > alloy.xMax || (x == 1 && !alloy.x1Figures.empty())) continue;
      SCOPED_TRACE(alloy.name + " x = " + std::to_string(x));
      const Material at = AlloyAt(BuiltInMaterials(), alloy, x);
      const Material& end = *FindMaterial(member);
      EXPECT_EQ(at.Eg0, end.Eg0);
      EXPECT_EQ(at.alpha, end.alpha);
      EXPECT_EQ(at.beta, end.beta);
      EXPECT_EQ(at.me, end.me);
      EXPECT_EQ(at.mh, end.mh);
      EXPECT_EQ(IntrinsicDensities(at, temperatures), IntrinsicDensities(end, temperatures));
    }
  }
  // Between, the gap bows below the straight line: In0.53Ga0.47As, 0.74-0.75 eV at 300 K.
  const Material lattice =
      AlloyAt(BuiltInMaterials(), *FindAlloy(BuiltInMaterials(), "InGaAs"), 0.53);
  EXPECT_NEAR(BandGap(lattice, 300), 0.74, 0.015);
  EXPECT_THROW(AlloyAt(BuiltInMaterials(), *FindAlloy(BuiltInMaterials(), "InGaAs"), 1.5),
               EInvalidModel);
}

// Al_x Ga_(1-x) As where its gap is direct (x up to 0.45): GaAs's gap plus 1.247 x eV at every
// temperature.
TEST(Alloys, AlGaAsIsOfferedWhereItsGapIsDirect) {
  const Alloy& alloy = *FindAlloy(BuiltInMaterials(), "AlGaAs");
  const Material& gaas = *FindMaterial("GaAs");
  for (double x : {0.0, 0.2, 0.45}) {
    const Material at = AlloyAt(BuiltInMaterials(), alloy, x);
    for (double T : {4.0, 77.0, 300.0, 600.0}) {
      EXPECT_NEAR(BandGap(at, T), BandGap(gaas, T) + 1.247 * x, 1e-12) << x << ", " << T;
    }
    EXPECT_NEAR(at.me, 0.067 + 0.083 * x, 1e-12);
  }
}

// An alloy offered only where its form holds refuses a larger x, naming its limit.
TEST(Alloys, AreRefusedPastWhereTheirFormHoldsNamingTheLimit) {
  struct Case {
    const char* alloy;
    double x;
    const char* limit;
  };
  for (const Case& c : {Case{"AlGaAs", 0.6, "0.45"}, Case{"SiGe", 0.9, "0.85"}}) {
    SCOPED_TRACE(c.alloy);
    try {
      AlloyAt(BuiltInMaterials(), *FindAlloy(BuiltInMaterials(), c.alloy), c.x);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidModel& error) {
      EXPECT_NE(std::string(error.what()).find(c.limit), std::string::npos) << error.what();
    }
  }
}

// Si_(1-x) Ge_x where its lowest valleys are silicon's Δ valleys (x up to 0.85): Si's gap less
// 0.43 x - 0.206 x^2 at every temperature, on Si's bands, whose product Nc Nv is that of
// silicon's measured intrinsic density, so that ni moves with the gap alone.
TEST(Alloys, SiGeIsSiliconsBandsWithWeberAndAlonsosGap) {
  const Alloy& alloy = *FindAlloy(BuiltInMaterials(), "SiGe");
  const Material& si = *FindMaterial("Si");
  for (double x : {0.0, 0.3, 0.85}) {
    const Material at = AlloyAt(BuiltInMaterials(), alloy, x);
    for (double T : {4.0, 77.0, 300.0, 600.0}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(T));
      EXPECT_NEAR(BandGap(at, T), BandGap(si, T) - 0.43 * x + 0.206 * x * x, 1e-12);
      const double C = DefaultStatesPrefactor(si);
      EXPECT_NEAR(LogConductionStates(at, C, T) + LogValenceStates(at, C, T),
                  LogConductionStates(si, C, T) + LogValenceStates(si, C, T), 1e-12);
      // The transverse mass follows the alloy's own gap, as silicon's follows its: 2 % apart at
      // x = 0.85 and 600 K.
      EXPECT_NEAR(ElectronMass(at, T) / ElectronMass(si, T), 1, 0.025);
    }
  }
}

// End members whose forms differ (Si's Pässler gap and masses that follow temperature, Ge's
// Varshni gap and constant masses) are refused, naming both; so is a band donor that is unknown.
TEST(Alloys, MembersOfDifferentFormsOrUnknownBandsAreRefused) {
  const auto refusal = [](Alloy alloy) {
    try {
      AlloyAt(BuiltInMaterials(), alloy, 0.5);
    } catch (const EInvalidModel& error) {
      return std::string(error.what());
    }
    return std::string("accepted");
  };
  Alloy alloy = *FindAlloy(BuiltInMaterials(), "SiGe");
  alloy.x1Bands.clear();
  alloy.x1Figures.clear();
  EXPECT_NE(refusal(alloy).find("Ge"), std::string::npos) << refusal(alloy);
  EXPECT_NE(refusal(alloy).find("Si"), std::string::npos) << refusal(alloy);
  alloy.x1Bands = "Si-nowhere";
  EXPECT_NE(refusal(alloy).find("Si-nowhere"), std::string::npos) << refusal(alloy);
}

// A temporary folder, removed with what it holds.
struct Folder {
  std::filesystem::path path;
  Folder()
      : path(std::filesystem::temp_directory_path() / ("materials-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
  }
};

std::string RefusalOf(const std::string& text) {
  try {
    ReadMaterialFile(text, "mine.toml");
  } catch (const EInvalidModel& refusal) {
    return refusal.what();
  }
  return "accepted";
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(MaterialFile, AFaultNamesItsLineAndField) {
  const std::string head = "[[materials]]\nname = \"mine\"\n";
  struct Case {
    std::string text;
    std::string where;  // the file, line and field the message names
  };
  const Case cases[] = {
      {head + "Eg0 = \"1.1\"\nme = 1\nmh = 1\n", "mine.toml, line 3 (Eg0)"},
      {head + "me = 1\nmh = 1\n", "mine.toml, line 1 (Eg0)"},
      {head + "Eg0 = 1.1\nme = -1\nmh = 1\n", "mine.toml, line 4 (me)"},
      {head + "Eg0 = 1.1\nme = 1\nmh = 1\nmass = 2\n", "mine.toml, line 6 (mass)"},
      {head + "Eg0 = 1.1\nme = 1\nvalleys = 6\nmt = 1\nml = 1\nmh = 1\n", "(me/valleys)"},
      {head + "Eg0 = 1.1\nNc300 = 1e19\nme = 1\n", "(Nv300)"},
      {head + "Eg0 = 1.1\ngap = \"bose\"\nme = 1\nmh = 1\n", "line 4 (gap)"},
      {head + "Eg0 = 1.1\nme = 1\nmh_numerator = [1, \"a\"]\nmh_denominator = [1]\n",
       "line 5 (mh_numerator)"},
      {head +
           "Eg0 = 1.1\nalpha = 3e-4\ngap = \"passler-dispersion\"\nTheta = 400\nme = 1\nmh = 1\n",
       "line 1 (Delta)"},
      {head + "Eg0 = 1.1\nalpha = 3e-4\ngap = \"passler-dispersion\"\nTheta = 400\nDelta = -0.1\n"
              "me = 1\nmh = 1\n",
       "line 7 (Delta)"},
      {head + "Eg0 = 1.1\nme = 1\nmh = 1\nni_prefactor = 1e15\nni_exponent = 1.7\n",
       "(mh/ni_prefactor)"},
      {head + "Eg0 = 1.1\nme = 1\nni_prefactor = 1e15\n", "line 1 (ni_exponent)"},
      {head + "Eg0 = 1.1\nme = 1\nni_prefactor = 0\nni_exponent = 1.7\n", "line 5 (ni_prefactor)"},
      {head + "Eg0 = 1.1\nme = 1\nmh = 1\nmobility_electrons = 3\n", "line 6 (mobility_electrons)"},
      {head + "Eg0 = 1.1\nme = 1\nmh = 1\nmobility_holes = { mu300 = -1 }\n",
       "line 6 (mobility_holes.mu300)"},
      {head + "Eg0 = 1.1\nme = 1\nmh = 1\nmobility_holes = { k = 1.5 }\n", "(mobility_holes)"},
      {head + "Eg0 = 1.1\nme = 1\nmh = 1\nmobility_holes = { mu300 = 400, speed = 2 }\n",
       "line 6 (mobility_holes.speed)"},
      {"[[materials]]\nname = \"custom\"\nEg0 = 1\nme = 1\nmh = 1\n", "line 2 (name)"},
      {head + "Eg0 = 1\nme = 1\nmh = 1\n" + head + "Eg0 = 2\nme = 1\nmh = 1\n", "line 7 (name)"},
      {"[[materials]]\nname = \"mine\nEg0 = 1\n", "line 2 (TOML)"},
      {"materials = 3\n", "line 1 (materials)"},
      {"[[alloys]]\nname = \"a\"\nx0 = \"Si\"\nx1 = \"Ge\"\nbowing = { gap = 1 }\n",
       "line 5 (bowing.gap)"},
      {"[[alloys]]\nname = \"a\"\nx0 = \"Si\"\nx1 = \"Ge\"\nx1_figures = { me = \"a\" }\n",
       "line 5 (x1_figures.me)"},
      {"[[alloys]]\nname = \"a\"\nx0 = \"Si\"\nx1 = \"Ge\"\nx_max = 1.5\n", "line 5 (x_max)"},
      {"[[alloys]]\nname = \"a\"\nx0 = \"Si\"\nx1 = \"Ge\"\nx1_bands = 3\n", "line 5 (x1_bands)"},
      // A continued line going on with a letter beyond ASCII, which the TOML reader cannot take.
      {head + "Eg0 = 1\nme = 1\nmh = 1\nsource = \"\"\"after \\\n  Γ valley\"\"\"\n",
       "line 7 (TOML)"},
      {head + "Eg0 = 1\nme = 1\nmh = 1\nsource = \"\"\"after \\\n\n  \n  é\"\"\"\n",
       "line 9 (TOML)"},
      // Such letters outside strings and comments, which it cannot take either: after a value,
      // as a digit, after a string of several lines.
      {head + "Eg0 = 1.1ΐ\nme = 1\nmh = 1\n", "line 3 (TOML)"},
      {head + "Eg0 = １.1\nme = 1\nmh = 1\n", "line 3 (TOML)"},
      {"[[alloys]]\nname = \"s\"\nx0 = +GaAs\"ΐ\"\n", "line 3 (TOML)"},  // no string begins there
      {head + "Eg0 = 0{'ΐ'}\nme = 1\nmh = 1\n", "line 3 (TOML)"},        // a faulty value, read on
      {head + "Eg0 = 1\nme = 1\nmh = 1\nsource = \"\"\"an escape \\é\"\"\"\n", "line 6 (TOML)"},
      {head + "Eg0 = 1\nme = 1\nsource = '''α\n\"β''' ガ\nmh = 1\n", "line 6 (TOML)"},
      // Nesting the reader would follow by recursion until the stack runs out, and a header
      // that fails the reader's own assertion, are refused before it sees them.
      {Repeated("a.", 150000) + "a = 1\n", "line 1 (TOML)"},
      {head + "[" + Repeated("a.", 500000) + "a]\n", "line 3 (TOML)"},
      {head + "Eg0 = " + Repeated("[", 100000) + "\n", "line 3 (TOML)"},
      {head + "Eg0 = " + Repeated("{a = ", 100000) + "\n", "line 3 (TOML)"},
      {head + "Eg0 = [\n" + Repeated("{a = [", 20) + "\n", "line 4 (TOML)"},
      {"[[[[a", "line 1 (TOML)"},
      {"[[ [a]]", "line 1 (TOML)"},
      {head + "[[\x01\nname = 1\n", "line 3 (TOML)"},
      {"[ =]\n", "line 1 (TOML)"},
      {head + "Eg0 = 1979-05-27T\x01\n", "line 3 (TOML)"},
      {head + "me = 1\nEg0 = 07:3\n", "line 4 (TOML)"},
      {head + "Eg0 = 968-----x= 0 \n", "line 3 (TOML)"},
      {head + "Eg0 = 1.5e-5\nme = 1\nmh = 1\nalpha = -1.5e-5\n", "accepted"},
      {head + "mh_numerator = [[1,\n }]\n", "line 4 (TOML)"},
      {head + "Eg0 = {[a] = 1}\n", "line 3 (TOML)"},
      // Nesting a materials file uses is read as ever.
      {"[[alloys]]\nname = \"a\"\nx0 = \"Si\"\nx1 = \"Ge\"\n[alloys.bowing]\nEg0 = 0.2\n"
       "[[alloys]]\nname = \"b\"\nx0 = \"Si\"\nx1 = \"Ge\"\nbowing.Eg0 = 0.2\n"
       "x1_figures = { me = 0.3 }\n",
       "accepted"},
      // Inside strings and comments they are welcome, and so is a byte-order mark.
      {"\xEF\xBB\xBF# Γ 谷 \"\n" + head +
           "Eg0 = 1 # ΐ\nme = 1\nmh = 1\nsource = 'é \"'\n"
           "[[materials]]\nname = \"歪み\\\"\"\nEg0 = 1\nme = 1\nmh = 1\nsource = "
           "\"\"\"ä\n'''\"\"\"\n",
       "accepted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetLanguage(Language::English);
    const std::string refusal = RefusalOf(c.text);
    SetLanguage(Language::Japanese);
    EXPECT_NE(refusal.find(c.where), std::string::npos) << refusal;
  }
}

TEST(MaterialFile, UserMaterialsJoinAndReplaceAndABadFolderFileIsSkipped) {
  const Folder folder;
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string previous = saved != nullptr ? saved : "";
  ::setenv("XDG_CONFIG_HOME", folder.path.c_str(), 1);
  folder.Write("carrier/materials/a.toml",
               "[[materials]]\nname = \"Ge\"\nEg0 = 0.7\nme = 0.5\nmh = 0.3\n");
  folder.Write("carrier/materials/b.toml", "[[materials]]\nname = \"broken\"\nEg0 = x\n");
  const std::string given =
      folder.Write("given.toml", "[[materials]]\nname = \"strained\"\nEg0 = 1.0\nme = 1\nmh = 1\n");
  const MaterialCatalog catalog = LoadMaterialCatalog({given});
  if (saved != nullptr) {
    ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(FindMaterial(catalog, "Ge")->Eg0, 0.7);  // the user's replaces the preset
  EXPECT_FALSE(FindMaterial(catalog, "Ge")->builtIn);
  EXPECT_EQ(FindMaterial(catalog, "strained")->file, given);
  EXPECT_EQ(FindMaterial(catalog, "broken"), nullptr);
  ASSERT_EQ(catalog.skipped.size(), 1u);
  EXPECT_NE(catalog.skipped[0].find("b.toml"), std::string::npos);
  EXPECT_NE(catalog.skipped[0].find("3"), std::string::npos);
  // Replacing a preset is told, with the alloys it changes; a material of a new name is not.
  ASSERT_EQ(catalog.replacedPresets.size(), 1u);
  for (const char* named : {"a.toml", "Ge", "SiGe"}) {
    EXPECT_NE(catalog.replacedPresets[0].find(named), std::string::npos)
        << catalog.replacedPresets[0];
  }
  EXPECT_EQ(catalog.Notices().size(), 2u);
  // A file given by name is refused whole.
  EXPECT_THROW(LoadMaterialCatalog({folder.Write("bad.toml", "[[materials]]\nname = 1\n")}),
               EInvalidModel);
}

// The mobilities a material gives, with their source: GaAs's of Sotoodeh et al. (9400 cm2/Vs
// falling to about 4500 at 1e17 cm^-3), Ge's lattice parts alone; Si gives none of its own.
TEST(MaterialFile, MaterialsGiveTheirMobilities) {
  const Material& gaas = *FindMaterial("GaAs");
  ASSERT_TRUE(gaas.electronMobility && gaas.holeMobility);
  EXPECT_DOUBLE_EQ(CaugheyThomasMobility(*gaas.electronMobility, 300, 0), 9400);
  const double doped = CaugheyThomasMobility(*gaas.electronMobility, 300, 1e17);
  EXPECT_GT(doped, 4000);
  EXPECT_LT(doped, 5000);
  EXPECT_NE(gaas.mobilitySource.find("Sotoodeh"), std::string::npos);
  const Material& ge = *FindMaterial("Ge");
  ASSERT_TRUE(ge.electronMobility);
  EXPECT_DOUBLE_EQ(CaugheyThomasMobility(*ge.holeMobility, 150, 1e17), 1776 * std::pow(0.5, -2.33));
  EXPECT_FALSE(FindMaterial("Si")->electronMobility);
}

TEST(MaterialFile, WrittenMaterialsReadBackDigitForDigit) {
  Material byMasses;
  byMasses.name = "歪み \"Si\" \\ 1";
  byMasses.Eg0 = 1.1695000000000001;
  byMasses.alpha = 4.73e-4;
  byMasses.beta = 636;
  byMasses.me = 0.1 + 0.2;
  byMasses.mh = 1e-300;
  byMasses.source = "line one\nline two";
  Material byStates;
  byStates.name = "by states";
  byStates.Eg0 = 3;
  byStates.Nc300 = 2.8e19;
  byStates.Nv300 = 1.04e19;
  const MaterialFile read = ReadMaterialFile(
      MaterialFileText({byMasses, byStates}, "two materials\nfor a test"), "written.toml");
  ASSERT_EQ(read.materials.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const Material& original = i == 0 ? byMasses : byStates;
    const Material& back = read.materials[i];
    EXPECT_EQ(back.name, original.name);
    EXPECT_EQ(back.source, original.source);
    for (const auto& [a, b] : {std::pair{back.Eg0, original.Eg0},
                               {back.alpha, original.alpha},
                               {back.beta, original.beta},
                               {back.me, original.me},
                               {back.mh, original.mh},
                               {back.Nc300, original.Nc300},
                               {back.Nv300, original.Nv300}}) {
      EXPECT_EQ(a, b);
    }
  }
}

TEST(MaterialTexts, AnAlloyTakesItsCompositionAndNothingElseDoes) {
  InputTexts inputs = StartUpInputTexts();
  ModelTexts texts;
  texts.material = "InGaAs";
  EXPECT_THROW(ReadCarrierModel(inputs, texts, "."), EInvalidModel);  // no x
  texts.composition = "0.25";
  const CarrierModel model = ReadCarrierModel(inputs, texts, ".");
  EXPECT_EQ(model.material.composition, 0.25);
  EXPECT_EQ(model.material.Eg0, 0.75 * 1.519 + 0.25 * 0.415 - 0.477 * 0.25 * 0.75);
  texts.material = "Ge";
  EXPECT_THROW(ReadCarrierModel(inputs, texts, "."), EInvalidModel);  // x for a material
}

}  // namespace
