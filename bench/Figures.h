#pragma once

// The figures a benchmark program judges, each printed on one line that
// bench/run.sh gathers into the table it ends with:
//
//   figure | <label> | <value> | <budget> | <verdict> | <floor> | <detail>
//
// The value and the budget carry their unit ("1.04x", "37.2 ms", "24.1 MB");
// a figure with no budget shows "-" there. The verdict is "within" or "OVER"
// for a figure with a budget, "info" for one without, "MISSING" when a
// figure with a budget was not measured; the floor names what a ratio is
// taken against ("a fixed bound" for a figure in milliseconds or megabytes
// with a budget, "-" for one without); the detail, which may be empty, says more (the spread
// of the runs, say). No field holds a "|".
#include <cstdio>
#include <optional>
#include <string>

namespace Figures {

enum class Unit { Ratio, Milliseconds, Megabytes, Mebibytes };

inline std::string text(double amount, Unit unit)
{
    char buffer[64];
    switch (unit) {
    case Unit::Ratio:
        std::snprintf(buffer, sizeof buffer, "%.2fx", amount);
        break;
    case Unit::Milliseconds:
        std::snprintf(buffer, sizeof buffer, amount < 10 ? "%.2f ms" : amount < 100 ? "%.1f ms" : "%.0f ms", amount);
        break;
    case Unit::Megabytes:
        std::snprintf(buffer, sizeof buffer, "%.1f MB", amount);
        break;
    case Unit::Mebibytes:
        std::snprintf(buffer, sizeof buffer, "%.1f MiB", amount);
        break;
    }
    return buffer;
}

inline void printLine(const std::string &label, const std::string &value, const std::string &budget,
                      const char *verdict, const std::string &floor, const std::string &detail)
{
    std::printf("figure | %s | %s | %s | %s | %s | %s\n", label.c_str(), value.c_str(), budget.c_str(), verdict,
                floor.c_str(), detail.c_str());
    std::fflush(stdout);
}

// The floor column of a figure: the floor named, or for a figure that is
// no ratio, whether a fixed bound holds it.
inline std::string floorOf(const std::string &floor, bool hasBudget)
{
    return !floor.empty() ? floor : hasBudget ? "a fixed bound" : "-";
}

// Prints a measured figure against its budget, or for information when it
// has none. False when it is over its budget.
inline bool print(const std::string &label, double value, Unit unit, std::optional<double> budget,
                  const std::string &detail = {}, const std::string &floor = {})
{
    const bool within = !budget || value <= *budget;
    printLine(label, text(value, unit), budget ? text(*budget, unit) : "-", !budget ? "info" : within ? "within" : "OVER",
              floorOf(floor, budget.has_value()), detail);
    return within;
}

// Prints a figure of which a side was not measured: one with a budget
// counts as not within it (false), one for information stays so (true).
inline bool printMissing(const std::string &label, Unit unit, std::optional<double> budget,
                         const std::string &detail = "not measured", const std::string &floor = {})
{
    printLine(label, "-", budget ? text(*budget, unit) : "-", budget ? "MISSING" : "info",
              floorOf(floor, budget.has_value()), detail);
    return !budget;
}

// A ratio of two measured times (or sizes) against the floor called
// against: negative ones were not measured. Nothing is printed when neither
// was (both left out by --benchmark_filter, say), and true returned.
inline bool printRatio(const std::string &label, const std::string &against, double ours, double floor,
                       std::optional<double> budget, const std::string &detail = {})
{
    if (ours < 0 && floor < 0)
        return true;
    if (ours < 0 || floor <= 0)
        return printMissing(label, Unit::Ratio, budget, "not measured", against);
    return print(label, ours / floor, Unit::Ratio, budget, detail, against);
}

} // namespace Figures
