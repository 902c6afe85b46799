local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('レジを済ませると、飲み物は大きな袋四つ分\nになった。');","KWA();","NAM('$OWNER');","NAR('台の上に並んだ袋を見て、私は思わず苦笑い\nする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ、二人で持って帰れるかな……)');","KWA();","EEN('label3');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
