// A countdown that can be paused: the time left, and since when it runs (null while paused).
export interface Countdown {
  left: number;
  runningSince: number | null;
}

export const startCountdown = (total: number, now: number): Countdown => ({ left: total, runningSince: now });

export const timeLeft = (countdown: Countdown, now: number) =>
  Math.max(0, countdown.runningSince === null ? countdown.left : countdown.left - (now - countdown.runningSince));

export const pauseCountdown = (countdown: Countdown, now: number): Countdown =>
  countdown.runningSince === null ? countdown : { left: timeLeft(countdown, now), runningSince: null };

export const resumeCountdown = (countdown: Countdown, now: number): Countdown =>
  countdown.runningSince === null ? { left: countdown.left, runningSince: now } : countdown;
