local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃああああっ！');","KWA();","NAM('$OWNER');","NAR('朝の住宅街に、私の悲鳴が響き渡った。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
