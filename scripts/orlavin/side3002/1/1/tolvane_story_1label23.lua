local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(しょっぱいのしかないよって、僕が言った\nのにね。……もうひとつ焼こうか)');","KWA();","NAM('$OWNER');","NAR('甘い卵焼きなら、蜂蜜を少しだけ。タムリゼ\nルには、内緒にしておこう。');","KWA();","EEN('label24');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
