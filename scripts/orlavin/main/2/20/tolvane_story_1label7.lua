local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ああ、やっと見つけた。$FIRSTNAME、ここにい\nたんだね。');","KWA();","NAM('$OWNER');","NAR('人だかりの真ん中から、オルラヴィンさんが\n私に手を振った。');","KWA();","EEN('label8');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
