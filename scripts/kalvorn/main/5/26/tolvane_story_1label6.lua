local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……。');","KWA();","NAM('$OWNER');","NAR('大きな手に引き寄せられて、私はカルヴォル\nンさんの胸に額を預けた。');","KWA();","EEN('label7');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()
