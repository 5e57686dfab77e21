// @ts-check
// Summaries of timed samples (ms), as the benchmarks and the soak print them.

/**
 * Nearest-rank percentile `p` (0 to 100) of samples sorted ascending.
 * @param {readonly number[]} sorted
 * @param {number} p
 */
export const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];

/**
 * Count, p50, p99, max and mean of `values` (NaN figures when there are none).
 * @param {readonly number[]} values
 */
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return {
    n: sorted.length,
    p50: percentile(sorted, 50) ?? NaN,
    p99: percentile(sorted, 99) ?? NaN,
    max: sorted.at(-1) ?? NaN,
    mean: sorted.reduce((a, b) => a + b, 0) / sorted.length,
  };
}

/**
 * The middle sample (of two in the middle, the upper one).
 * @param {readonly number[]} values
 */
export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
