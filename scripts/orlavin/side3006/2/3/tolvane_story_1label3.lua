local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、台所の戸が、がらりと勢いよく開い\nた。');","KWA();","NAM('$OWNER');","NAR('中から出てきたのは、顔じゅう煤だらけのセ\nスマイアさんだった。');","KWA();","EEN('label4');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
