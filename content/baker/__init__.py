"""Turns the sources under content/ into the game's package. docs/content.md is the guide."""
