local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('……気がつくと、私は机に突っ伏していた。\n肩には、誰かの羽織がかけられている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、眠っちゃってた……！？\u3000原稿は！？)');","KWA();","EEN('label6');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
