local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/white.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('$OWNER');","NAR('社の隙間から、真っ白な光があふれ出した。');","KWA();","NAM('$OWNER');","NAR('雷鳴とも地鳴りともつかない音が、嵐の夜を\n引き裂いた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
