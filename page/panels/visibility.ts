// Panels are shown and hidden through their inline visibility, never removed.
export type Visibility = 'visible' | 'hidden';
