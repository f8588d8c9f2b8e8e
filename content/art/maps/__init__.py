"""The world map and the travel board: their lands, roads and landmarks."""
