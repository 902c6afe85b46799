local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('編集部員');","MES('……。');","KWA();","NAM('$OWNER');","NAR('振り返ると、隣の席の先輩たちは、さっと目\nをそらした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰も、何も言ってくれない……)');","KWA();","NAM('$OWNER');","NAR('編集長ににらまれたくないのは、誰だって同\nじなのだ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
