"""Buildings, plants and landmarks, shared by the city maps, their thumbnails and the level backdrops."""
