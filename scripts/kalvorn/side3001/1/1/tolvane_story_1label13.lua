local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな。皆が起きる。');","KWA();","NAM('$OWNER');","NAR('手を離すと、$FIRSTNAMEは布団を胸元まで引き\n上げ、じとりと俺を睨んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……こんな夜中に、何をしてるんですか。');","KWA();","EEN('label14');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
