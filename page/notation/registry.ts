// Defines the 72 notation tags at start, before any line exists: gold- first,
// then the framework tags, the keyword tags, the names, literals, operators,
// spacing and display tags, and m-i last.
import { KeywordTags } from './keyword-elements';
import { LineMarkerElement, NestingGuideElement } from './line-marker';
import { DisplayTags, IntegralTag, OperatorTags, SpacingTags } from './sign-elements';
import { Tag } from './tag-names';
import { TokenGroupElement } from './token-group';
import { GoldTag, LiteralTags, NameTags } from './word-elements';

export { TokenGroupElement };

const FrameworkTags: readonly (readonly [string, CustomElementConstructor])[] = [
  [Tag.TokenGroup, TokenGroupElement],
  [Tag.LineMarker, LineMarkerElement],
  ['p-s', NestingGuideElement],
];

/** Every notation tag with its element class, in the order they are defined. */
export const NotationTags: readonly (readonly [string, CustomElementConstructor])[] = [
  GoldTag,
  ...FrameworkTags,
  ...KeywordTags,
  ...NameTags,
  ...LiteralTags,
  ...OperatorTags,
  ...SpacingTags,
  ...DisplayTags,
  IntegralTag,
];

export function defineNotationElements(): void {
  for (const [tag, element] of NotationTags) customElements.define(tag, element);
}
