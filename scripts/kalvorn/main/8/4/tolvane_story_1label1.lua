local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、よく聞け。');","KWA();","NAM('カルヴォルン');","MES('我らが発つところを、お前に見せるつもりは\nなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしてですか。最後まで、いちばん近くで\n見送りたかったのに。');","KWA();","EEN('label2');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
