local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……では、お待ちしております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。待っていてください。');","KWA();","NAM('$OWNER');","NAR('窓から差し込む冬の日差しが、卓袱台の年賀\n状を、優しく照らしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今年は、きっといい年になる)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
