#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transport/conduction.h"

// The Hall coefficient of electrons and holes together, and what it needs.

// A figure of the Hall measurement against temperature, the mobility ratio b = mu_n / mu_p or the
// Hall factor r_H:
//   "B"           a constant;
//   "lin:B0:B1"   B0 + B1 T / K;
//   "pow:B300:K"  B300 (T / 300 K)^K.
// b0 is the leading coefficient (B, B0 or B300), the one a fit can free ("b", "rH").
struct TemperatureLaw {
  enum class Form { Constant, Linear, Power };
  Form form = Form::Constant;
  double b0 = 1;
  double b1 = 0;  // B1 [1/K] or the exponent K
  double At(double T) const;
};

// Reads the text of --mobility-ratio with the separator in force; throws EInvalidModel naming
// the text for another form, a number that cannot be read, or a ratio that is not positive at
// 300 K.
TemperatureLaw ReadMobilityRatio(const std::string& text, std::string_view separator);
// Reads the text of --hall-factor the same way; "3pi/8" (acoustic-phonon scattering, 1.178) and
// "315pi/512" (ionized-impurity scattering, 1.933) name the scattering limits.
TemperatureLaw ReadHallFactor(const std::string& text, std::string_view separator);

// The electrons' and the holes' mobilities as power laws mu300 (T / 300 K)^-k [cm^2/Vs], which a
// fit of the conductivity beside the Hall coefficient takes (their ratio then is b).
struct PowerLawMobilities {
  double muN300 = 1000, kN = 1.5;
  double muP300 = 400, kP = 1.5;
  double ElectronsAt(double T) const;
  double HolesAt(double T) const;
};

// What turns a model's n and p into what a Hall measurement gives: the mobility ratio b (for Hall
// coefficients) and the Hall factor r_H (Hall densities are n / r_H and p / r_H); and the
// mobilities, which give b and the conductivity where the data have it too.
struct HallSettings {
  TemperatureLaw mobilityRatio;
  TemperatureLaw hallFactor;
  PowerLawMobilities mobilities;
};

// What is wrong with the settings, or "": a Hall factor that is not positive and finite.
std::string HallSettingsProblem(const HallSettings& hall);

// R_H at temperature T [K] with these settings.
double HallCoefficientAt(double n, double p, double T, const HallSettings& hall,
                         double elementaryCharge);

// The sample a Hall voltage is measured on: R_H = V_H d / (I B); and its resistivity from the
// voltage over a bar's length L at its width w, rho = V w d / (I L), or from van der Pauw's
// resistances with d. 0: not given.
struct HallGeometry {
  double current = 0;    // A
  double field = 0;      // T
  double thickness = 0;  // m
  double length = 0;     // m
  double width = 0;      // m
};

// A measured quantity with its unit: a number, optionally followed (with or without a space) by
// one of the units, each with its factor to SI; a bare number is SI. Throws EInvalidModel naming
// `option` for a text that is not one, a unit of another kind, or a value that is not positive
// and finite.
//   current:   A, mA, uA, µA        field: T, mT        thickness: m, cm, mm, um, µm
enum class GeometryQuantity { Current, Field, Thickness };
double ReadGeometryQuantity(const std::string& text, GeometryQuantity quantity,
                            const std::string& option, std::string_view separator);
