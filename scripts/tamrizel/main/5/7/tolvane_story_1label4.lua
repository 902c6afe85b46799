local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('その時、向かいの席から、ぱちぱちと小さな\n拍手が聞こえた。');","KWA();","NAM('$OWNER');","NAR('顔を上げると、男性の先輩と女性の先輩が、\n照れくさそうに手を叩いている。');","KWA();","NAM('$OWNER');","NAR('隣の席では、榊さんが、一度だけ大きくうな\nずいてくれた。');","KWA();","EEN('label5');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
