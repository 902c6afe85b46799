local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この馬のことも、これからよく考えねばなり\nませんね。');","KWA();","NAM('タムリゼル');","MES('まずは、家へ連れて帰りましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。庭で、また一緒に暮らせますね。');","KWA();","EEN('label9');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
