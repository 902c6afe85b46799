local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社に着くと、私はまっすぐ編集長の席へ向\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日こそ、ちゃんと話を聞いてもらうんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、お願いがあります。');","KWA();","EEN('label2');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
