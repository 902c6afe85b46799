local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('目を開けると、カルヴォルンさんは縁側に腰\nを下ろし、リボンをほどいていた。');","KWA();","NAM('カルヴォルン');","MES('座れ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。');","KWA();","EEN('label6');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
