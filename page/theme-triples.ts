// ThemeTriples: which class reads which current (--dn) property, and the
// suffix whose day (--d) or night (--n) value it copies. The order matters:
// applyTheme walks the groups first, monitor, last.

export interface ThemeTriple {
  readonly Class: string;
  readonly Property: string;
  readonly Suffix: string;
}

function triples(rows: ReadonlyArray<readonly [string, string]>): readonly ThemeTriple[] {
  return rows.map(([Class, Suffix]) => ({ Class, Property: `--dn${Suffix}`, Suffix }));
}

export interface ThemeTripleGroups {
  /** Always applied. */
  readonly First: readonly ThemeTriple[];
  /** Applied only while the monitor flag is 1. */
  readonly Monitor: readonly ThemeTriple[];
  /** Always applied, after the monitor group. */
  readonly Last: readonly ThemeTriple[];
}

export const ThemeTriples: ThemeTripleGroups = {
  First: triples([
    ['sBODY', 'BODYBackground'],
    ['sMathSVG', 'OWColor'],
    ['sKW', 'KWColor'],
    ['sKW', 'KWWeight'],
    ['sOW', 'OWColor'],
    ['sOW', 'OWWeight'],
    ['sLINENUMBER', 'KWColor'],
    ['sUCG', 'UPPERCOVERGradient'],
    ['sCONTROLBAR', 'CONTROLBARBackground'],
    ['sCONTROLBAR', 'CONTROLBARColor'],
    ['sCONTROLBARITEM', 'CONTROLBARITEMHover'],
    ['sCONTROLBARITEM', 'CONTROLBARITEMFontWeight'],
    ['sCONTROLBARMENU', 'CONTROLBARMENUBackground'],
    ['sCONTROLBARMENU', 'CONTROLBARColor'],
    ['sCONTROLBARSUBMENU', 'CONTROLBARSUBMENUBackground'],
    ['sLANGUAGESYMBOLSMENU', 'CONTROLBARMENUBackground'],
    ['sLANGUAGESYMBOLSMENU', 'CONTROLBARColor'],
    ['sLANGUAGESYMBOL', 'CONTROLBARITEMHover'],
    ['sLANGUAGESYMBOL', 'CONTROLBARITEMFontWeight'],
    ['sSLIDER', 'SLIDERBackground'],
    ['sSLIDER', 'SLIDERShadow'],
  ]),
  Monitor: triples([
    ['sSYMBOLSEVENTS', 'SYMBOLSEVENTSBackground'],
    ['sSYMBOLS', 'SYMBOLSBackground'],
    ['sSYMBOLSEVENTSLABELS', 'SYMBOLSEVENTSLABELSColor'],
    ['sSYMBOLSEVENTSVALUES', 'SYMBOLSEVENTSVALUESColor'],
    ['sSYMBOLSEVENTSVALUES', 'SYMBOLSEVENTSVALUESWeight'],
    ['sQUORETTE', 'SYMBOLSEVENTSBackground'],
    ['sQUORETTE', 'QUORETTEColor'],
    ['sQUORETTE', 'QUORETTEWeight'],
    ['sCOLORIZER', 'QUORETTEMaterialColor'],
    ['sCOLORIZER', 'QUORETTEMaterialWeight'],
  ]),
  Last: triples([
    ['sEXTERNAL01', 'EXTERNAL01Background'],
    ['sBoxShadow3', 'BoxShadow3'],
    ['sBoxShadow1', 'BoxShadow1'],
    ['sBoxShadow2', 'BoxShadow2'],
    ['sBoxShadow4', 'BoxShadow4'],
  ]),
};
