// The lines of the 47 chapters, one markup string a line, gathered in chapter
// order. The line view reads a chapter's list and never writes to it, so each
// list is frozen: showing a chapter again always restores its stored text.
import { Chapter1Lines, Chapter3Lines, Chapter42Lines, Chapter44Lines } from './given';
import { Chapter2Lines } from './chapter02';
import { Chapter4Lines } from './chapter04';
import { Chapter5Lines } from './chapter05';
import { Chapter6Lines } from './chapter06';
import { Chapter7Lines } from './chapter07';
import { Chapter8Lines } from './chapter08';
import { Chapter9Lines } from './chapter09';
import { Chapter10Lines } from './chapter10';
import { Chapter11Lines } from './chapter11';
import { Chapter12Lines } from './chapter12';
import { Chapter27Lines } from './chapter27';

/** A chapter still to be written: its start marker and an empty token group. */
function unwritten(): readonly string[] {
  return ['<x-></x-><t->'];
}

const chapters: readonly (readonly string[])[] = [
  /* 0 */ [''],
  /* 1 */ Chapter1Lines,
  /* 2 */ Chapter2Lines,
  /* 3 */ Chapter3Lines,
  /* 4 */ Chapter4Lines,
  /* 5 */ Chapter5Lines,
  /* 6 */ Chapter6Lines,
  /* 7 */ Chapter7Lines,
  /* 8 */ Chapter8Lines,
  /* 9 */ Chapter9Lines,
  /* 10 */ Chapter10Lines,
  /* 11 */ Chapter11Lines,
  /* 12 */ Chapter12Lines,
  /* 13 to 26 */ ...Array.from({ length: 14 }, unwritten),
  /* 27 */ Chapter27Lines,
  /* 28 to 41 */ ...Array.from({ length: 14 }, unwritten),
  /* 42 */ Chapter42Lines,
  /* 43 */ unwritten(),
  /* 44 */ Chapter44Lines,
  /* 45 */ unwritten(),
  /* 46 */ unwritten(),
];

export const ChapterLines: readonly (readonly string[])[] = Object.freeze(
  chapters.map((lines) => Object.freeze([...lines])),
);
