local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺もだ。まだ行ってもいねえのに、もう帰り\nたくなってる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……早く、帰ってきてくださいね。');","KWA();","EEN('label5');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
