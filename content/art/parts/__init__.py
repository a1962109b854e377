"""Shared parts that the drawings are built from. Nothing in here is a picture by itself."""
