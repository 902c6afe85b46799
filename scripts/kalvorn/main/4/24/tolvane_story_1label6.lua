local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct53.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('だから……お願いだから、壊さないで……。');","KWA();","NAM('$OWNER');","NAR('涙で、カルヴォルンさんの顔がにじんで見え\nる。');","KWA();","NAM('$OWNER');","NAR('編集部じゅうの視線が、私たちに集まってい\nるのがわかった。');","KWA();","EEN('label7');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
