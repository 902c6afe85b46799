local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('下の句は、まだ浮かびませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃ、歌が途中のままです。');","KWA();","NAM('タムリゼル');","MES('続きは、向こうで必ず詠みます。');","KWA();","EEN('label2');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
