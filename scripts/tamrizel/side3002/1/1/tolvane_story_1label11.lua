local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('目を開けなさい。三つ数えるうちに起きなけ\nれば、相応の罰を与えますよ。');","KWA();","NAM('$OWNER');","NAR('布団の山が、わずかに動いた。だが、それき\nりだった。');","KWA();","EEN('label12');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
