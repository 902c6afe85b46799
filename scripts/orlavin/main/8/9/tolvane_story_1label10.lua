local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('雨と風が、容赦なく顔に吹きつける。');","KWA();","NAM('$OWNER');","NAR('濡れた髪が頬に張りつき、息が上がる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……どこですか……！');","KWA();","NAM('$OWNER');","NAR('声は、すぐに雨音に呑まれて消えていく。');","KWA();","NAM('$OWNER');","NAR('足がもつれて、私は水たまりの中に膝をつい\nた。');","KWA();","NAM('$OWNER');","NAR('それでも、もう一度だけ、あの人の名前を呼\nんだ。');","KWA();","EEN('label11');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
