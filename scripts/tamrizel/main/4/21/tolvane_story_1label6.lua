local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長。$LASTNAMEさんのコラムは、読者の評\n判も上々でした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","NAM('$OWNER');","NAR('隣の席から、榊さんが静かに立ち上がった。');","KWA();","EEN('label7');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
