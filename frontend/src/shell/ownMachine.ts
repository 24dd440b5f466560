// Whether a web address points at this machine, decided on the host as the URL parser
// writes it: every spelling of a loopback or unspecified address (127.1, 0x7f.1, 2130706433,
// [::1], [::127.0.0.1], [::ffff:7f00:1], localhost., a.localhost) reads the same there.

const LOCAL_NAMES = new Set(["localhost", "localhost.localdomain", "ip6-localhost", "ip6-loopback"]);

/** The four numbers of a dotted IPv4 address, or null. */
function ipv4(host: string): number[] | null {
  const match = /^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$/.exec(host);
  if (!match) return null;
  const parts = match.slice(1).map(Number);
  return parts.every((part) => part <= 255) ? parts : null;
}

/** 127.0.0.0/8 (loopback) and 0.0.0.0/8 ("this host"). */
const ownIpv4 = (parts: readonly number[]): boolean => parts[0] === 127 || parts[0] === 0;

/** The eight 16-bit groups of an IPv6 address (without brackets), or null. */
function ipv6(host: string): number[] | null {
  let text = host;
  const tail: number[] = [];
  const dotted = /:(\d{1,3}(?:\.\d{1,3}){3})$/.exec(text);
  if (dotted) {
    const v4 = ipv4(dotted[1]);
    if (!v4) return null;
    tail.push((v4[0] << 8) | v4[1], (v4[2] << 8) | v4[3]);
    // "::a.b.c.d" keeps its "::"; "x:a.b.c.d" loses the colon before the dotted part.
    text = text.slice(0, dotted.index + 1);
    if (!text.endsWith("::")) text = text.slice(0, -1);
  }
  const halves = text.split("::");
  if (halves.length > 2) return null;
  const read = (part: string): number[] | null => {
    if (part === "") return [];
    const groups = part.split(":").map((group) => (/^[0-9a-f]{1,4}$/i.test(group) ? Number.parseInt(group, 16) : Number.NaN));
    return groups.some(Number.isNaN) ? null : groups;
  };
  const head = read(halves[0]);
  const rest = halves.length === 2 ? read(halves[1]) : [];
  if (!head || !rest) return null;
  const known = head.length + rest.length + tail.length;
  if (halves.length === 1 ? known !== 8 : known > 7) return null;
  return [...head, ...new Array<number>(8 - known).fill(0), ...rest, ...tail];
}

function ownIpv6(groups: readonly number[]): boolean {
  const zeros = (count: number) => groups.slice(0, count).every((group) => group === 0);
  const embedded = [groups[6] >> 8, groups[6] & 255, groups[7] >> 8, groups[7] & 255];
  if (zeros(7)) return groups[7] <= 1; // :: and ::1
  if (zeros(6)) return ownIpv4(embedded); // IPv4-compatible ::a.b.c.d
  if (zeros(5) && groups[5] === 0xffff) return ownIpv4(embedded); // IPv4-mapped
  if (zeros(4) && groups[4] === 0xffff && groups[5] === 0) return ownIpv4(embedded); // IPv4-translated
  return false;
}

/** Whether a URL's host (as `URL.hostname` gives it) is this machine. */
export function isOwnMachineHost(hostname: string): boolean {
  const host = hostname.toLowerCase().replace(/\.+$/, "");
  if (host.startsWith("[") && host.endsWith("]")) {
    const groups = ipv6(host.slice(1, -1));
    return groups === null || ownIpv6(groups);
  }
  const v4 = ipv4(host);
  if (v4) return ownIpv4(v4);
  return LOCAL_NAMES.has(host) || host.endsWith(".localhost") || host === "";
}

/** The address parsed when it is an http or https address of another machine; null otherwise. */
export function remoteWebAddress(value: string): URL | null {
  try {
    const url = new URL(value.trim());
    return (url.protocol === "https:" || url.protocol === "http:") && !isOwnMachineHost(url.hostname) ? url : null;
  } catch {
    return null;
  }
}
