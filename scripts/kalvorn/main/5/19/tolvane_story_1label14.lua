local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg","chara/qk_01bb_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今夜は、そばにいてほしいです。');","KWA();","EEN('label15');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
