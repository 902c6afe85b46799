local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(そういえば、あれがまだだった)');","KWA();","NAM('$OWNER');","NAR('食事が一段落すると、真ん中のケーキが切り\n分けられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、チョコレートケーキ！\u3000つやつやで、\nおいしそう。');","KWA();","EEN('label2');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
