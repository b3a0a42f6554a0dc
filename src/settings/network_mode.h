// Whether the link runs over the network instead of the serial ports, from theApp.m_strNetConnEn.
// Reads theApp unlocked: call it on the UI thread, or on a link thread while the link is open (the
// text changes only on the UI thread, with the link closed).
#pragma once

// True when NetConnEn converts to a number other than 0 ("2", " 1", "-1"); "0", "00", "abc" and an
// empty text select the serial ports. Every reader of the setting decides through this one test.
bool IsNetworkMode();
