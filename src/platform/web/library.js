// What the compiled code needs of the compiler's own page library, beyond what it can see: SDL's sound
// calls these from inline script, to resume itself on the first touch and to fill its buffers.
mergeInto(LibraryManager.library, {
  tiffin_sound_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tiffin_sound_helpers: function() {},
});
