local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('寝間着姿のあの方が、寝台の上で小さく身を\n縮める。');","KWA();","NAM('$OWNER');","NAR('私はなるべくそちらを見ぬよう、目を窓に向\nけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('寒い……。お布団、返してください！');","KWA();","EEN('label15');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
