local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕方。顔を上げると、編集部に残っているの\nは私だけだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日一日で、三つも却下された)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(期限まで、あと八日。このままじゃ、営業\n部に戻される)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ううん、弱気になっちゃだめ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は、もう帰ろう。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
