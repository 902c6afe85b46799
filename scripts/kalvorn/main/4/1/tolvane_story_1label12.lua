local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f8_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('焦るな。締め切りは明朝であろう。戦はまだ\n一晩残っておる。');","KWA();","NAM('$OWNER');","NAR('そうだ。今日の仕事を終えて帰れば、もう一\n晩、机に向かえる。');","KWA();","EEN('label13');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
