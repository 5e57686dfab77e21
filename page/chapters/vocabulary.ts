// The vocabulary a line read from a file is reduced to: the notation's tags and
// the tags and attributes the example chapters use.
import { buildVocabulary, type LineVocabulary } from '../notation/line-source';
import { NotationTags } from '../notation/registry';
import { ChapterLines } from './corpus/lines';

let vocabulary: LineVocabulary | null = null;

/** Built on first use and kept: neither the notation nor the chapters change. */
export function lineVocabulary(): LineVocabulary {
  vocabulary ??= buildVocabulary(
    NotationTags.map(([tag]) => tag),
    ChapterLines.flat(),
  );
  return vocabulary;
}
