local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ba_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、行け。あやつを連れ戻してこい。');","KWA();","NAM('カルヴォルン');","MES('別れも告げずに発つのは、武士の恥だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('必ず、連れて帰ります！');","KWA();","EEN('label13');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
