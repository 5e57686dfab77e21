// SelectionRecord: a selection recorded inside a text literal, kept until the
// text palette styles it.

export class SelectionRecord {
  /**
   * @param EndElement the element holding the selection's end: a text segment `s-` or a styled `ss-`
   * @param Text the selected range; its string is read when the styling happens
   * @param EndCaret the caret offset of the selection's end relative to the enclosing `l-t`
   */
  constructor(
    public EndElement: Element,
    public Text: Range,
    public EndCaret: number,
  ) {}
}
