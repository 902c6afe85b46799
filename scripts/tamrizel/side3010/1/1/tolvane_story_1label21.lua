local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('鞄の口から、定期入れがすべり落ちて、床の\n上で跳ねた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ！');","KWA();","NAM('$OWNER');","NAR('慌てて手を伸ばすと、同じように伸ばされた\n手と、指先が触れ合った。');","KWA();","EEN('label22');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
