local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。明日からの戦の話を、毎晩俺に聞\nかせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。毎晩、報告します。');","KWA();","EEN('label5');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
