#pragma once
// Mitre limit 10 as a ratio of mitre length to line width, in Qt's measure (the tip from the
// join point in line widths, half that ratio): what every stroke of the drawing context and
// every estimate of the painted area uses.
namespace tw {
constexpr double kQtMiterLimit = 10.0 / 2.0;
}
