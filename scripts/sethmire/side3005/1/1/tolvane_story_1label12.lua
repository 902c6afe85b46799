local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('感心したようにうなずくセスマイアさんを居\n間に残して、私は台所へ向かった。');","KWA();","NAM('$OWNER');","NAR('早く朝ごはんを作らないと、みんなのお腹が\n鳴り出してしまう。');","KWA();","EEN('label13');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
