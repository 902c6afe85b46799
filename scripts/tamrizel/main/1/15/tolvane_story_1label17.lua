local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……あの、本、片づけますね。');","KWA();","NAM('$OWNER');","NAR('散らばった本を拾い集める間も、胸の鼓動は\nなかなか収まらなかった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
