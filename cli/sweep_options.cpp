#include "cli/sweep_options.h"

namespace {

CommandOption Flag(std::string name, std::string help, bool& field) {
  return {std::move(name), "", std::move(help), [&field](const std::string&) {
            field = true;
            return std::string();
          }};
}

CommandOption PathOption(std::string name, std::string help, std::optional<std::string>& field) {
  return {std::move(name), "FILE", std::move(help), [&field](const std::string& v) {
            field = v;
            return std::string();
          }};
}

}  // namespace

OptionTable SweepOptionTable(SweepOptions& options) {
  OptionTable table = CalculationOptionTable(options);
  table.push_back(
      PathOption("open", "計算せずに結果ファイルを読み込んで表にする", options.openPath));
  table.push_back(PathOption("save", "表を結果ファイルに保存する", options.savePath));
  table.push_back(Flag("quiet-overflow",
                       "exp のオーバーフローを 1 回ずつ報告せず、回数を 1 行で示す",
                       options.quietOverflow));
  table.push_back({"format", "F",
                   "table, csv (T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3,Ei_eV,Ec_eV,"
                   "ni_boltzmann_cm3,fD1,...,fA1,...), json (既定 table)",
                   [&options](const std::string& v) {
                     if (v == "table") {
                       options.format = OutputFormat::Table;
                     } else if (v == "csv") {
                       options.format = OutputFormat::Csv;
                     } else if (v == "json") {
                       options.format = OutputFormat::Json;
                     } else {
                       return "--format は table, csv, json のどれかです: " + v;
                     }
                     return std::string();
                   }});
  AppendFitOptions(table, options);
  table.push_back(ScanOption(options));
  table.push_back(TemperatureOption(options, "走査の温度 [K] (既定 300)"));
  table.push_back(Flag("help", "この使い方を表示する", options.help));
  table.push_back(Flag("version", "版を表示する", options.version));
  return table;
}

std::string SweepUsageText() {
  SweepOptions unused;
  return "使い方: carrier-sweep [OPTION]...\n"
         "       carrier-sweep --open FILE [--separator C] [--save FILE]\n"
         "10 K から 1000 K までの T, EF, n, p の表をタブ区切りで出力します。\n"
         "モデルの指定 (--material から --temperatures) が既定と異なる場合は一般のソルバーで"
         "解きます。\n" +
         OptionHelpText(SweepOptionTable(unused)) +
         "--name=TEXT の形も使えます。オプションの次の語は常にその値です。\n";
}

ParsedSweepOptions ParseSweepOptions(const std::vector<std::string>& arguments) {
  ParsedSweepOptions parsed;
  SweepOptions& options = parsed.options;
  parsed.error = ParseCommandLine(SweepOptionTable(options), arguments);
  if (!parsed.error.empty()) return parsed;
  parsed.error = ModelTextsProblem(options.model);
  if (!parsed.error.empty()) return parsed;
  if (std::string problem = FitOptionsProblem(options, true); !problem.empty()) {
    parsed.error = problem;
  }
  if (std::string problem = ScanOptionsProblem(options, options.model); !problem.empty()) {
    parsed.error = problem;
  }
  if (options.temperature && !options.scan) parsed.error = "--temperature は --scan と使います";
  if (options.scan && (options.openPath || options.dataPath)) {
    parsed.error = "--scan は --open, --data と同時に使えません";
  }
  if (options.openPath && options.dataPath) {
    parsed.error = "--open と --data は同時に使えません";
  }
  if (options.openPath && options.format != OutputFormat::Table) {
    parsed.error = "--open の表は table の形でだけ出力できます";
  }
  if (options.openPath && (options.inputGiven || options.model.Given())) {
    parsed.error =
        "--open は計算の入力 (--dED1, --ND1, --dEA1, --NA1 とモデルの指定) と同時に使えません";
  }
  return parsed;
}
