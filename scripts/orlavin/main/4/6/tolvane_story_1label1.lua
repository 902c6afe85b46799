local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t3.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(待って……！\u3000お願い、気づいて)');","KWA();","NAM('$OWNER');","NAR('人混みを縫うようにして、オルラヴィンさん\nはどんどん改札のほうへ進んでいく。');","KWA();","EEN('label2');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
