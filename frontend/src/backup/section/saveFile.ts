// Offers a text as a download under the given name; the window saves it in the downloads folder.
export function saveTextFile(text: string, name: string, type: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download reads the blob after the click returns; let it go once that has surely begun.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
