#pragma once
// Extra data of a catalogue record. The game stores nothing in it; every record owns one.

class VXInAppsCustomData {};
