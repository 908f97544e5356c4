"""The start, loading and photo screens, and the buttons, alerts and banners that every screen shares."""
