local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私は何も言わず、ただまっすぐにカルヴォル\nンさんの目を見つめ返した。');","KWA();","NAM('カルヴォルン');","MES('……ほう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここで先に目を伏せたら、なんだか負けな\n気がする)');","KWA();","EEN('label12');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
