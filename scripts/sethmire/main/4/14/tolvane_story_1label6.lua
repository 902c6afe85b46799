local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関の戸が閉まり、タムリゼルさんの足音が\n遠ざかっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの約束を、あんなに気にしているなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱりタムリゼルさんは、自分の行く末\nを知ってしまったんだ)');","KWA();","EEN('label7');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
