library ["ZV"] "ZV" ZV_Objects "ZV_Drag_and_Drop" Y\x
