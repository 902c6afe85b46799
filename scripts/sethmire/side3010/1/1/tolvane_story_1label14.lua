local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('一瞬、何が起きたのかわからなかった。');","KWA();","NAM('$OWNER');","NAR('目の前に、驚いて見開かれたセスマイアさん\nの目がある。');","KWA();","NAM('$OWNER');","NAR('唇に残る、かすかな温もり。');","KWA();","NAM('セスマイア');","MES('い、今の……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、今のって……。');","KWA();","EEN('label15');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
