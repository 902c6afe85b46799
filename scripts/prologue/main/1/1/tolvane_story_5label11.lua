local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/white.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('窓の外が光ったかと思うと、視界が真っ白に\n塗りつぶされた。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
