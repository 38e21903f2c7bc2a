#include "cli/sweep_options.h"

#include <algorithm>
#include <string_view>

#include "results/decimal_separator.h"

namespace {

std::string* InputFor(SweepOptions& options, std::string_view name) {
  if (name == "dED1") return &options.inputs.dED1;
  if (name == "ND1") return &options.inputs.ND1;
  if (name == "dEA1") return &options.inputs.dEA1;
  if (name == "NA1") return &options.inputs.NA1;
  return nullptr;
}

// Characters that look like nothing, break a line or turn the direction of the text: a number
// written with one of them as its separator could not be read back by eye.
bool IsInvisibleOrBreaking(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0xA0) ||  // controls, NEL, no-break space
         code == 0xAD || code == 0x061C || code == 0x1680 || code == 0x180E ||
         (code >= 0x2000 && code <= 0x200F) ||  // spaces, zero-width characters, marks
         (code >= 0x2028 && code <= 0x202F) ||  // line and paragraph separators, embeddings
         (code >= 0x205F && code <= 0x206F) ||  // spaces, invisible operators, isolates
         code == 0x3000 || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB);
}

// A separator must leave number texts readable: one well-formed character that is not a digit,
// a sign, an exponent letter, a space, a control or an invisible or line-breaking character.
bool UsableSeparator(std::string_view separator) {
  if (!IsSingleCharacter(separator)) return false;
  const char32_t code = CodePointOf(separator);
  return !IsInvisibleOrBreaking(code) &&
         std::u32string_view(U"0123456789+-eE ").find(code) == std::u32string_view::npos;
}

// How many ":"-separated fields a text has.
std::size_t FieldCount(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')) + 1;
}

// Takes the value of a model option; an error text for a malformed one.
std::string TakeModelOption(ModelTexts& model, OutputFormat& format, std::string_view name,
                            const std::string& value) {
  if (name == "material") {
    model.material = value;
  } else if (name == "statistics") {
    model.statistics = value;
  } else if (name == "gD") {
    model.gD = value;
  } else if (name == "gA") {
    model.gA = value;
  } else if (name == "donor" || name == "acceptor") {
    if (const std::size_t fields = FieldCount(value); fields < 2 || fields > 3) {
      return "--" + std::string(name) + " は DE:N または DE:N:G の形で指定してください: " + value;
    }
    (name == "donor" ? model.donors : model.acceptors).push_back(value);
  } else if (name == "temperatures") {
    if (FieldCount(value) != 3) {
      return "--temperatures は FROM:TO:STEP の形で指定してください: " + value;
    }
    model.temperatures = value;
  } else if (name == "format") {
    if (value == "table") {
      format = OutputFormat::Table;
    } else if (value == "csv") {
      format = OutputFormat::Csv;
    } else if (value == "json") {
      format = OutputFormat::Json;
    } else {
      return "--format は table, csv, json のどれかです: " + value;
    }
  }
  return {};
}

bool IsModelOption(std::string_view name) {
  for (std::string_view option :
       {"material", "statistics", "gD", "gA", "donor", "acceptor", "temperatures", "format"}) {
    if (name == option) return true;
  }
  return false;
}

}  // namespace

std::string SweepUsageText() {
  return "使い方: carrier-sweep [--dED1 TEXT] [--ND1 TEXT] [--dEA1 TEXT] [--NA1 TEXT]\n"
         "                     [--separator C] [--save FILE] [--quiet-overflow]\n"
         "                     [--help] [--version]\n"
         "       carrier-sweep --open FILE [--separator C] [--save FILE]\n"
         "  --dED1  ドナーのイオン化エネルギー ΔED1[meV] (既定 39)\n"
         "  --ND1   ドナー濃度 ND1[cm-3] (既定 1e16)\n"
         "  --dEA1  アクセプタのイオン化エネルギー ΔEA1[meV] (既定 45)\n"
         "  --NA1   アクセプタ濃度 NA1[cm-3] (既定 1e10)\n"
         "  --separator  小数点の文字 (既定は地域の設定: LC_ALL, LC_NUMERIC, LANG)\n"
         "  --open  計算せずに結果ファイルを読み込んで表にする\n"
         "  --save  表を結果ファイルに保存する\n"
         "  --quiet-overflow  exp のオーバーフローを 1 回ずつ報告せず、回数を 1 行で示す\n"
         "一般のモデル (どれかを指定すると、既定と異なる場合は一般のソルバーで解きます):\n"
         "  --material NAME   材料 default, Si, Ge, GaAs, 4H-SiC, GaN (既定 default)\n"
         "  --statistics S    boltzmann または fermi-dirac (既定 boltzmann)\n"
         "  --gD G, --gA G    --dED1/--ND1 のドナーと --dEA1/--NA1 のアクセプタの縮退度 (既定 1)\n"
         "  --donor DE:N[:G]  ドナーをもう 1 種 (meV, cm-3, 縮退度 既定 1); 繰り返し可\n"
         "  --acceptor DE:N[:G]  アクセプタをもう 1 種; 繰り返し可\n"
         "  --temperatures FROM:TO:STEP  温度の格子 [K] (既定 10:1000:10)\n"
         "  --format F        table, csv, json (既定 table)\n"
         "10 K から 1000 K までの T, EF, n, p の表をタブ区切りで出力します。\n"
         "--name=TEXT の形も使えます。\n";
}

ParsedSweepOptions ParseSweepOptions(const std::vector<std::string>& arguments) {
  ParsedSweepOptions parsed;
  SweepOptions& options = parsed.options;
  bool inputGiven = false;
  bool modelGiven = false;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == "--help") {
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    if (argument == "--quiet-overflow") {
      options.quietOverflow = true;
      continue;
    }
    if (!argument.starts_with("--")) {
      parsed.error = "不明な引数です: " + argument;
      return parsed;
    }
    std::string name = argument.substr(2);
    std::optional<std::string> value;
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (IsModelOption(name)) {
      if (!value) {
        if (index + 1 == arguments.size()) {
          parsed.error = "値がありません: " + argument;
          return parsed;
        }
        value = arguments[++index];
      }
      if (std::string error = TakeModelOption(options.model, options.format, name, *value);
          !error.empty()) {
        parsed.error = std::move(error);
        return parsed;
      }
      modelGiven |= name != "format";
      continue;
    }
    std::string* input = InputFor(options, name);
    std::optional<std::string>* path = name == "open"   ? &options.openPath
                                       : name == "save" ? &options.savePath
                                                        : nullptr;
    if (input == nullptr && path == nullptr && name != "separator") {
      parsed.error = "不明なオプションです: --" + name;
      return parsed;
    }
    if (!value) {
      if (index + 1 == arguments.size()) {
        parsed.error = "値がありません: " + argument;
        return parsed;
      }
      value = arguments[++index];
    }
    if (input != nullptr) {
      *input = *value;
      inputGiven = true;
    } else if (path != nullptr) {
      *path = *value;
    } else if (!UsableSeparator(*value)) {
      parsed.error = "小数点には数字・符号・E・空白以外の 1 文字を指定してください: " + *value;
      return parsed;
    } else {
      options.separator = *value;
    }
  }
  if (options.openPath && options.format != OutputFormat::Table) {
    parsed.error = "--open の表は table の形でだけ出力できます";
  }
  if (options.openPath && (inputGiven || modelGiven)) {
    parsed.error =
        "--open は計算の入力 (--dED1, --ND1, --dEA1, --NA1 とモデルの指定) と同時に使えません";
  }
  return parsed;
}
