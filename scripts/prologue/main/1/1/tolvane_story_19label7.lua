local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('この書物、すごいね。描かれた絵が、まるで\n生きてるみたいだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、私の雑誌を床いっぱい\nに広げて眺めている。');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
