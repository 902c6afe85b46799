local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、行ってきます。タムリゼルさんも、\n気をつけて。');","KWA();","NAM('$OWNER');","NAR('改札で振り返ると、タムリゼルさんはまだ、\nそこに立ったままだった。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
