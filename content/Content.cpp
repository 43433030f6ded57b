// Authored scenes, templates and data assets register themselves from the files of this folder.
