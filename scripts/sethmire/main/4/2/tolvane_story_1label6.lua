local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('昼休みが明けると、私は意を決して編集長の\n席へ向かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま雑用だけの毎日なんて、やっぱり\n嫌だ)');","KWA();","NAM('$OWNER');","NAR('ゆうべ遅くまでかかって考えた新しい企画書\nを、胸に抱えて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、少しだけお時間をいただけますか。');","KWA();","EEN('label7');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
