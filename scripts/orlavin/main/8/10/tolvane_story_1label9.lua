local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct192.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('馬は、雨に煙る夜の街を駆け抜けていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(毎朝通った駅。手を振ってくれた、あの改\n札)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さようなら。私の暮らした街)');","KWA();","NAM('$OWNER');","NAR('信号の光が、濡れた路面に揺らめいては流れ\nていく。');","KWA();","NAM('$OWNER');","NAR('窓の明かりが、ひとつ、またひとつと遠ざか\nる。');","KWA();","NAM('$OWNER');","NAR('振り返らずに、私は前だけを見ていた。');","KWA();","EEN('label10');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
