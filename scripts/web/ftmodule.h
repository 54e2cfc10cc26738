/* The FreeType modules the browser build keeps (scripts/web/libs.sh puts this list before the
   library's own): the game draws TrueType fonts only, so the drivers of the other font formats and
   the renderers it never asks for stay out of the page's code. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
