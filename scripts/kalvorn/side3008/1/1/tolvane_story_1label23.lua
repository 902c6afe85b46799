local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":["sound/qk_01_3020_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('迷えば筆は震え、恐れれば線は細る。胸を張\nり、まっすぐ書け。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言われても……どうしても手が震えちゃ\nうんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんに見られてるから、なん\nて言えない)');","KWA();","STO('0');","EEN('label24');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
