local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('顔を上げると、セスマイアさんはくすぐった\nそうに笑っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんこそ、耳まで真っ赤です。');","KWA();","EEN('label6');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
