"""The market street on which a dish is chosen: seven stalls, what stands on and around them, and the town behind."""
