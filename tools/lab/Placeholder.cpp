// TODO: remove once the lab has sources.
