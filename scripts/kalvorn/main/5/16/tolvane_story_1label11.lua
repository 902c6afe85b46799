local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('言い伝えの続きのこと、覚えてるかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四百年の後、一人の娘の家に……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その先は、紙が破れていて読めなかった)');","KWA();","EEN('label12');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
