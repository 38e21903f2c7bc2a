#pragma once

#include <QString>

// A kept curve's name in a legend: the items of its label (words between spaces and line ends,
// "ND1=1e16", "Si", "D2=45:1e15:2") that the current curve's label does not have, in their order;
// the whole label when it has none of its own (the current curve kept, or a label that only
// lacks what the current one adds). Inputs that did not change are not repeated.
QString LabelDifferingFrom(const QString& label, const QString& current);

// A label of more than `longest` characters broken into lines of at most that many where it
// can be (between items), so that a legend stays inside its chart.
QString WrappedLabel(const QString& label, int longest);
