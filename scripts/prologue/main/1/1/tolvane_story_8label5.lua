local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01a_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('不意に、ぱちりと明かりが戻った。');","KWA();","NAM('カルヴォルン');","MES('なっ……！？\u3000火も焚かずに、部屋が昼のよ\nうに……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった、電気が戻った……。');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
