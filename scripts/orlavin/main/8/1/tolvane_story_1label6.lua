local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('はい、今日のお弁当。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……今日も作ってくれたんですか。');","KWA();","EEN('label7');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
