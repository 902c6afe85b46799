local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、参るぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい！');","KWA();","EEN('label6');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
