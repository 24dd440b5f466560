// WebP encoding in the page. The web view's canvas may not encode WebP (it silently
// falls back to PNG), so the libwebp encoder compiled to WebAssembly stands in for it.
// The codec's declarations use the package's global EmscriptenWasm types without referencing them.
/// <reference types="@jsquash/webp/emscripten-types" />
import createWebpEncoder, { type WebPModule } from "@jsquash/webp/codec/enc/webp_enc.js";
import wasmUrl from "@jsquash/webp/codec/enc/webp_enc.wasm?url";
import { defaultOptions } from "@jsquash/webp/meta.js";

let encoder: Promise<WebPModule> | null = null;

async function instantiate(): Promise<WebPModule> {
  const response = await fetch(wasmUrl);
  if (!response.ok) throw new Error(`WebP encoder not available (${response.status})`);
  const wasmBinary = await response.arrayBuffer();
  const options = { noInitialRun: true, wasmBinary } as unknown as Parameters<typeof createWebpEncoder>[0];
  return createWebpEncoder(options);
}

function loadEncoder(): Promise<WebPModule> {
  encoder ??= instantiate().catch((error: unknown) => {
    encoder = null;
    throw error;
  });
  return encoder;
}

/** Encodes pixels as WebP; `quality` runs from 0 to 1 like the canvas's. */
export async function encodeWebp(image: ImageData, quality: number): Promise<Uint8Array> {
  const module = await loadEncoder();
  const bytes = module.encode(image.data, image.width, image.height, {
    ...defaultOptions,
    quality: Math.round(Math.min(Math.max(quality, 0), 1) * 100),
  });
  if (!bytes) throw new Error("WebP encoding failed");
  return bytes;
}
