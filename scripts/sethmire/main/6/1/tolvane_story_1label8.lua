local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('チンピラ');","MES('へへっ。見ぃつけた。');","KWA();","NAM('$OWNER');","NAR('暗がりから、派手な柄のシャツを着た男が、\nにやにやと笑いながら現れた。');","KWA();","EEN('label9');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
