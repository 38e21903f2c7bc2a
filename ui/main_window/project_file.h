#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "fit/measured_data.h"
#include "texts/input_texts.h"
#include "texts/model_texts.h"
#include "ui/dialogs/fit_settings.h"

// A project: everything a calculation and a fit start from, kept together in one file (保存 of
// the table stays as it is): the four inputs and the model settings as the user typed them, the
// measured curve as numbers with the name it was opened under, and the fit's settings.
struct Project {
  InputTexts inputs;
  ModelTexts model;
  std::optional<MeasuredData> measured;
  QString measuredName;
  std::optional<FitSettings> fit;
};

// The project as a JSON document ("format": "carrier-project", "version": 1); its numbers read
// back to the same doubles.
QByteArray ProjectText(const Project& project);

// Reads a project. A text that is not such a document, a field of the wrong kind or measured data
// the fit would refuse throw EInvalidModel naming the field; nothing of it is then kept.
Project ReadProject(const QByteArray& text);

// A project file is a few kilobytes, and a measured curve of the most points a fit takes some
// megabytes.
inline constexpr std::size_t kMostProjectFileBytes = 32 * 1024 * 1024;
