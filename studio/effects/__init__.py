"""Everything that moves by itself: particle effects and skeletons. docs/formats.md describes their files."""
