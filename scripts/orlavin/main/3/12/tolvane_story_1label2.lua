local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('これ、全部オルラヴィンさんが？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(前は、温めた唐揚げにまで、蜂蜜をたっぷ\nりかけてたのに)');","KWA();","NAM('オルラヴィン');","MES('見て、今日は蜂蜜もパンの分だけにしておい\nたよ。タムリゼルに叱られたからね。');","KWA();","EEN('label3');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
