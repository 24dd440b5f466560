import { describe, expect, it } from "vitest";
import { isOwnMachineHost, remoteWebAddress } from "./ownMachine";
import { shownPublicImage } from "../recipes/library/publicRecipes";
import { isAcceptedPictureAddress } from "../collections/wardrobe/pictureUrl";

// Every spelling of this machine that an address may use, as typed or stored.
const OWN_MACHINE = [
  "https://localhost/x.png",
  "https://LOCALHOST:17899/x.png",
  "https://localhost.:17899/x.png",
  "https://localhost../x.png",
  "https://a.localhost.:17899/x.png",
  "https://deep.a.localhost/x.png",
  "http://localhost.localdomain/x.png",
  "http://ip6-localhost/x.png",
  "https://127.0.0.1/x.png",
  "https://127.1/x.png",
  "https://127.0.1/x.png",
  "https://127.9.9.9/x.png",
  "https://127.0.0.1./x.png",
  "https://0x7f.1/x.png",
  "https://0x7f000001/x.png",
  "https://017700000001/x.png",
  "https://2130706433/x.png",
  "https://0/x.png",
  "https://0.0.0.0/x.png",
  "https://%6c%6fcalhost/x.png",
  "https://[::1]/x.png",
  "https://[0:0:0:0:0:0:0:1]/x.png",
  "https://[::]/x.png",
  "https://[::127.0.0.1]/x.png",
  "https://[::7f00:1]/x.png",
  "https://[::ffff:127.0.0.1]/x.png",
  "https://[::ffff:7f00:1]/x.png",
  "https://[::ffff:0:127.0.0.1]/x.png",
  "https://[0:0:0:0:0:ffff:7f00:0001]/x.png",
  "https://[::ffff:0.0.0.0]/x.png",
  "https://user@localhost/x.png",
];

const ELSEWHERE = [
  "https://images.example.com/shirt.webp",
  "https://localhost.example.com/x.png",
  "https://notlocalhost/x.png",
  "https://128.0.0.1/x.png",
  "https://10.0.0.1/x.png",
  "https://[2001:db8::1]/x.png",
  "https://[::ffff:8.8.8.8]/x.png",
  "https://[fe80::1]/x.png",
];

describe("this machine, in every spelling", () => {
  it.each(OWN_MACHINE)("%s is this machine", (address) => {
    expect(isOwnMachineHost(new URL(address).hostname)).toBe(true);
    expect(remoteWebAddress(address)).toBeNull();
    expect(isAcceptedPictureAddress(address)).toBe(false);
    expect(shownPublicImage({ imageUrl: address } as Parameters<typeof shownPublicImage>[0], "https://api.kelvara.test/api/v1")).toBeUndefined();
  });

  it.each(ELSEWHERE)("%s is another machine", (address) => {
    expect(isOwnMachineHost(new URL(address).hostname)).toBe(false);
    expect(remoteWebAddress(address)?.href).toBe(new URL(address).href);
    expect(isAcceptedPictureAddress(address)).toBe(true);
  });

  it("lets a library picture come from the service's own origin, wherever that is", () => {
    const recipe = (imageUrl: string) => ({ imageUrl }) as Parameters<typeof shownPublicImage>[0];
    expect(shownPublicImage(recipe("http://127.0.0.1:4100/recipes/images/a.webp"), "http://127.0.0.1:4100/api/v1")).toBe("http://127.0.0.1:4100/recipes/images/a.webp");
    expect(shownPublicImage(recipe("http://127.0.0.1:4101/a.webp"), "http://127.0.0.1:4100/api/v1")).toBeUndefined();
    expect(shownPublicImage(recipe("file:///etc/passwd"), "http://127.0.0.1:4100/api/v1")).toBeUndefined();
  });
});
