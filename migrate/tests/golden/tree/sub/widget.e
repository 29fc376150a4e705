class WIDGET inherit ZV_O_WIDGET
feature t: ZV_DND_TARGET; x: ZV; y: ZV_Drag_and_Drop end