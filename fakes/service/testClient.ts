// A small client of the service for tests: JSON requests through fetch, and the test hooks.
export interface Answer<T = Record<string, unknown>> {
  status: number;
  body: T;
}

export interface ServiceClient {
  call<T = Record<string, unknown>>(method: string, path: string, body?: unknown, token?: string): Promise<Answer<T>>;
  hook<T = Record<string, unknown>>(method: string, path: string, body?: unknown): Promise<T>;
}

export function serviceClient(origin: string): ServiceClient {
  const send = async (method: string, url: string, body?: unknown, token?: string) => {
    const headers: Record<string, string> = { "Content-Type": "application/json", "X-Kelvara-Sync-Protocol": "2" };
    if (token) headers.Authorization = `Bearer ${token}`;
    const answer = await fetch(url, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
    const text = await answer.text();
    return { status: answer.status, body: text ? (JSON.parse(text) as unknown) : null };
  };
  return {
    call: (method, path, body, token) => send(method, `${origin}/api/v1${path}`, body, token) as never,
    async hook(method, path, body) {
      const answer = await send(method, `${origin}/__test${path}`, body);
      if (answer.status >= 400) throw new Error(`hook ${path}: ${answer.status} ${JSON.stringify(answer.body)}`);
      return answer.body as never;
    },
  };
}
