local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('枕元でスマホのアラームが鳴り響き、私はの\nろのろと手を伸ばした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あれ？\u3000もう、こんな時間？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今朝は、セスマイアさんの声がしなかった)');","KWA();","NAM('$OWNER');","NAR('あの朝から、川沿いを走るのが私たちの日課\nになっていたはずなのに。');","KWA();","NAM('$OWNER');","NAR('窓の外はもうすっかり明るく、家の中は妙に\n静かだった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
