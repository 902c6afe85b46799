local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_lg_m.png","chara/qk_04_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！？\u3000どうしてここに……。');","KWA();","NAM('$OWNER');","NAR('雨の幕の向こうに、旅装束の人影が立ってい\nた。');","KWA();","NAM('タムリゼル');","MES('お迎えにあがったのでは、ございません。');","KWA();","EEN('label3');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
