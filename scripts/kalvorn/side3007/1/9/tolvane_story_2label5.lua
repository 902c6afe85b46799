local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('いたっ！');","KWA();","NAM('$OWNER');","NAR('ぱちん、と閉じた扇の先で、おでこを軽く叩\nかれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何するんですか、いきなり！');","KWA();","EEN('label6');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
