local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_5.jpg"],"sounds":["sound/qk_03_07SH_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('それでも、僕と一緒に来てくれるかい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……聞かないでください。答えなんて、とっ\nくに決まってます。');","KWA();","NAM('$OWNER');","NAR('涙と雨で、あの人の顔がにじんで見えた。');","KWA();","STO('0');","EEN('label23');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
