#pragma once

// The sizes of a printed figure that the exports and carrier --plot share.

// Printed widths: one and two columns of a journal page. A figure given in pixels is styled as
// if printed one column wide.
inline constexpr double kOneColumnMillimetres = 85;
inline constexpr double kTwoColumnMillimetres = 175;

// The resolution a printed size is laid out at unless another is asked for.
inline constexpr int kDefaultDotsPerInch = 300;

inline constexpr double kMillimetresPerInch = 25.4;
