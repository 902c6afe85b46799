local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は慌てて布団を頭までかぶった。寝起きの\n顔なんて、見せられるわけがない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(しかもパジャマ……よりによっていちばん\nくたびれたやつ……)');","KWA();","EEN('label8');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
