local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('雨に打たれながら、私は二人をまっすぐに見\nつめ返した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見送るだけなんて、もうできない)');","KWA();","EEN('label4');"] ]]
function story_1100060028()
	setupResource(a)
	startScript(b)
end
story_1100060028()
