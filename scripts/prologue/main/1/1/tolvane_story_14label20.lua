local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(はあ……とんでもないことになっちゃった)');","KWA();","NAM('$OWNER');","NAR('張りつめていたものが解けたせいか、ふっと\n体から力が抜けていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……なんだか、頭がくらくらする……)');","KWA();","EEN('label21');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
