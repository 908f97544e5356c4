"""The pictures that several dishes share."""
