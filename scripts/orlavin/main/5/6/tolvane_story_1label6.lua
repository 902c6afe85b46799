local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は背を向けて、人混みの中へ消えてし\nまった。');","KWA();","NAM('$OWNER');","NAR('私は、その場に立ち尽くすしかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何が、どうなってるの……)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
