local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われて手元を見ると、茶碗の底には、まだ\n緑色のお茶が少しだけ残っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……。本当ですね。');","KWA();","EEN('label3');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
