local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆、聞け。我らは、この世で生きる。だが、\n城を売った者の名だけは、必ず突きとめる。');","KWA();","NAM('カルヴォルン');","MES('四百年越しの謀だ。相手に不足はない。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
