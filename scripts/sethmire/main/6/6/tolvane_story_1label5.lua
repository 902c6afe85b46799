local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct219.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('言わなくていい。君は間違ってねえよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、私……。');","KWA();","EEN('label6');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
