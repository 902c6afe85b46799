local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社の前で、ちょうど出社してきた榊さんと\n顔を合わせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、おはようございます。');","KWA();","NAM('榊');","MES('おはよう、$LASTNAMEさん。');","KWA();","EEN('label7');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
