/*
 * Converts between silicon's resistivity and dopant density, in the direction set by which of the
 * two options is present.
 */
#include "cli/resistivity_command.h"

#include "cli/command_output.h"
#include "cli/sweep_messages.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "transport/silicon_resistivity.h"

int RunResistivityCommand(const SweepOptions& options, std::string_view separator,
                          std::ostream& out, std::ostream& err) {
  const bool toDensity = options.resistivity.has_value();
  // One of the two options must be set before this is called. If both are, --resistivity wins.
  const std::string& given = toDensity ? *options.resistivity : *options.resistivityOf;
  // The options' check has made sure the dopant is named and known.
  const Dopant dopant = *FindDopant(options.model.numbers.at("dopant"));
  const auto make = [&] {
    // Parsed inside the function given to PrintMadeText, along with the conversion, so that a bad
    // number and a value out of range are reported the same way.
    const double value = ParseDouble(given, separator);
    const double result =
        toDensity ? SiliconDopantDensity(value, dopant) : SiliconResistivity(value, dopant);
    return Say(toDensity ? kResistivityToDensity : kDensityToResistivity,
               {DopantName(dopant), ShortestText(value, separator)}) +
           '\n' + ShortestText(result, separator) + '\n';
  };
  return PrintMadeText(make, kCannotPrintTable, out, err);
}
