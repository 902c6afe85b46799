local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(止まっちゃった……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真っ暗で、何も見えない)');","KWA();","EEN('label2');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
