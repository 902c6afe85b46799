local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('どんっ。');","KWA();","NAM('$OWNER');","NAR('後ろから来た誰かの肩が、私の背中に強くぶ\nつかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","EEN('label9');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
