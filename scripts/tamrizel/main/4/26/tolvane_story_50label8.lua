local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":["sound/qk_04_04_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('ですから明日も、胸を張って出かけなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今、名前で……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(初めて、そう呼んでくれた)');","KWA();","NAM('$OWNER');","NAR('月明かりの下で、タムリゼルさんがほんの少\nし照れたように目を細めた。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
