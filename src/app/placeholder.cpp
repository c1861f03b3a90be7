// Composition root lands here.
