// Row numbers and indent steps are written as plain decimal integers; anything
// else ("", "2x", "1.5", "0x3") is not a number and leaves the element as it is.

export function parseDecimalInteger(value: string | null): number | null {
  if (value === null) return null;
  const text = value.trim();
  return /^[+-]?\d+$/.test(text) ? Number(text) : null;
}
