local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋の真ん中で、カルヴォルンさんが腕を組\nんで座っていた。');","KWA();","NAM('カルヴォルン');","MES('来たか。待ちかねたぞ、家主。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。こんな時間に、どうした\nんですか？');","KWA();","EEN('label3');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
