local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ずいぶん使い込まれた帳面だね。表紙がすっ\nかり柔らかくなってる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('祖母は、季節のお菓子を作るのが好きだった\nんです。');","KWA();","EEN('label4');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
