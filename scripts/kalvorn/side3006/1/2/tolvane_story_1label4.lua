local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ちょ、ちょっと、カルヴォルンさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行っちゃった……)');","KWA();","NAM('$OWNER');","NAR('階段を上る足音は、あっという間に遠ざかっ\nていった。');","KWA();","EEN('label5');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
