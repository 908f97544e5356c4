"""The pictures: each module or package here is a family, baked into the folder of its name."""
