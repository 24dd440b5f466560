import { useEffect, useState } from "react";

type BridgeWindow = Window & { __KELVARA__?: { invoke(cmd: string, args?: unknown): Promise<unknown> } };

// Start page until the shell lands: proves the round trip to the host.
export function App() {
  const [version, setVersion] = useState<string>("…");
  useEffect(() => {
    const bridge = (window as BridgeWindow).__KELVARA__;
    if (!bridge) {
      setVersion("no host");
      return;
    }
    bridge.invoke("plugin:app|version").then(
      (v) => setVersion(String(v)),
      (e: unknown) => setVersion(String(e)),
    );
  }, []);
  return (
    <main>
      <h1>Kelvara</h1>
      <p id="host-version">{version}</p>
    </main>
  );
}
