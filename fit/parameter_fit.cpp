#include "fit/parameter_fit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "base/exceptions.h"
#include "carrier/model_parameter.h"
#include "carrier/model_sweep.h"
#include "carrier/physical_constants.h"
#include "carrier/row_transport.h"
#include "fit/fit_messages.h"
#include "fit/fit_quality.h"
#include "fit/hall.h"
#include "number_texts/number_format.h"

namespace {

constexpr int kMostIterations = 200;
constexpr double kStepTolerance = 1e-10;
constexpr double kGradientTolerance = 1e-10;
// A residual for a step where the model cannot be solved: large, so that the step is refused.
constexpr double kUnsolvableResidual = 1e6;
// Not determined: a concentration whose ln N has a standard error above 1 (a factor e), an
// energy whose standard error passes its value.
constexpr double kMostLogConcentrationError = 1;
// Beyond the density of atoms in a solid (some 5e22 cm^-3) no dopant concentration can go.
constexpr double kMostConcentration = 1e23;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What the fit moves: the model, the mobility ratio and the Hall factor.
struct FitState {
  CarrierModel model;
  HallSettings hall;
};

// A parameter beside the model's inputs, described once: its name and unit, whether it is fitted
// as it is (an energy in eV, an exponent) or in ln, which data have it (any, Hall coefficients,
// or Hall coefficients with the conductivity), whether moving it moves the material's bands,
// whether it may take any sign, and where its value lives in what the fit moves.
enum class ParameterData { Any, Hall, Joint };
struct ExtraParameter {
  std::string_view name, unit;
  bool linear;
  ParameterData data;
  bool movesBands, anySign;
  double (*value)(const FitState& state);
  void (*set)(FitState& state, double value);
};
constexpr ExtraParameter kExtraParameters[] = {
    // The material's gap at 0 K: a named material (a preset, an alloy, one of a materials file)
    // keeps its name and every other figure, reported with the gap it was given.
    {"Eg0", "eV", true, ParameterData::Any, true, false,
     [](const FitState& s) { return s.model.material.Eg0; },
     [](FitState& s, double v) {
       Material& material = s.model.material;
       material.Eg0 = v;
       material.gapGiven = material.builtIn || !material.file.empty();
     }},
    // The Hall factor r_H.
    {"rH", "", false, ParameterData::Any, false, false,
     [](const FitState& s) { return s.hall.hallFactor.b0; },
     [](FitState& s, double v) { s.hall.hallFactor.b0 = v; }},
    // The mobility ratio's leading coefficient b (B, B0 or B300).
    {"b", "", false, ParameterData::Hall, false, false,
     [](const FitState& s) { return s.hall.mobilityRatio.b0; },
     [](FitState& s, double v) { s.hall.mobilityRatio.b0 = v; }},
    // The mobilities' power laws, fitted with the conductivity.
    {"mu_n300", "cm2/Vs", false, ParameterData::Joint, false, false,
     [](const FitState& s) { return s.hall.mobilities.muN300; },
     [](FitState& s, double v) { s.hall.mobilities.muN300 = v; }},
    {"k_n", "", true, ParameterData::Joint, false, true,
     [](const FitState& s) { return s.hall.mobilities.kN; },
     [](FitState& s, double v) { s.hall.mobilities.kN = v; }},
    {"mu_p300", "cm2/Vs", false, ParameterData::Joint, false, false,
     [](const FitState& s) { return s.hall.mobilities.muP300; },
     [](FitState& s, double v) { s.hall.mobilities.muP300 = v; }},
    {"k_p", "", true, ParameterData::Joint, false, true,
     [](const FitState& s) { return s.hall.mobilities.kP; },
     [](FitState& s, double v) { s.hall.mobilities.kP = v; }},
};

const ExtraParameter* FindExtra(std::string_view name) {
  for (const ExtraParameter& extra : kExtraParameters) {
    if (extra.name == name) return &extra;
  }
  return nullptr;
}

// A free parameter: an input of the model (energies fitted in meV, concentrations in ln N), or
// one of the extra parameters.
struct ParameterRef : ModelParameter {
  const ExtraParameter* extra = nullptr;
};

double ValueOf(const FitState& state, const ParameterRef& ref) {
  return ref.extra != nullptr ? ref.extra->value(state) : ParameterValue(state.model, ref);
}

// The parameter in the fit's own coordinates: meV or eV, or ln.
double Internal(const FitState& state, const ParameterRef& ref) {
  const double value = ValueOf(state, ref);
  return ref.energy ? value : std::log(value);
}

void SetInternal(FitState& state, const ParameterRef& ref, double internal) {
  const double value = ref.energy ? internal : std::exp(internal);
  if (ref.extra != nullptr) {
    ref.extra->set(state, value);
  } else {
    SetParameterValue(state.model, ref, value);
  }
}

std::vector<ParameterRef> References(const FitRequest& request) {
  if (const std::string problem = FitParametersProblem(request.model, request.parameters);
      !problem.empty()) {
    throw EInvalidModel(problem);
  }
  std::vector<ParameterRef> refs;
  for (const std::string& name : request.parameters) {
    ParameterRef ref;
    if (const ExtraParameter* extra = FindExtra(name)) {
      if (extra->data == ParameterData::Hall && !request.data.Hall()) {
        throw EInvalidModel(Say(kMobilityRatioUse));
      }
      if (extra->data == ParameterData::Hall && request.data.Joint()) {
        throw EInvalidModel(Say(kRatioFromMobilities));
      }
      if (extra->data == ParameterData::Joint && !request.data.Joint()) {
        throw EInvalidModel(Say(kMobilitiesUse, {name}));
      }
      if (extra->data == ParameterData::Joint && request.model.mobility != MobilityModel::None) {
        throw EInvalidModel(Say(kMobilitiesFromModel, {name}));
      }
      ref.name = name;
      ref.energy = extra->linear;
      ref.extra = extra;
    } else {
      static_cast<ModelParameter&>(ref) = *FindModelParameter(name);
    }
    refs.push_back(ref);
  }
  return refs;
}

// The model's value as measured at each of the data's temperatures (the density divided by
// r_H, or the Hall coefficient), with its n and p, and its conductivity [S/cm] where the data have
// one; throws EInvalidModel where the model cannot be solved.
struct ModelValues {
  std::vector<double> value, n, p, conductivity;
};
// The values at the temperatures [first, last) of the data, `bands` (empty, or the material at
// all of the data's temperatures) the same.
ModelValues ValuesAtPoints(const FitState& state, const MeasuredData& data,
                           std::span<const BandEdgesAt> bands, std::size_t first,
                           std::size_t last) {
  CarrierModel atData = state.model;
  atData.grid = ListGrid(std::vector<double>(data.T.begin() + static_cast<std::ptrdiff_t>(first),
                                             data.T.begin() + static_cast<std::ptrdiff_t>(last)));
  const double charge = ConstantsOf(state.model.constants).elementaryCharge;
  ModelValues values;
  values.value.reserve(last - first);
  const bool joint = data.Joint();
  const PowerLawMobilities& mobilities = state.hall.mobilities;
  const ModelRowSink sink = [&](const ModelRow& row) {
    const double hallFactor = state.hall.hallFactor.At(row.T);
    if (!(hallFactor > 0)) {
      throw EInvalidModel(
          Say(kHallFactorNotPositiveAt, {ShortestText(row.T), ShortestText(hallFactor)}));
    }
    if (joint) {
      // The mobilities give the ratio and the conductivity: the model's mobility model where it
      // names one, else the fit's power laws.
      const bool own = state.model.mobility != MobilityModel::None;
      const CarrierMobilities modelled =
          own ? ModelMobilities(state.model, row) : CarrierMobilities{};
      const double muN = own ? modelled.electrons : mobilities.ElectronsAt(row.T);
      const double muP = own ? modelled.holes : mobilities.HolesAt(row.T);
      values.value.push_back(HallCoefficient(row.n, row.p, muN / muP, hallFactor, charge));
      values.conductivity.push_back(Conductivity(row.n, row.p, muN, muP, charge));
    } else if (data.Hall()) {
      // A ratio that falls to 0 or below inside the data (lin:B0:B1 with B1 < 0) has no meaning.
      const double b = state.hall.mobilityRatio.At(row.T);
      if (!(b > 0)) {
        throw EInvalidModel(
            Say(kMobilityRatioNotPositiveAt, {ShortestText(row.T), ShortestText(b)}));
      }
      values.value.push_back(HallCoefficient(row.n, row.p, b, hallFactor, charge));
    } else {
      values.value.push_back((data.carrier == MeasuredCarrier::Electrons ? row.n : row.p) /
                             hallFactor);
    }
    values.n.push_back(row.n);
    values.p.push_back(row.p);
  };
  if (bands.empty()) {
    RunGeneralModelSweep(atData, sink);
  } else {
    RunDensitySweep(atData, bands.subspan(first, last - first), sink);
  }
  return values;
}

// From this many points on, a fit's evaluations solve the two halves of the data side by side;
// the halves are fixed by the count alone, so that every machine gives the same numbers.
constexpr std::size_t kPointsInTwoHalves = 20000;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kSideBySide = false;  // a WebAssembly build without threads: one after the other
#else
constexpr bool kSideBySide = true;
#endif

// `bands`: the material at the data's temperatures, formed once for a fit that keeps it; none
// forms it at each call.
ModelValues ValuesAtData(const FitState& state, const MeasuredData& data,
                         std::span<const BandEdgesAt> bands = {}) {
  const std::size_t n = data.T.size();
  if (!kSideBySide || bands.empty() || n < kPointsInTwoHalves)
    return ValuesAtPoints(state, data, bands, 0, n);
  std::future<ModelValues> second =
      std::async(std::launch::async, [&] { return ValuesAtPoints(state, data, bands, n / 2, n); });
  ModelValues values;
  try {
    values = ValuesAtPoints(state, data, bands, 0, n / 2);
  } catch (...) {
    second.wait();  // nothing outlives what it reads
    throw;
  }
  ModelValues rest = second.get();
  for (auto [whole, part] :
       {std::pair{&values.value, &rest.value}, std::pair{&values.n, &rest.n},
        std::pair{&values.p, &rest.p}, std::pair{&values.conductivity, &rest.conductivity}}) {
    whole->insert(whole->end(), part->begin(), part->end());
  }
  return values;
}

// The weighted residual of a point: of ln density, or of the Hall coefficient itself, divided
// by its standard uncertainty. Without one, every point counts relatively, as a density's
// logarithm does: a Hall coefficient spans decades, and absolute residuals would leave all but
// its largest values out of the fit.
double Residual(const MeasuredData& data, std::size_t i, double model) {
  const double measured = data.density[i];
  if (data.Hall()) {
    const double sigma = !data.sigmaAbsolute.empty() ? data.sigmaAbsolute[i]
                         : !data.sigma.empty()       ? data.sigma[i] * std::abs(measured)
                                                     : std::abs(measured);
    return (model - measured) / sigma;
  }
  const double sigma = !data.sigmaAbsolute.empty() ? data.sigmaAbsolute[i] / measured
                       : !data.sigma.empty()       ? data.sigma[i]
                                                   : 1.0;
  return (std::log(model) - std::log(measured)) / sigma;
}

// How many residuals the data give: one a point, two with the conductivity.
std::size_t ResidualCount(const MeasuredData& data) {
  return data.T.size() + (data.Joint() ? data.conductivity.size() : 0);
}

// The weighted residual of a point's conductivity, of its logarithm: by rho_rel, else by the Hall
// coefficient's sigma_rel, else equal.
double ConductivityResidual(const MeasuredData& data, std::size_t i, double model) {
  const double sigma = !data.conductivitySigma.empty() ? data.conductivitySigma[i]
                       : !data.sigma.empty()           ? data.sigma[i]
                                                       : 1.0;
  return (std::log(model) - std::log(data.conductivity[i])) / sigma;
}

// Every residual of the model's values: the points', then their conductivities'.
void PutResiduals(const MeasuredData& data, const ModelValues& values, double* residuals) {
  const std::size_t n = data.T.size();
  for (std::size_t i = 0; i < n; ++i) residuals[i] = Residual(data, i, values.value[i]);
  if (!data.Joint()) return;
  for (std::size_t i = 0; i < n; ++i) {
    residuals[n + i] = ConductivityResidual(data, i, values.conductivity[i]);
  }
}

// Whether no uncertainty was given: the errors are then scaled by the scatter.
bool Unweighted(const MeasuredData& data) {
  return data.sigma.empty() && data.sigmaAbsolute.empty() && data.conductivitySigma.empty();
}

struct FitContext {
  const FitRequest* request;
  const std::vector<ParameterRef>* refs;
  FitState state;
  bool stopped = false;
  std::exception_ptr failure;      // thrown while the model was evaluated, thrown again after GSL
  std::vector<BandEdgesAt> bands;  // the material at the data's temperatures, when it is kept
};

// Called from GSL's C code: nothing may unwind through it. The model's own errors make the step
// unsolvable; any other exception stops the fit and is thrown again once GSL has returned.
int Residuals(const gsl_vector* x, void* context, gsl_vector* f) noexcept {
  auto& fit = *static_cast<FitContext*>(context);
  try {
    if (fit.request->keepGoing && !fit.request->keepGoing()) {
      fit.stopped = true;
      return GSL_EBADFUNC;
    }
    const MeasuredData& data = fit.request->data;
    for (std::size_t k = 0; k < fit.refs->size(); ++k) {
      SetInternal(fit.state, (*fit.refs)[k], gsl_vector_get(x, k));
    }
    try {
      std::vector<double> residuals(ResidualCount(data));
      PutResiduals(data, ValuesAtData(fit.state, data, fit.bands), residuals.data());
      for (std::size_t i = 0; i < residuals.size(); ++i) {
        gsl_vector_set(f, i, std::isfinite(residuals[i]) ? residuals[i] : kUnsolvableResidual);
      }
    } catch (const Exception&) {
      gsl_vector_set_all(f, kUnsolvableResidual);
    }
    return GSL_SUCCESS;
  } catch (...) {
    fit.failure = std::current_exception();
    return GSL_EBADFUNC;
  }
}

struct WorkspaceDeleter {
  void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
struct VectorDeleter {
  void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};
struct MatrixDeleter {
  void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};

// A parameter of the report, named, with its unit and pattern; its figures are filled in later.
FitParameter NamedParameter(const ParameterRef& ref) {
  FitParameter parameter;
  parameter.name = ref.name;
  parameter.unit = ref.extra != nullptr ? std::string(ref.extra->unit) : ref.Unit();
  parameter.pattern = ref.extra != nullptr ? NumberPattern::FiveDecimals : ref.Pattern();
  return parameter;
}

// The first parameter whose value lies outside what it can physically be: an ionization energy
// below 0 or beyond the gap at 0 K, a concentration above kMostConcentration.
std::optional<std::size_t> OutsideItsRange(const FitState& state,
                                           const std::vector<ParameterRef>& refs) {
  for (std::size_t k = 0; k < refs.size(); ++k) {
    const double value = ValueOf(state, refs[k]);
    const bool inside = refs[k].extra != nullptr
                            ? std::isfinite(value) && (value > 0 || refs[k].extra->anySign)
                        : refs[k].energy ? value >= 0 && value <= 1000 * state.model.material.Eg0
                                         : value <= kMostConcentration;
    if (!inside) return k;
  }
  return std::nullopt;
}

// Why the data do not determine a parameter, in a sentence.
std::string NotDeterminedNote(const FitRequest& request, const ParameterRef& ref, double value) {
  const MeasuredData& data = request.data;
  if (ref.extra != nullptr || data.Hall()) return Say(kNotDeterminedError, {ref.name});
  const bool compensating =
      (ref.kind == SpeciesKind::Acceptor) == (data.carrier == MeasuredCarrier::Electrons);
  const double lowest = *std::min_element(data.density.begin(), data.density.end());
  if (!ref.energy && compensating && lowest > 10 * value) {
    return Say(kNotDeterminedCompensating,
               {ref.name, data.carrier == MeasuredCarrier::Electrons ? "n" : "p"});
  }
  return Say(kNotDeterminedError, {ref.name});
}

// How a run ended, from GSL's status and `info` and from the model where it ended; `values` gets
// the model's values at the data there (the report's rows) where it can be solved.
FitStatus StatusAtEnd(const FitRequest& request, const std::vector<ParameterRef>& refs,
                      const FitState& reached, const FitContext& context, int status, int info,
                      FitResult& result, ModelValues& values) {
  // GSL's driver ends with GSL_EMAXITER and `info` GSL_ENOPROG when its very first iteration finds
  // no step that lowers chi2: the start is already the minimum (to the rounding of the model's
  // numbers), a fit started at its own optimum. Data the model meets exactly leave no step either.
  const bool atStart = status == GSL_EMAXITER && info == GSL_ENOPROG;
  const bool exact = result.chi2 <= 1e-24 * static_cast<double>(ResidualCount(request.data));
  if (context.stopped) return FitStatus::Stopped;
  // Whether the model can be solved where the fit ended, asked of the model itself: a large
  // residual may as well come from a small sigma.
  bool solvable = std::isfinite(result.chi2);
  try {
    values = ValuesAtData(reached, request.data);
    for (double value : values.value) {
      solvable = solvable && std::isfinite(request.data.Hall() ? value : std::log(value));
    }
    for (double value : values.conductivity) solvable = solvable && std::isfinite(std::log(value));
  } catch (const Exception&) {
    solvable = false;
  }
  if (!solvable) return FitStatus::Unsolvable;
  if (const std::optional<std::size_t> outside = OutsideItsRange(reached, refs)) {
    result.outsideParameter = refs[*outside].name;
    return FitStatus::OutOfRange;
  }
  if (status == GSL_SUCCESS || atStart || exact) return FitStatus::Converged;
  return status == GSL_EMAXITER ? FitStatus::TooManyIterations : FitStatus::NoProgress;
}

// The parameters of a converged run with their standard errors and correlations, from the
// Jacobian where it ended (`fitted`, in the fit's coordinates).
void PutParameterErrors(const FitRequest& request, const std::vector<ParameterRef>& refs,
                        gsl_multifit_nlinear_workspace* workspace, const gsl_vector* fitted,
                        FitResult& result) {
  const std::size_t n = ResidualCount(request.data), p = refs.size();
  const std::unique_ptr<gsl_matrix, MatrixDeleter> covariance(gsl_matrix_alloc(p, p));
  // A direction the data leave (nearly) free is dropped from the covariance, its variance set to
  // 0; its parameter's real variance is read from the covariance that drops nothing, and is
  // infinite where the data do not move the model at all.
  const std::unique_ptr<gsl_matrix, MatrixDeleter> undropped(gsl_matrix_alloc(p, p));
  if (!covariance || !undropped) throw EOutOfMemory(Say(kNoFitWorkspace));
  const gsl_matrix* jacobian = gsl_multifit_nlinear_jac(workspace);
  gsl_multifit_nlinear_covar(jacobian, 1e-12, covariance.get());
  gsl_multifit_nlinear_covar(jacobian, 0, undropped.get());
  const bool unweighted = Unweighted(request.data);
  const double scale = unweighted && n > p ? result.chi2 / static_cast<double>(n - p) : 1.0;
  result.correlation.assign(p, std::vector<double>(p, 0));
  for (std::size_t k = 0; k < p; ++k) {
    const ParameterRef& ref = refs[k];
    double variance = scale * gsl_matrix_get(covariance.get(), k, k);
    const bool dropped = !(variance > 0);
    if (dropped) {
      const double free = scale * gsl_matrix_get(undropped.get(), k, k);
      variance = free > 0 && std::isfinite(free) ? free : kInfinity;
    }
    const double internalError = std::sqrt(variance);
    const double internal = gsl_vector_get(fitted, k);
    FitParameter parameter = NamedParameter(ref);
    if (ref.energy) {
      parameter.value = internal;
      parameter.standardError = internalError;
      parameter.determined = !dropped && internalError <= std::abs(internal);
    } else {
      parameter.value = std::exp(internal);
      parameter.standardError = parameter.value * internalError;
      parameter.determined = !dropped && internalError <= kMostLogConcentrationError;
    }
    if (!std::isfinite(parameter.standardError)) parameter.determined = false;
    if (!parameter.determined) parameter.note = NotDeterminedNote(request, ref, parameter.value);
    result.parameters.push_back(parameter);
    for (std::size_t j = 0; j < p; ++j) {
      const double vk = gsl_matrix_get(covariance.get(), k, k);
      const double vj = gsl_matrix_get(covariance.get(), j, j);
      result.correlation[k][j] =
          vk > 0 && vj > 0 ? gsl_matrix_get(covariance.get(), k, j) / std::sqrt(vk * vj) : 0;
    }
  }
  result.reducedChi2 =
      n > p ? result.chi2 / static_cast<double>(n - p) : std::numeric_limits<double>::quiet_NaN();
  result.errorsScaled = unweighted && n > p;
}

// The rows at the data's temperatures, and the RMS of ln(model / data): for Hall coefficients,
// over the points where both have one sign.
void PutRows(const MeasuredData& data, const ModelValues& values, FitResult& result) {
  double squares = 0;
  std::size_t logged = 0;
  for (std::size_t i = 0; i < data.T.size(); ++i) {
    const double measured = data.density[i], model = values.value[i];
    FitRow row{data.T[i], measured, model, Residual(data, i, model), values.n[i], values.p[i]};
    if (data.Joint()) {
      row.conductivityData = data.conductivity[i];
      row.conductivityModel = values.conductivity[i];
      row.conductivityResidual = ConductivityResidual(data, i, values.conductivity[i]);
    }
    result.rows.push_back(row);
    if (model / measured > 0) {
      const double logResidual = std::log(model / measured);
      squares += logResidual * logResidual;
      ++logged;
    }
  }
  result.rmsLogResidual = logged > 0 ? std::sqrt(squares / static_cast<double>(logged))
                                     : std::numeric_limits<double>::quiet_NaN();
}

// One run of GSL's Levenberg-Marquardt from `start`, with the report of where it ended.
FitResult FitFrom(const FitRequest& request, const std::vector<ParameterRef>& refs,
                  const FitState& start) {
  const std::size_t n = ResidualCount(request.data), p = refs.size();
  FitContext context{&request, &refs, start, false, nullptr, {}};
  // The material stays as it is unless its gap is fitted, or narrowed by the doping that is:
  // its states and gap at the data's temperatures are formed once.
  if (start.model.gapNarrowing == GapNarrowing::None &&
      std::none_of(refs.begin(), refs.end(),
                   [](const ParameterRef& ref) { return ref.extra && ref.extra->movesBands; })) {
    CarrierModel atData = start.model;
    atData.grid = ListGrid(request.data.T);
    context.bands = BandEdgesOf(atData);
  }
  gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
  parameters.trs = gsl_multifit_nlinear_trs_lmaccel;
  parameters.scale = gsl_multifit_nlinear_scale_more;
  const std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceDeleter> workspace(
      gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, n, p));
  const std::unique_ptr<gsl_vector, VectorDeleter> x(gsl_vector_alloc(p));
  if (!workspace || !x) throw EOutOfMemory(Say(kNoFitWorkspace));
  for (std::size_t k = 0; k < p; ++k) gsl_vector_set(x.get(), k, Internal(start, refs[k]));
  gsl_multifit_nlinear_fdf fdf{};
  fdf.f = Residuals;
  fdf.df = nullptr;   // forward differences
  fdf.fvv = nullptr;  // finite differences for the geodesic acceleration
  fdf.n = n;
  fdf.p = p;
  fdf.params = &context;

  FitResult result;
  result.degreesOfFreedom = static_cast<int>(n - p);
  gsl_multifit_nlinear_init(x.get(), &fdf, workspace.get());
  int info = 0;
  const int status =
      gsl_multifit_nlinear_driver(kMostIterations, kStepTolerance, kGradientTolerance, 0.0, nullptr,
                                  nullptr, &info, workspace.get());
  result.iterations = static_cast<int>(gsl_multifit_nlinear_niter(workspace.get()));
  const gsl_vector* residuals = gsl_multifit_nlinear_residual(workspace.get());
  gsl_blas_ddot(residuals, residuals, &result.chi2);
  if (context.failure) std::rethrow_exception(context.failure);
  result.gslStatus = status;
  const gsl_vector* fitted = gsl_multifit_nlinear_position(workspace.get());
  FitState reached = start;
  for (std::size_t k = 0; k < p; ++k) SetInternal(reached, refs[k], gsl_vector_get(fitted, k));
  ModelValues values;
  result.status = StatusAtEnd(request, refs, reached, context, status, info, result, values);
  result.model = reached.model;
  result.hall = reached.hall;
  if (!result.Converged()) {
    // The values it last reached, for the report; none has a standard error.
    for (std::size_t k = 0; k < p; ++k) {
      FitParameter parameter = NamedParameter(refs[k]);
      parameter.value = ValueOf(reached, refs[k]);
      parameter.standardError = std::numeric_limits<double>::quiet_NaN();
      parameter.determined = false;
      result.parameters.push_back(parameter);
    }
    return result;
  }
  PutParameterErrors(request, refs, workspace.get(), fitted, result);
  PutRows(request.data, values, result);
  AssessFit(request, result);
  return result;
}

// chi2 of the model at a start, infinite where the model cannot be solved there.
double Chi2At(const FitRequest& request, const FitState& state) {
  try {
    std::vector<double> residuals(ResidualCount(request.data));
    PutResiduals(request.data, ValuesAtData(state, request.data), residuals.data());
    double chi2 = 0;
    for (double residual : residuals) {
      if (!std::isfinite(residual)) return kInfinity;
      chi2 += residual * residual;
    }
    return chi2;
  } catch (const Exception&) {
    return kInfinity;
  }
}

// The ionization energies (meV) the further starts spread over, from shallow levels to deep ones.
constexpr double kSpreadEnergies[] = {5, 10, 20, 40, 80, 160, 320};

// The further starts of a fit, best first by their chi2: the start not asked for (the data's
// estimate, or the values given when the fit starts from the estimate) and the first start with
// every free ionization energy set to each of kSpreadEnergies; only those that differ from the
// first start and solve; their chi2 is that on the points of `ranking` (the request, or a thinned
// copy of it).
std::vector<FitState> OtherStarts(const FitRequest& request, const FitRequest& ranking,
                                  const std::vector<ParameterRef>& refs, const FitState& start) {
  std::vector<FitState> candidates;
  if (!request.data.Hall()) {
    candidates.push_back(
        {request.startFromData ? request.model : EstimateStartFromData(request), start.hall});
  }
  const double gap = 1000 * start.model.material.Eg0;
  for (double energy : kSpreadEnergies) {
    FitState candidate = start;
    for (const ParameterRef& ref : refs) {
      if (ref.energy && ref.extra == nullptr && energy < gap) {
        SetInternal(candidate, ref, energy);
      }
    }
    candidates.push_back(candidate);
  }
  std::vector<std::pair<double, FitState>> scored;
  for (const FitState& candidate : candidates) {
    bool differs = false, valid = true;
    for (const ParameterRef& ref : refs) {
      const double value = ValueOf(candidate, ref);
      valid = valid && std::isfinite(value) && (ref.energy || value > 0);
      differs = differs || value != ValueOf(start, ref);
    }
    if (!differs || !valid) continue;
    if (const double chi2 = Chi2At(ranking, candidate); std::isfinite(chi2)) {
      scored.emplace_back(chi2, candidate);
    }
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<FitState> starts;
  for (auto& [chi2, candidate] : scored) starts.push_back(std::move(candidate));
  return starts;
}

// About `most` of the points, evenly by index (the data's order), each with its uncertainty.
MeasuredData Thinned(const MeasuredData& data, std::size_t most) {
  MeasuredData thinned = data;
  const std::size_t n = data.T.size(), step = (n + most - 1) / most;
  for (auto [whole, part] :
       {std::pair{&data.T, &thinned.T}, std::pair{&data.density, &thinned.density},
        std::pair{&data.sigma, &thinned.sigma},
        std::pair{&data.sigmaAbsolute, &thinned.sigmaAbsolute},
        std::pair{&data.conductivity, &thinned.conductivity},
        std::pair{&data.conductivitySigma, &thinned.conductivitySigma}}) {
    part->clear();
    if (whole->empty()) continue;
    for (std::size_t i = 0; i < n; i += step) part->push_back((*whole)[i]);
  }
  return thinned;
}

// Whether two fits ended at distinct minima: some parameter lies more than three standard errors
// (the larger of the two) apart.
bool DistinctMinima(const FitResult& a, const FitResult& b) {
  for (std::size_t k = 0; k < a.parameters.size() && k < b.parameters.size(); ++k) {
    const FitParameter &x = a.parameters[k], &y = b.parameters[k];
    const double error = std::max(x.standardError, y.standardError);
    if (std::isfinite(error) && std::abs(x.value - y.value) > 3 * error) return true;
  }
  return false;
}

// The fit to report of those from different starts: the converged one of lowest chi2 (the
// earliest on a tie), else the first; warned when another ended at a distinct minimum that fits
// about as well.
FitResult TheBest(std::vector<FitResult> fits) {
  std::size_t best = 0;
  for (std::size_t k = 1; k < fits.size(); ++k) {
    if (fits[k].Converged() && (!fits[best].Converged() || fits[k].chi2 < fits[best].chi2)) {
      best = k;
    }
  }
  FitResult& kept = fits[best];
  if (!kept.Converged()) return std::move(kept);
  const double scale = kept.errorsScaled ? kept.reducedChi2 : 1.0;
  for (std::size_t k = 0; k < fits.size(); ++k) {
    const FitResult& other = fits[k];
    if (k == best || !other.Converged() || !DistinctMinima(kept, other) ||
        other.chi2 - kept.chi2 > kAlikeChi2 * scale) {
      continue;
    }
    std::string values;
    for (const FitParameter& parameter : other.parameters) {
      if (!values.empty()) values += ", ";
      values += parameter.name + " = " + FormatNumber(parameter.pattern, parameter.value, ".");
      if (!parameter.unit.empty()) values += " " + parameter.unit;
    }
    kept.warnings.push_back(
        Say(kFitWarnOtherMinimum,
            {SignificantText(other.chi2, 4, "."), SignificantText(kept.chi2, 4, "."), values}));
    break;
  }
  return std::move(kept);
}

}  // namespace

std::vector<std::string> ExtraFitParameterNames(bool hall, bool joint) {
  std::vector<std::string> names;
  for (const ExtraParameter& extra : kExtraParameters) {
    const bool fits = extra.data == ParameterData::Any ||
                      (extra.data == ParameterData::Hall && hall && !joint) ||
                      (extra.data == ParameterData::Joint && hall && joint);
    if (fits) names.emplace_back(extra.name);
  }
  return names;
}

std::string FitParametersProblem(const CarrierModel& model, const std::vector<std::string>& names) {
  if (names.empty()) return Say(kNoParametersToFit);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (std::string problem =
            FindExtra(names[i]) != nullptr ? std::string() : ModelParameterProblem(model, names[i]);
        !problem.empty()) {
      return problem;
    }
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
        names.begin() + static_cast<std::ptrdiff_t>(i)) {
      return Say(kParameterTwice, {names[i]});
    }
  }
  return {};
}

CarrierModel EstimateStartFromData(const FitRequest& request) {
  const MeasuredData& data = request.data;
  if (data.Hall()) throw EInvalidModel(Say(kHallStartFromData));
  CarrierModel model = request.model;
  const bool electrons = data.carrier == MeasuredCarrier::Electrons;
  const double kB = ConstantsOf(model.constants).boltzmann;
  // Points in order of falling temperature, so that neighbours give the slope.
  std::vector<std::size_t> order(data.T.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&data](std::size_t a, std::size_t b) { return data.T[a] > data.T[b]; });
  // ln(density T^-3/4), which falls as Ed / 2kT in the freeze-out range.
  const auto reduced = [&data](std::size_t i) {
    return std::log(data.density[i]) - 0.75 * std::log(data.T[i]);
  };
  double steepest = 0, plateau = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    plateau =
        std::max(plateau, data.density[order[k]] * request.hall.hallFactor.At(data.T[order[k]]));
    if (k == 0) continue;
    const std::size_t a = order[k - 1], b = order[k];
    const double y = reduced(a) - reduced(b);
    const double x = 1 / (kB * data.T[b]) - 1 / (kB * data.T[a]);
    if (x > 0) steepest = std::max(steepest, y / x);  // d ln(n T^-3/4) / d(-1/kT)
  }
  const auto free = [&request](const std::string& name) {
    return std::find(request.parameters.begin(), request.parameters.end(), name) !=
           request.parameters.end();
  };
  std::vector<DopantSpecies>& majority = electrons ? model.donors : model.acceptors;
  std::vector<DopantSpecies>& minority = electrons ? model.acceptors : model.donors;
  const std::string majorityName = electrons ? "D" : "A", minorityName = electrons ? "A" : "D";
  if (!minority.empty() && free("N" + minorityName + "1") && !(minority[0].concentration > 0)) {
    minority[0].concentration = plateau / 100;
  }
  const double compensation = minority.empty() ? 0 : minority[0].concentration;
  if (!majority.empty()) {
    if (free("dE" + majorityName + "1") && steepest > 0) {
      majority[0].ionizationEnergy = 2 * steepest * 1000;
    }
    if (free("N" + majorityName + "1")) majority[0].concentration = plateau + compensation;
  }
  return model;
}

FitResult FitModel(const FitRequest& request) {
  if (std::string problem = HallSettingsProblem(request.hall); !problem.empty()) {
    throw EInvalidModel(problem);
  }
  const std::vector<ParameterRef> refs = References(request);
  const std::size_t n = request.data.T.size(), p = refs.size();
  if (n < p + 1) {
    throw EInvalidModel(
        Say(kTooFewPoints, {std::to_string(n), std::to_string(p), std::to_string(p + 1)}));
  }
  const double species = static_cast<double>(
      std::max<std::size_t>(1, request.model.donors.size() + request.model.acceptors.size()));
  const double work = static_cast<double>(n) * species * static_cast<double>(p + 2) *
                      (request.model.statistics == Statistics::FermiDirac ? 3 : 1);
  if (work > kMostFitWork) {
    throw EInvalidModel(
        Say(kFitTooLong, {std::to_string(n), ShortestText(species), std::to_string(p),
                          SignificantText(work, 3, "."), SignificantText(kMostFitWork, 3, ".")}));
  }
  const FitState start{request.startFromData ? EstimateStartFromData(request) : request.model,
                       request.hall};
  for (const ParameterRef& ref : refs) {
    if (!ref.energy && !(ValueOf(start, ref) > 0)) {
      throw EInvalidModel(Say(kStartAboveZero, {ref.name}));
    }
  }
  ValuesAtData(start, request.data);  // validated; the start must solve
  // On many points, each start is first fitted to a thinned copy (a scout), and all the points
  // are fitted from where it ended: near the minimum, the full fit needs a few iterations.
  const bool many = request.data.T.size() > kMostScoutPoints;
  FitRequest thinned;
  if (many) {
    thinned = request;
    thinned.data = Thinned(request.data, kMostScoutPoints);
  }
  std::vector<FitResult> fits;
  const auto agreesWithOne = [&fits](const FitResult& fit) {
    return fit.Converged() && std::any_of(fits.begin(), fits.end(), [&](const FitResult& f) {
             return f.Converged() && !DistinctMinima(f, fit);
           });
  };
  const auto endOf = [](const FitResult& fit) { return FitState{fit.model, fit.hall}; };
  FitState first = start;
  if (many) {
    FitResult scout = FitFrom(thinned, refs, start);
    if (scout.status == FitStatus::Stopped) return scout;
    // A scout that did not converge leaves the full fit to start where it was asked to.
    if (scout.Converged()) first = endOf(scout);
  }
  fits.push_back(FitFrom(request, refs, first));
  if (!request.severalStarts || fits.front().status == FitStatus::Stopped) return fits.front();
  for (FitState from : OtherStarts(request, many ? thinned : request, refs, start)) {
    if (many) {
      // All the points only from where the scout ended, when that is a minimum not found yet.
      FitResult scout = FitFrom(thinned, refs, from);
      if (scout.status == FitStatus::Stopped) return scout;
      if (agreesWithOne(scout)) break;
      if (!scout.Converged()) continue;
      from = endOf(scout);
    }
    FitResult fit = FitFrom(request, refs, from);
    if (fit.status == FitStatus::Stopped) return fit;
    const bool agrees = agreesWithOne(fit);
    fits.push_back(std::move(fit));
    // A start that ran off its range (or did not converge) leaves the search to the next one: it
    // ends after kMostStarts fits only once one of them has converged.
    const bool anyConverged =
        std::any_of(fits.begin(), fits.end(), [](const FitResult& f) { return f.Converged(); });
    if (agrees || (fits.size() >= kMostStarts && anyConverged)) break;
  }
  return TheBest(std::move(fits));
}

std::string FitStatusText(const FitResult& result) {
  switch (result.status) {
    case FitStatus::Converged:
      return {};
    case FitStatus::Stopped:
      return Say(kFitStopped);
    case FitStatus::TooManyIterations:
      return Say(kFitIterations, {std::to_string(kMostIterations)});
    case FitStatus::Unsolvable:
      return Say(kFitUnsolvable);
    case FitStatus::OutOfRange:
      for (const FitParameter& p : result.parameters) {
        if (p.name == result.outsideParameter) {
          return Say(kFitOutOfRange, {p.name, FormatNumber(p.pattern, p.value, "."), p.unit});
        }
      }
      return Say(kFitOutOfRange, {result.outsideParameter, "?", ""});
    case FitStatus::NoProgress:
      break;
  }
  return Say(kFitNoProgress, {gsl_strerror(result.gslStatus)});
}
