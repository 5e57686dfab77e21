// Does an element belong to a sub-category? A pattern is a piece of the
// element's serialized markup, except one written as name=value (bare, or in
// double quotes: "2=w", `"v=8"`), which asks for that attribute with that value:
// a serializer writes the value in quotes, so as a piece of markup it could
// never match.
import type { ClassPattern } from './word-classes';

/** What a pattern needs to know of an element. */
export interface PatternSubject {
  /** The serialized outer markup: tag, attributes and content. */
  readonly markup: string;
  attribute(name: string): string | null;
}

export type ParsedPattern =
  | { readonly kind: 'attribute'; readonly name: string; readonly value: string }
  | { readonly kind: 'markup'; readonly piece: string };

/** Reads one pattern string. */
export function parsePattern(pattern: string): ParsedPattern {
  const bare = pattern.length >= 2 && pattern.startsWith('"') && pattern.endsWith('"') ? pattern.slice(1, -1) : pattern;
  const match = /^([^\s"'=<>/]+)=([^\s"'=<>]+)$/.exec(bare);
  return match ? { kind: 'attribute', name: match[1] as string, value: match[2] as string } : { kind: 'markup', piece: pattern };
}

function matchesOne(subject: PatternSubject, pattern: string): boolean {
  const parsed = parsePattern(pattern);
  return parsed.kind === 'attribute'
    ? subject.attribute(parsed.name) === parsed.value
    : subject.markup.includes(parsed.piece);
}

/** True when the element matches the pattern, or any pattern of a list. */
export function matchesClassPattern(subject: PatternSubject, pattern: ClassPattern): boolean {
  return typeof pattern === 'string' ? matchesOne(subject, pattern) : pattern.some((p) => matchesOne(subject, p));
}

/** The empty pattern stands for the whole class. */
export function isWholeClass(pattern: ClassPattern): boolean {
  return pattern === '';
}
