import { encodeWebp } from "./webpEncoder";

export interface ImageReduceOptions {
  maxWidth?: number;
  maxHeight?: number;
  quality?: number;
}

export const IMAGE_LOAD_ERROR = "Non sono riuscito a leggere l'immagine.";
export const CANVAS_UNAVAILABLE_ERROR = "Canvas non disponibile per convertire l'immagine.";

/** The size an image is drawn at: scaled down to fit, never up, each side at least 1 pixel. */
export function fittedSize(
  width: number,
  height: number,
  maxWidth: number,
  maxHeight: number,
): { width: number; height: number } {
  const scale = Math.min(maxWidth / width, maxHeight / height, 1);
  return {
    width: Math.max(1, Math.round(width * scale)),
    height: Math.max(1, Math.round(height * scale)),
  };
}

function loadImage(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(IMAGE_LOAD_ERROR));
    image.src = url;
  });
}

/** Reads a picked image, fits it in 1024×1024 (by default) and re-encodes it as a WebP data URL. */
export async function imageFileToDataUrl(file: Blob, options: ImageReduceOptions = {}): Promise<string> {
  const { maxWidth = 1024, maxHeight = 1024, quality = 0.72 } = options;
  const url = URL.createObjectURL(file);
  try {
    const image = await loadImage(url);
    if (!image.naturalWidth || !image.naturalHeight) throw new Error(IMAGE_LOAD_ERROR);
    const size = fittedSize(image.naturalWidth, image.naturalHeight, maxWidth, maxHeight);
    const canvas = document.createElement("canvas");
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext("2d");
    if (!context) throw new Error(CANVAS_UNAVAILABLE_ERROR);
    context.drawImage(image, 0, 0, size.width, size.height);
    const native = canvas.toDataURL("image/webp", quality);
    if (native.startsWith("data:image/webp")) return native;
    const bytes = await encodeWebp(context.getImageData(0, 0, size.width, size.height), quality);
    return await blobToDataUrl(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "image/webp" }));
  } finally {
    URL.revokeObjectURL(url);
  }
}

function blobToDataUrl(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () =>
      typeof reader.result === "string" ? resolve(reader.result) : reject(new Error(IMAGE_LOAD_ERROR));
    reader.onerror = () => reject(reader.error ?? new Error(IMAGE_LOAD_ERROR));
    reader.readAsDataURL(blob);
  });
}
