local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('わしは鼻先で、娘の背中をぐいと押した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('んん……。');","KWA();","NAM('$OWNER');","NAR('傾いた娘の頭は、すとんと主の肩に落ちた。');","KWA();","EEN('label35');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
