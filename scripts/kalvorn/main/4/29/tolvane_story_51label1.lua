local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('そろそろ着くぞ。顔を拭いておけ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……誰のせいだと思ってるんですか。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
