// quor-store-bench: each store entry's stored and served size, and how long
// serving it takes (decompression + resolution + type), median of N runs.
//
//   quor-store-bench [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pagestore/page_store.hpp"
#include "pagestore/resolve.hpp"

int main(int argc, char** argv) {
  // There is always at least one run: a missing argument means 25, and a non-numeric or
  // non-positive one becomes 1.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
  const quor::pagestore::PageStore store;
  std::size_t storedTotal = 0, servedTotal = 0;
  double medianTotal = 0;
  std::printf("%10s %10s %7s %10s  %s\n", "stored", "served", "ratio", "serve us", "key");
  for (const auto& entry : store.entries()) {
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto response = quor::pagestore::resolveRequest(entry.key, store, nullptr);
      const auto stop = std::chrono::steady_clock::now();
      // A failed resolve, or a body whose size differs from the entry's served size, stops the
      // bench with status 1. Timings are therefore only reported for entries served whole.
      if (!response || response->body.size() != entry.servedSize) {
        std::fprintf(stderr, "quor-store-bench: %.*s was not served whole\n",
                     static_cast<int>(entry.key.size()), entry.key.data());
        return 1;
      }
      micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    // Partial sort to the middle. With 25 runs the median is index 12, the 13th fastest; with an
    // even count it is the upper of the two middle values.
    std::nth_element(micros.begin(), micros.begin() + runs / 2, micros.end());
    const double median = micros[static_cast<std::size_t>(runs / 2)];
    storedTotal += entry.data.size();
    servedTotal += entry.servedSize;
    medianTotal += median;
    // The ratio is stored size over served size as a percentage; the max with 1 keeps an entry
    // served as zero bytes from dividing by zero.
    std::printf("%10zu %10zu %6.1f%% %10.1f  %.*s\n", entry.data.size(), entry.servedSize,
                100.0 * static_cast<double>(entry.data.size()) /
                    static_cast<double>(std::max<std::size_t>(1, entry.servedSize)),
                median, static_cast<int>(entry.key.size()), entry.key.data());
  }
  // The total row sums the per-entry medians rather than taking a median of totals.
  std::printf("%10zu %10zu %6.1f%% %10.1f  (%zu entries)\n", storedTotal, servedTotal,
              100.0 * static_cast<double>(storedTotal) /
                  static_cast<double>(std::max<std::size_t>(1, servedTotal)),
              medianTotal, store.entries().size());
  return 0;
}
