#include "base/message.h"

#include <vector>

std::string SayIn(Language language, const MessageKind& kind,
                  std::initializer_list<std::string_view> parameters,
                  std::size_t* firstParameterAt) {
  const std::vector<std::string_view> values(parameters);
  const std::string_view text = kind.Text(language);
  if (firstParameterAt != nullptr) *firstParameterAt = std::string::npos;
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      if (next == '1' && firstParameterAt != nullptr) *firstParameterAt = result.size();
      result += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::string Say(const MessageKind& kind, std::initializer_list<std::string_view> parameters,
                std::size_t* firstParameterAt) {
  return SayIn(CurrentLanguage(), kind, parameters, firstParameterAt);
}
