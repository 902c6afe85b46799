local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(教えてもらってばかりだったのは、私のほ\nうなのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あいつの隣に立つ、って。友だちに、戻れ\nたんだね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……残っているのは、セスマイアさんの封\n筒だけ)');","KWA();","EEN('NULL');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
