local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('この十年で、図書館の本は一通り読んだから\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃあ、榊さんは……。');","KWA();","NAM('榊');","MES('うん。誰の手で、どう終わるのかも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","EEN('label4');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
