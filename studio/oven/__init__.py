"""Turns the studio's recipes into the files under assets/."""
