"""The game's tables. Each *.csv here is one; the long, regular ones come from the `tables()` of the scripts."""
