local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('言われるまま目を閉じると、髪を撫でる手の\n感触だけが残った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見張ってるだなんて、まるで戦の夜みたい)');","KWA();","NAM('$OWNER');","NAR('窓を打つ雨の音が、だんだんと遠くなってい\nく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……なんだか、すごく安心する)');","KWA();","NAM('$OWNER');","NAR('そのまま私は、深い眠りに落ちていった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
