local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f9_lg_l.png","chara/qk_d_man7_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","BLK('0','0','0');","NAM('チンピラ');","MES('いっ……いてててて！\u3000放せ、放しやがれ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……！');","KWA();","NAM('$OWNER');","NAR('いつの間にか、セスマイアさんが男の腕をね\nじり上げていた。');","KWA();","EEN('label7');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
