local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(止まっちゃった……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真っ暗で、何も見えない)');","KWA();","EEN('label9');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
