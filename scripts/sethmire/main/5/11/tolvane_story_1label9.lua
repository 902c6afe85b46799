local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s024_t3.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('落ち着け、家主。今宵のお前は、俺の客だ。\n堂々としておればよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言われても……。');","KWA();","NAM('カルヴォルン');","MES('城の宴に比べれば、かわいいものだ。');","KWA();","EEN('label10');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
