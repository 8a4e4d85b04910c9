// Filled in with the profile facade.
