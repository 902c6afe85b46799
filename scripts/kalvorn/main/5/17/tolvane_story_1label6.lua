local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('肩を並べて歩く二人の足音が、静かな夜道に\n響く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさん。');","KWA();","NAM('カルヴォルン');","MES('何だ、$FIRSTNAME。');","KWA();","EEN('label7');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
