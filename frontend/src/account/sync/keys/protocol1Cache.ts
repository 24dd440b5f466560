// The data key of a protocol-1 account, kept in memory until a key error or sign-out.
let cached: CryptoKey | null = null;

export const cachedProtocol1Key = () => cached;
export const cacheProtocol1Key = (key: CryptoKey) => {
  cached = key;
};
export const forgetProtocol1Key = () => {
  cached = null;
};
