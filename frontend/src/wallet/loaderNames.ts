// The wallet's loader name; the shell's first script holds it without the store.
export const RELOAD_WALLET = "reloadWallet";
