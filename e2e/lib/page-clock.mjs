// A clock the test moves in the page: Date reads real time plus an offset, and intervals of a
// minute or more (the app's long timers) wait for the test to move the clock instead of real
// time. Installed before the timers it should govern are set; a reload removes it.
export async function installPageClock(app) {
  await app.script(`
    if (window.__pageClock) return;
    const RealDate = Date;
    const realSetInterval = window.setInterval.bind(window);
    const realClearInterval = window.clearInterval.bind(window);
    let offset = 0;
    class MovedDate extends RealDate {
      constructor(...args) {
        if (args.length === 0) super(RealDate.now() + offset);
        else super(...args);
      }
      static now() {
        return RealDate.now() + offset;
      }
    }
    window.Date = MovedDate;
    const timers = new Map();
    let nextId = 1_000_000_000;
    window.setInterval = (callback, ms, ...args) => {
      if (typeof callback !== "function" || !(ms >= 60_000)) return realSetInterval(callback, ms, ...args);
      const id = nextId++;
      timers.set(id, { callback, ms, due: MovedDate.now() + ms, args, fired: 0 });
      return id;
    };
    window.clearInterval = (id) => (timers.delete(id) ? undefined : realClearInterval(id));
    window.__pageClock = {
      // Moves the clock on, running each long interval as often as it falls due on the way.
      advance(ms) {
        const end = MovedDate.now() + ms;
        for (;;) {
          const next = [...timers.values()].filter((timer) => timer.due <= end).sort((a, b) => a.due - b.due)[0];
          if (!next) break;
          offset += next.due - MovedDate.now();
          next.due += next.ms;
          next.fired += 1;
          next.callback(...next.args);
        }
        offset += end - MovedDate.now();
      },
      // How often the intervals of \`ms\` ran so far.
      fired(ms) {
        return [...timers.values()].filter((timer) => timer.ms === ms).reduce((sum, timer) => sum + timer.fired, 0);
      },
    };
  `);
}

// Moves the page's clock and the reference service's together, so tokens the service issues
// expire when the page thinks they do.
export async function advanceClocks(app, service, seconds) {
  await service.hook("POST", "/clock", { advanceSeconds: seconds });
  await app.script("window.__pageClock.advance(arguments[0]);", seconds * 1000);
}
