"""The drawings, one module for each family."""
