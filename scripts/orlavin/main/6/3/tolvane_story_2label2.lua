local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('着いたよ。先に入っていて。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはエンジンをかけたまま、\n運転席から降りようとしなかった。');","KWA();","EEN('label3');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
