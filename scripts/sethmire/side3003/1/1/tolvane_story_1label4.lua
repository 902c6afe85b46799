local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_d_horse_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('馬');","MES('(朝から騒がしい。わしはまだ、草をはんで\nおるところじゃ)');","KWA();","NAM('$OWNER');","NAR('主の後ろから、娘がひょこりと顔を出した。\n動きやすそうな服を着ておる。');","KWA();","NAM('馬');","MES('(ほう。今日は娘も一緒か)');","KWA();","NAM('馬');","MES('(娘に良いところを見せたいのであろう。見\nえ見えじゃ)');","KWA();","EEN('label5');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
