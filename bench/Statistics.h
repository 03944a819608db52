#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tarvoline::bench {

// The value below which the given share of the values lies, between neighbours.
inline double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

inline double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

// The ratio of each pair of runs, ours over the reference's, taken side by side.
inline std::vector<double> Ratios(const std::vector<double>& ours,
                                  const std::vector<double>& theirs) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        ratios.push_back(ours[i] / theirs[i]);
    }
    return ratios;
}

}  // namespace tarvoline::bench
