local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……では、問います。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(銃口の先が、かすかに震えている)');","KWA();","NAM('タムリゼル');","MES('四百年前のあの夜、あなたは天守で、何を見\nたのですか。');","KWA();","NAM('カルヴォルン');","MES('……何を、とは。');","KWA();","EEN('label13');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
