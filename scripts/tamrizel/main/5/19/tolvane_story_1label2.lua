local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('布団に入っても、なかなか眠れなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る手立てが、見つかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(喜ばなきゃいけないことなのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんが、いなくなる)');","KWA();","NAM('$OWNER');","NAR('天井を見つめていると、耳の奥で、かすかな\n音が鳴り始めた。');","KWA();","EEN('label3');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
