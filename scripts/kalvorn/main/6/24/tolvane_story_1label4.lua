local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('城下の祭りの歌だ。出陣の前には、いつもこ\nれを口ずさんだ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、どこか照れくさそうに\n目をそらした。');","KWA();","EEN('label5');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
