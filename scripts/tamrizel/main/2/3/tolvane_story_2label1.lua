local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('どさりという音とともに、私はベッドの上に\n放り出されていた。');","KWA();","NAM('$OWNER');","NAR('布団のおかげで痛くはない。でも、頭の中は\n真っ白だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、な、何するんですか、いきなり！');","KWA();","EEN('label2');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
