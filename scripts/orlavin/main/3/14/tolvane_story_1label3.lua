local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('タムリゼルは河原で、一日じゅう空を見てい\nる。嵐の兆しを探しているんだ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
