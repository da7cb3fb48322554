#pragma once

// The strength credited for time away: the automatic lifts the character would have made,
// one every `liftInterval` seconds, each worth `strengthPerLift`, scaled by the offline-income
// `rate`. A non-positive interval would make the lift count unbounded: it credits nothing.
float OfflineCredit(float rate, float strengthPerLift, double secondsAway, float liftInterval);
