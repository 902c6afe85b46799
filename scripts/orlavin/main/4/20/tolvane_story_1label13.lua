local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('本当はね、君には、ただの僕として出会いた\nかったんだ。');","KWA();","NAM('オルラヴィン');","MES('どの家の名もついていない、庭を駆け回って\nいた頃のオルラヴィンとして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私が見てきたのは、最初からずっと、た\nだのオルラヴィンさんですよ。');","KWA();","EEN('label14');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
