// English texts use American spelling: the British forms found in a text, for tests.
const BRITISH =
  /\b\w*(colour|favourite|behaviour|neighbour|honour|labour|flavour|centre|centred|metre|litre|organis|recognis|customis|prioritis|synchronis|summaris|categoris|analys(?:e|ed|es|ing)\b|cancell(?:ed|ing)|travell|labell|modell|catalogue|licence|defence|programme|dialogue|\bgrey)\w*/gi;

export function britishSpellings(text: string): string[] {
  return text.match(BRITISH) ?? [];
}
