// "<drawing>.svg?png" imports: the build rasterizes the drawing at its own size
// and the module's default export is the PNG as a data URI.
declare module '*.svg?png' {
  const pngDataUri: string;
  export default pngDataUri;
}
