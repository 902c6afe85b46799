local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f7_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんは、どう思いますか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんのところなら、この時代のこともいろ\nいろ教われますよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは腕を組んで、うーんと天井\nを見上げた。');","KWA();","EEN('label7');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
